#pragma once
// Die Programmgruppe: die Befehlstexte des Programm-Managers, gebaut wie
// früher, und wer sie ausführt (hier: Menüeinträge des Desktops).

#include "installer/Kopieren.h"

#include <string>
#include <string_view>
#include <vector>

struct Gruppenbefehl {
    enum class Art { GruppeAnlegen, GruppeZeigen, Eintrag };
    Art Art_ = Art::GruppeAnlegen;
    std::string Text; // der Befehl, wie der Programm-Manager ihn bekäme
    std::string Gruppe;
    // nur bei Eintrag
    std::string Befehlszeile;
    std::string Titel;
    std::string Symboldatei;
    std::string Symbolindex;
};

Gruppenbefehl LegeGruppeAnBefehl(const std::string& gruppe);
Gruppenbefehl ZeigeGruppeBefehl(const std::string& gruppe);
// Ein Eintrag aus Schlüssel und Wert von "GruppenDateien".
Gruppenbefehl EintragBefehl(const Installationszustand& zustand, const std::string& schluessel,
                            std::string_view wert);

class Programmverwaltung {
public:
    virtual ~Programmverwaltung() = default;
    virtual void Beginne() = 0;
    virtual void Fuehre(const Gruppenbefehl& befehl) = 0;
    virtual void Beende() = 0;
};

// Legt die Gruppe an, zeigt sie und fügt die Einträge hinzu. Ein Eintrag, dessen
// Programm nicht im Zielverzeichnis läge, wird mit Meldung 180 übergangen.
void LegeGruppeAn(Installationsumgebung& u, Programmverwaltung& verwaltung);
