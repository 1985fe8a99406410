#pragma once
// Der Start des Installers und die drei Prüfungen beim OK des Optionsdialogs.

#include "installer/Anzeige.h"
#include "installer/Laufwerke.h"
#include "installer/Skript.h"
#include "installer/Xdg.h"
#include "installer/Zustand.h"
#include "platform/Meldung.h"

#include <string>
#include <string_view>

// Fehlerbox des Installers: Titel "Fehler", Stoppsymbol, bei den Nummern
// 100 bis 200 (und den eigenen Kopierfehlern) vorher der Stoppton.
void ZeigeInstallFehler(Meldung& meldung, Installeranzeige& anzeige, int nummer,
                        const std::string& text);
void ZeigeInstallFehler(Meldung& meldung, Installeranzeige& anzeige, int nummer);

// Quelle, Skript, Anwendungsname, Fenstertitel, Windows- und Systemverzeichnis
// aus dem eigenen Programmpfad. Fehlt das Skript: Meldung 100 und false.
bool BereiteInstallationVor(Installationszustand& zustand, Installationsskript& skript,
                            const std::string& programmpfad, const XdgOrte& orte, Meldung& meldung,
                            Installeranzeige& anzeige);

// Was die Prüfungen brauchen.
struct Optionspruefung {
    Installationszustand& Zustand;
    const Installationsskript& Skript;
    Laufwerke& Platten;
    Meldung& Meldung_;
    Installeranzeige& Anzeige;
    std::string Heim; // für "~" am Anfang des Pfads
};

// Prüfung 1: ein absoluter Zielpfad (Meldung 130 sonst).
bool PruefeZielpfad(Optionspruefung& p, std::string_view feld);
// Prüfung 2: Platzbedarf angegeben und auf dem Ziel frei (Meldungen 140, 150, 290).
bool PruefePlattenplatz(Optionspruefung& p);
// Prüfung 3: Zielverzeichnis und Unterverzeichnisse anlegen; gelingt immer.
// Nach einem ungültigen Zielpfad wird nichts angelegt.
void LegeVerzeichnisseAn(Optionspruefung& p, bool zielGueltig);

// OK im Dialog: alle drei Prüfungen in dieser Reihenfolge; setzt DialogOK.
bool BestaetigeOptionen(Optionspruefung& p, std::string_view feld);
