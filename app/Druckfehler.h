#pragma once
// Die Texte der Druckerfehler und die Beschreibung eines Druckers.

#include <string>

enum class Druckfehler {
    Abgebrochen,    // im Abbruchdialog abgebrochen
    ImDruckmanager, // in der Druckerwarteschlange abgebrochen
    ZuWenigPlatz,   // kein Platz für die Ausgabe auf dem Datenträger
    ZuWenigSpeicher,
    Sonstiger
};

inline constexpr const char* DruckfehlerTitel = "Drucker Fehler";

// "'titel' wurde nicht gedruckt. Grund." mit dem Satz der Ursache.
std::string Druckfehlertext(const std::string& titel, Druckfehler ursache);
// Gerätename und Anschluss, verbunden mit " auf ".
std::string Druckerbeschreibung(const std::string& name, const std::string& anschluss);
