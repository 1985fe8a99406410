#pragma once
// Der Programm-Manager auf einem freedesktop-Desktop: eine Gruppe wird ein
// Untermenü des Anwendungsmenüs (".directory" und ".menu"), ein Eintrag eine
// ".desktop"-Datei mit Titel, Befehl und Symbol. Ein Eintrag kann einen
// Dateityp öffnen (Abschnitt "Dateitypen" des Skripts); der Typ wird dann mit
// der Gruppe angemeldet, so dass ein Doppelklick auf eine solche Datei das
// Programm startet.

#include "installer/Gruppe.h"
#include "installer/Xdg.h"

#include <string>
#include <string_view>
#include <vector>

struct Dateityp {
    std::string Befehlszeile; // des Eintrags, der den Typ öffnet
    std::string Endung;       // ohne Punkt, etwa "dyn"
    std::string MimeTyp;      // etwa "application/x-kelvora-modell"
    std::string Beschreibung;
};

// Abschnitt "Dateitypen": Schlüssel wie in "GruppenDateien", Wert
// "Endung,MIME-Typ,Beschreibung". Ungültige Einträge fallen weg.
std::vector<Dateityp> LiesDateitypen(const Installationsskript& skript,
                                     const Installationszustand& zustand);

// Kennung einer Gruppe in Dateinamen: "install-" + lesbarer Teil + Prüfwert.
std::string Gruppenkennung(std::string_view gruppe);

// Ein Text als Wert einer .desktop-Datei (\\, \n, \t, \r maskiert).
std::string DesktopText(std::string_view text);
// Ein Argument der Exec-Zeile: in Anführungszeichen, maskiert, % verdoppelt.
std::string ExecArgument(std::string_view argument);

class Menueverwaltung : public Programmverwaltung {
public:
    explicit Menueverwaltung(XdgOrte orte, std::vector<Dateityp> typen = {});

    void Beginne() override {}
    void Fuehre(const Gruppenbefehl& befehl) override;
    void Beende() override;

    // Die Namen der so angelegten Gruppen.
    static std::vector<std::string> BestehendeGruppen(const XdgOrte& orte);

    // Nach dem Anlegen die Datenbanken des Desktops erneuern (wenn es die
    // Werkzeuge gibt).
    bool Aktualisiere = true;

private:
    void LegeGruppeAn(const std::string& gruppe);
    void FuegeEin(const Gruppenbefehl& befehl);
    void MeldeTypenAn();

    XdgOrte orte_;
    std::vector<Dateityp> typen_;
    std::vector<std::pair<Dateityp, std::string>> angemeldet_; // Typ, .desktop-Name
    std::string kennung_;                                      // der Gruppe des letzten Eintrags
    bool geschrieben_ = false;
};
