#pragma once
// Das Kopieren der Verteilungsdateien nach dem Abschnitt "Dateien": unverändert
// in Blöcken von 50000 Bytes oder entpackt in einem Zug, mit Fortschritt.

#include "installer/Anzeige.h"
#include "installer/Skript.h"
#include "installer/Zustand.h"
#include "platform/Meldung.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct Installationsumgebung {
    Installationszustand& Zustand;
    const Installationsskript& Skript;
    Installeranzeige& Anzeige;
    Meldung& Meldung_;
};

// Feld 1 eines Eintrags: 'S', 'W' oder eine Nummer (0 = Zielverzeichnis).
struct Zielart {
    char Art = 'N';
    std::int32_t Nummer = 0;
};
Zielart LiesZielart(std::string_view feld);

// Das Verzeichnis zu einer Zielart, mit Schlusstrenner; nichts, wenn es keines
// gibt (Nummer über den Unterverzeichnissen, verweigerter Eintrag).
std::optional<std::string> Zielort(const Installationszustand& zustand, const Zielart& art);

// Prozent des Platzbedarfs: kopiert / (bedarf / 100); bei einem Bedarf unter
// 100 Bytes genau gerechnet. Begrenzt auf 0 bis 65535.
std::uint16_t Prozent(std::int64_t kopiert, std::int32_t bedarf);

inline constexpr std::size_t Kopierblock = 50000;

// Alle Dateien; true, wenn die letzte gelang. Der erste Fehler beendet.
bool KopiereDateien(Installationsumgebung& u);
// Eine Datei unverändert; ueberschreiben ist Feld 4.
bool KopiereDatei(Installationsumgebung& u, const std::string& schluessel,
                  std::string_view ueberschreiben, const Zielart& art);
// Eine gepackte Datei entpackt, unter ihrem entpackten Namen.
bool EntpackeDatei(Installationsumgebung& u, const std::string& schluessel,
                   std::string_view ueberschreiben, const Zielart& art);
