#include "app/Infobox.h"

#include "platform/Systemzustand.h"
#include "platform/Version.h"

Infotexte InfoTexte(const Systemzustand& z, const std::string& fenstersystem) {
    Infotexte t;
    t.Version = std::string("Version ") + KelvoraVersion;
    t.Speicher = z.FreierSpeicherKB ? std::to_string(*z.FreierSpeicherKB) + " KB" : Unbekannt;
    t.Ressourcen =
        z.FreieDateigriffeProzent ? std::to_string(*z.FreieDateigriffeProzent) + " %" : Unbekannt;
    t.Betriebsmodus = z.System;
    if (!z.Maschine.empty()) t.Betriebsmodus += (t.Betriebsmodus.empty() ? "" : " ") + z.Maschine;
    if (!fenstersystem.empty())
        t.Betriebsmodus += (t.Betriebsmodus.empty() ? "" : ", ") + fenstersystem;
    if (t.Betriebsmodus.empty()) t.Betriebsmodus = Unbekannt;
    return t;
}
