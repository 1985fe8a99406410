#pragma once
// Titel des Editorfensters für ein Modell ohne Datei (zwei Leerzeichen nach "Editor").

inline constexpr const char* EditorTitelNeu = "Modell-Editor  -neu-";
