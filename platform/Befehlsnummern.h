#pragma once
// Befehlsnummern an einem Ort: Menü 100 mit der Fensterliste und die
// Systembefehle der Systemmenüs.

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

// Systembefehle (Größe, Verschieben, Symbol, Vollbild, Schließen, Wiederherstellen,
// Nächstes Fenster, Anwendung wechseln); im Kindfenster jeweils + 1000.
namespace systembefehl {
inline constexpr int Groesse = 61440;
inline constexpr int Verschieben = 61456;
inline constexpr int Symbol = 61472;
inline constexpr int Vollbild = 61488;
inline constexpr int NaechstesFenster = 61504;
inline constexpr int Schliessen = 61536;
inline constexpr int Wiederherstellen = 61728;
inline constexpr int Taskliste = 61744;
inline constexpr int Kindfenster = 1000;
} // namespace systembefehl
