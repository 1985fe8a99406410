#include "platform/Dateiauswahl.h"

#include <filesystem>
#include <system_error>

std::vector<Dateityp> AngeboteneDateitypen(const Dateityp& erster,
                                           const std::vector<Dateityp>& weitere) {
    std::vector<Dateityp> typen{erster};
    std::size_t laenge = erster.Beschreibung.size() + 1 + erster.Muster.size() + 1;
    for (const auto& t : weitere) {
        std::size_t neu = t.Beschreibung.size() + 1 + t.Muster.size() + 1;
        if (laenge + neu >= 250) continue;
        typen.push_back(t);
        laenge += neu;
    }
    return typen;
}

std::string Standardendung(const Dateityp& erster) {
    return erster.Muster.size() > 2 ? erster.Muster.substr(2) : std::string();
}

bool AufzeichnendeDateiauswahl::Waehle(Dateirichtung richtung, const std::string& titel,
                                       const Dateityp& erster, const std::vector<Dateityp>& weitere,
                                       std::string& name) {
    Aufruf a{richtung, titel, {erster}, name};
    a.Typen.insert(a.Typen.end(), weitere.begin(), weitere.end());
    Aufrufe.push_back(std::move(a));
    Antwort antwort;
    if (!Antworten.empty()) {
        antwort = Antworten.front();
        Antworten.erase(Antworten.begin());
    }
    if (!antwort.Bestaetigt) {
        if (richtung == Dateirichtung::Speichern) name.clear();
        return false;
    }
    if (!antwort.Verzeichnis.empty()) {
        std::error_code fehler;
        std::filesystem::current_path(antwort.Verzeichnis, fehler);
    }
    name = antwort.Name;
    return true;
}
