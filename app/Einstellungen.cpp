#include "app/Einstellungen.h"

#include "platform/Profildatei.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {

constexpr const char* Abschnitt = "START";

std::string MitSchraegstrich(std::string verzeichnis) {
    if (!verzeichnis.empty() && verzeichnis.back() != '/') verzeichnis += '/';
    return verzeichnis;
}

// Wie die 16-Bit-Profilfunktion: der Wert wird als 16-Bit-Zahl genommen.
std::int16_t Als16Bit(int wert) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<unsigned>(wert)));
}

} // namespace

std::string Einstellungsdatei(const std::string& programmverzeichnis, bool beschreibbar,
                              const char* xdgConfigHome, const char* home) {
    if (beschreibbar) return MitSchraegstrich(programmverzeichnis) + Einstellungsdateiname;
    std::string basis;
    if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/')
        basis = MitSchraegstrich(xdgConfigHome);
    else
        basis = MitSchraegstrich(home != nullptr ? home : "") + ".config/";
    return basis + "kelvora/" + Einstellungsdateiname;
}

std::string Einstellungsdatei(const std::string& programmverzeichnis) {
    bool beschreibbar = ::access(programmverzeichnis.c_str(), W_OK) == 0;
    return Einstellungsdatei(programmverzeichnis, beschreibbar, std::getenv("XDG_CONFIG_HOME"),
                             std::getenv("HOME"));
}

void LeseEinstellungen(Einstellungen& e, const std::string& pfad) {
    Profildatei datei;
    datei.Lade(pfad); // unlesbar: leer, also die Vorgaben
    e.Vollbild = datei.LiesGanzzahl(Abschnitt, "Vollbild", 0) != 0;
    e.Statuszeile = datei.LiesGanzzahl(Abschnitt, "Statuszeile", 1) != 0;
    e.SchwarzWeiss = datei.LiesGanzzahl(Abschnitt, "SchwarzWeiss", 0) != 0;
    e.RungeKutta = datei.LiesGanzzahl(Abschnitt, "RungeKutta", 1) != 0;
    e.Dezimalstellen = Als16Bit(datei.LiesGanzzahl(Abschnitt, "Dezimalstellen", 2));
    e.ZeigeDatum = datei.LiesGanzzahl(Abschnitt, "ZeigeDatum", 0) != 0;
}

bool SchreibeEinstellungen(const Einstellungen& e, const std::string& pfad) {
    Profildatei datei;
    if (!datei.Lade(pfad)) return false;
    auto bit = [](bool b) { return b ? "1" : "0"; };
    datei.SchreibeText(Abschnitt, "Vollbild", bit(e.Vollbild));
    datei.SchreibeText(Abschnitt, "SchwarzWeiss", bit(e.SchwarzWeiss));
    datei.SchreibeText(Abschnitt, "Statuszeile", bit(e.Statuszeile));
    datei.SchreibeText(Abschnitt, "Dezimalstellen", std::to_string(e.Dezimalstellen));
    datei.SchreibeText(Abschnitt, "RungeKutta", bit(e.RungeKutta));
    datei.SchreibeText(Abschnitt, "ZeigeDatum", bit(e.ZeigeDatum));
    std::error_code fehler;
    std::filesystem::create_directories(std::filesystem::path(pfad).parent_path(), fehler);
    return datei.Speichere(pfad);
}

void KleinAZ(std::string& text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}
