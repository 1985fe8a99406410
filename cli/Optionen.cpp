#include "cli/Optionen.h"

#include <charconv>
#include <string_view>

namespace {

bool LiesSaat(std::string_view text, std::uint32_t& saat) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    const auto ergebnis = std::from_chars(text.data(), text.data() + text.size(), saat);
    return ergebnis.ec == std::errc{} && ergebnis.ptr == text.data() + text.size();
}

std::vector<std::string> TeileNamen(std::string_view text) {
    std::vector<std::string> namen;
    std::size_t anfang = 0;
    while (true) {
        const std::size_t komma = text.find(',', anfang);
        namen.emplace_back(text.substr(anfang, komma - anfang));
        if (komma == std::string_view::npos) break;
        anfang = komma + 1;
    }
    return namen;
}

} // namespace

bool LiesOptionen(std::span<const std::string> argumente, SimOptionen& optionen,
                  std::string& fehler) {
    optionen = SimOptionen{};
    bool nurDateien = false;
    std::vector<std::string> dateien;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& arg = argumente[i];
        if (nurDateien || arg.empty() || arg[0] != '-' || arg == "-") {
            dateien.push_back(arg);
            continue;
        }
        if (arg == "--") {
            nurDateien = true;
            continue;
        }
        if (arg == "--hilfe" || arg == "-h" || arg == "--help") {
            optionen.Hilfe = true;
            continue;
        }
        std::string name = arg;
        std::optional<std::string> wert;
        if (const std::size_t gleich = arg.find('='); arg.starts_with("--") && gleich != arg.npos) {
            name = arg.substr(0, gleich);
            wert = arg.substr(gleich + 1);
        }
        const bool bekannt = name == "--methode" || name == "--startzeit" || name == "--endzeit" ||
                             name == "--dt" || name == "--speicherintervall" ||
                             name == "--spalten" || name == "-o" || name == "--konvertiere" ||
                             name == "--saat";
        if (!bekannt) {
            fehler = "Unbekannte Option: " + arg;
            return false;
        }
        if (!wert) {
            if (i + 1 >= argumente.size()) {
                fehler = "Option " + name + " erwartet einen Wert.";
                return false;
            }
            wert = argumente[++i];
        }
        if (name == "--methode") {
            if (*wert == "euler")
                optionen.Euler = true;
            else if (*wert == "runge-kutta")
                optionen.Euler = false;
            else {
                fehler = "--methode erwartet euler oder runge-kutta, nicht " + *wert + ".";
                return false;
            }
        } else if (name == "--startzeit") {
            optionen.Startzeit = *wert;
        } else if (name == "--endzeit") {
            optionen.Endzeit = *wert;
        } else if (name == "--dt") {
            optionen.Dt = *wert;
        } else if (name == "--speicherintervall") {
            optionen.Speicherintervall = *wert;
        } else if (name == "--spalten") {
            optionen.Spalten = TeileNamen(*wert);
            for (const std::string& n : *optionen.Spalten) {
                if (n.empty()) {
                    fehler = "--spalten enthält einen leeren Namen.";
                    return false;
                }
            }
        } else if (name == "-o") {
            optionen.Ausgabedatei = *wert;
        } else if (name == "--konvertiere") {
            optionen.KonvertiereNach = *wert;
        } else if (name == "--saat") {
            std::uint32_t saat = 0;
            if (!LiesSaat(*wert, saat)) {
                fehler =
                    "--saat erwartet eine ganze Zahl von 0 bis 4294967295, nicht " + *wert + ".";
                return false;
            }
            optionen.Saat = saat;
        }
    }
    if (optionen.Hilfe) return true;
    if (dateien.empty()) {
        fehler = "Keine Modelldatei angegeben.";
        return false;
    }
    if (dateien.size() > 1) {
        fehler = "Mehr als eine Modelldatei angegeben: " + dateien[1];
        return false;
    }
    optionen.Modelldatei = dateien[0];
    if (optionen.KonvertiereNach && (optionen.Euler || optionen.MitNumerik() || optionen.Spalten ||
                                     optionen.Ausgabedatei || optionen.Saat)) {
        fehler = "--konvertiere schreibt nur das Modell um und nimmt keine Laufoptionen.";
        return false;
    }
    return true;
}
