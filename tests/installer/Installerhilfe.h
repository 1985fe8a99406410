#pragma once
// Gemeinsames der Installer-Tests: eine Anzeige und eine Programmverwaltung,
// die mitschreiben, feste Laufwerke und ein Arbeitsordner mit Quelle und Ziel.

#include "installer/Anzeige.h"
#include "installer/Gruppe.h"
#include "installer/Laufwerke.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

class AufzeichnendeAnzeige : public Installeranzeige {
public:
    void Stoppton() override { Ereignisse.push_back("Stoppton"); }
    void Piep() override { Ereignisse.push_back("Piep"); }
    void ZeigeFortschrittsfenster(bool sichtbar) override {
        Ereignisse.push_back(sichtbar ? "Fenster zeigen" : "Fenster verbergen");
    }
    void AktiviereFortschrittsfenster() override { Ereignisse.push_back("Fenster aktiv"); }
    void SetzeBeschreibung(const std::string& text) override {
        Ereignisse.push_back("Beschreibung " + text);
    }
    void SetzeZeilen(const std::string& kopierzeile, const std::string& zielzeile) override {
        Ereignisse.push_back("Zeilen " + kopierzeile + "|" + zielzeile);
    }
    void Fortschritt(std::uint16_t prozent) override {
        Prozente.push_back(prozent);
        Ereignisse.push_back("Fortschritt " + std::to_string(prozent));
    }
    void ZeigeWartezeiger() override { Ereignisse.push_back("Wartezeiger"); }
    void StelleZeigerWiederHer() override { Ereignisse.push_back("Zeiger zurück"); }
    void VerarbeiteNachrichten() override {}
    void Warte(int millisekunden) override {
        Ereignisse.push_back("Warte " + std::to_string(millisekunden));
    }

    std::vector<std::string> Ereignisse;
    std::vector<std::uint16_t> Prozente;
};

class FesteLaufwerke : public Laufwerke {
public:
    explicit FesteLaufwerke(std::optional<std::int64_t> frei) : Frei(frei) {}
    std::optional<std::int64_t> FreieBytes(const std::string& pfad) override {
        Gefragt.push_back(pfad);
        return Frei;
    }
    std::optional<std::int64_t> Frei;
    std::vector<std::string> Gefragt;
};

class AufzeichnendeVerwaltung : public Programmverwaltung {
public:
    void Beginne() override { Texte.push_back("Beginne"); }
    void Fuehre(const Gruppenbefehl& befehl) override { Texte.push_back(befehl.Text); }
    void Beende() override { Texte.push_back("Beende"); }
    std::vector<std::string> Texte;
};

// Ein frischer Ordner unter /tmp, der am Ende verschwindet.
class Arbeitsordner {
public:
    explicit Arbeitsordner(const std::string& name) {
        Pfad = std::filesystem::temp_directory_path() /
               ("kelvora-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(Pfad);
        std::filesystem::create_directories(Pfad);
    }
    ~Arbeitsordner() {
        std::error_code fehler;
        std::filesystem::remove_all(Pfad, fehler);
    }
    Arbeitsordner(const Arbeitsordner&) = delete;
    Arbeitsordner& operator=(const Arbeitsordner&) = delete;

    // Pfad/relativ als Text.
    std::string operator/(const std::string& relativ) const { return (Pfad / relativ).string(); }

    std::filesystem::path Pfad;
};

inline void SchreibeTestdatei(const std::string& pfad, const std::string& inhalt) {
    std::filesystem::create_directories(std::filesystem::path(pfad).parent_path());
    std::ofstream(pfad, std::ios::binary) << inhalt;
}

inline void SchreibeTestdatei(const std::string& pfad, const std::vector<std::uint8_t>& inhalt) {
    SchreibeTestdatei(pfad, std::string(inhalt.begin(), inhalt.end()));
}

inline std::string LiesTestdatei(const std::string& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}
