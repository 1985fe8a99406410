#pragma once
// Befehlsnummern des Menüs 100 und wer sie ausführt.

namespace befehl {
inline constexpr int Neu = 24329;
inline constexpr int Oeffnen = 24330;
inline constexpr int Speichern = 24333;
inline constexpr int SpeichernUnter = 24334;
inline constexpr int Drucken = 107;
inline constexpr int Druckerinstallation = 109;
inline constexpr int Beenden = 24340;
inline constexpr int Kopieren = 24321;
inline constexpr int Starten = 402;
inline constexpr int Numerik = 403;
inline constexpr int ModellInformation = 404;
inline constexpr int NeuZeichnen = 405;
inline constexpr int Optionen = 406;
inline constexpr int Zeitdiagramm = 302;
inline constexpr int Phasendiagramm = 303;
inline constexpr int Tabelle = 304;
inline constexpr int Gleichungen = 305;
inline constexpr int Nebeneinander = 24336;
inline constexpr int Ueberlappend = 24337;
inline constexpr int SymboleAnordnen = 24335;
inline constexpr int AlleSchliessen = 24338;
inline constexpr int Index = 998;
inline constexpr int HilfeVerwenden = 902;
inline constexpr int Info = 909;

// Einträge der Fensterliste in "&Fenster": ab der Nummer des ersten Kindfensters.
inline constexpr int ErstesKindfenster = 3841;
inline constexpr int HoechstensKindfensterInListe = 9;
} // namespace befehl

// true für die Befehle, die das Rahmenfenster ausführt, welches Fenster auch
// aktiv ist; alle anderen (Drucken, Kopieren) gehen an das aktive Kindfenster.
bool IstRahmenbefehl(int id);
