#include "app/Menue.h"

#include "app/Befehle.h"

#include <array>

namespace {
using namespace befehl;

constexpr std::array datei{
    Menuepunkt{Neu, "&Neu"},
    Menuepunkt{Oeffnen, "&Öffnen..."},
    Menuepunkt{Speichern, "&Speichern"},
    Menuepunkt{SpeichernUnter, "Speichern &unter..."},
    Menuepunkt{},
    Menuepunkt{Drucken, "&Drucken..."},
    Menuepunkt{Druckerinstallation, "Drucker&installation..."},
    Menuepunkt{},
    Menuepunkt{Beenden, "&Beenden\tALT+F4"},
};
constexpr std::array bearbeiten{
    Menuepunkt{Kopieren, "&Kopieren\tStrg+C"},
};
constexpr std::array simulation{
    Menuepunkt{Starten, "&Starten\tF3"},
    Menuepunkt{},
    Menuepunkt{Numerik, "&Numerik\tF4"},
    Menuepunkt{ModellInformation, "&Modell Information"},
    Menuepunkt{},
    Menuepunkt{NeuZeichnen, "Neu &zeichnen"},
    Menuepunkt{Optionen, "&Optionen"},
};
constexpr std::array ausgabe{
    Menuepunkt{Zeitdiagramm, "&Zeitdiagramm\tF5"},
    Menuepunkt{Phasendiagramm, "&Phasendiagramm\tF6"},
    Menuepunkt{Tabelle, "&Tabelle\tF7"},
    Menuepunkt{Gleichungen, "&Geichungen\tF8"},
};
constexpr std::array fenster{
    Menuepunkt{Nebeneinander, "&Nebeneinander"},
    Menuepunkt{Ueberlappend, "&Überlappend"},
    Menuepunkt{SymboleAnordnen, "&Symbole anordnen"},
    Menuepunkt{AlleSchliessen, "&Alle schließen"},
};
constexpr std::array hilfe{
    Menuepunkt{Index, "Inde&x\tF1"},
    Menuepunkt{HilfeVerwenden, "&Hilfe verwenden"},
    Menuepunkt{},
    Menuepunkt{Info, "&Info über..."},
};

const std::array menue{
    Menuespalte{"&Datei", datei},           Menuespalte{"&Bearbeiten", bearbeiten},
    Menuespalte{"&Simulation", simulation}, Menuespalte{"&Ausgabe", ausgabe},
    Menuespalte{"&Fenster", fenster},       Menuespalte{"&Hilfe", hilfe},
};

constexpr std::array kuerzel{
    Tastenkuerzel{"Ctrl+F4", Beenden},   Tastenkuerzel{"F3", Starten},
    Tastenkuerzel{"F4", Numerik},        Tastenkuerzel{"F5", Zeitdiagramm},
    Tastenkuerzel{"F6", Phasendiagramm}, Tastenkuerzel{"F7", Tabelle},
    Tastenkuerzel{"F8", Gleichungen},
};

} // namespace

std::span<const Menuespalte> Menue100() {
    return menue;
}

std::span<const Tastenkuerzel> AccelMenu() {
    return kuerzel;
}
