/*
 * Works out a user's freedesktop directories from environment variables and derives the Windows
 * and system directories from them. AusUmgebung takes the lookup as a function, so the values can
 * also come from somewhere other than the process environment. Unset, empty or relative values are
 * replaced by defaults, which makes every stored place an absolute path. HatMenuesystem then
 * searches the configuration places for a menu file.
 */
#include "installer/Xdg.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace {

// A lone "/" survives: "/home/u//" becomes "/home/u", but "/" stays "/".
std::string OhneSchlussstrich(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

// Nur absolute Angaben zählen; relative werden wie fehlende behandelt.
std::string Absolut(const char* wert) {
    if (wert == nullptr || wert[0] != '/') return "";
    return OhneSchlussstrich(wert);
}

// HOME, sonst das Verzeichnis aus der Benutzerdatenbank, zuletzt "/".
std::string Heimverzeichnis(const char* wert) {
    std::string heim = Absolut(wert);
    if (heim.empty())
        if (const passwd* pw = getpwuid(getuid()); pw != nullptr) heim = Absolut(pw->pw_dir);
    if (heim.empty()) heim.assign(1, '/');
    return heim;
}

} // namespace

XdgOrte XdgOrte::AusUmgebung(const std::function<const char*(const char*)>& lies) {
    XdgOrte orte;
    orte.Heim = Heimverzeichnis(lies("HOME"));
    // With "/" as home the prefix is left empty, so the default becomes "/.config" and not
    // "//.config".
    const std::string heim = orte.Heim.size() > 1 ? orte.Heim : std::string();
    orte.Daten = Absolut(lies("XDG_DATA_HOME"));
    if (orte.Daten.empty()) orte.Daten = heim + "/.local/share";
    orte.Konfiguration = Absolut(lies("XDG_CONFIG_HOME"));
    if (orte.Konfiguration.empty()) orte.Konfiguration = heim + "/.config";
    const char* orteText = lies("XDG_CONFIG_DIRS");
    std::string liste = orteText != nullptr ? orteText : "";
    std::size_t anfang = 0;
    // Empty and relative entries are skipped: "/a::b:/c/" gives "/a" and "/c".
    while (anfang <= liste.size()) {
        std::size_t ende = liste.find(':', anfang);
        if (ende == std::string::npos) ende = liste.size();
        const std::string ort = liste.substr(anfang, ende - anfang);
        if (!ort.empty() && ort[0] == '/')
            orte.Konfigurationsorte.push_back(OhneSchlussstrich(ort));
        anfang = ende + 1;
    }
    // Also applies when the variable is set but has no absolute entry.
    if (orte.Konfigurationsorte.empty()) orte.Konfigurationsorte.push_back("/etc/xdg");
    return orte;
}

XdgOrte XdgOrte::AusUmgebung() {
    return AusUmgebung([](const char* name) { return std::getenv(name); });
}

std::string XdgOrte::Windowsverzeichnis() const {
    return Daten + "/windows/";
}

std::string XdgOrte::Systemverzeichnis() const {
    return Windowsverzeichnis() + "system/";
}

bool XdgOrte::HatMenuesystem() const {
    std::vector<std::string> orte = {Konfiguration};
    orte.insert(orte.end(), Konfigurationsorte.begin(), Konfigurationsorte.end());
    for (const auto& ort : orte) {
        std::error_code fehler;
        // A missing menus directory only sets fehler; the loop body is skipped and the next place
        // is tried.
        for (std::filesystem::directory_iterator it(ort + "/menus", fehler), ende;
             !fehler && it != ende; it.increment(fehler)) {
            // Comparing the ending also accepts names with a prefix, such as
            // "x-applications.menu".
            if (it->path().filename().string().ends_with("applications.menu")) return true;
        }
    }
    return false;
}
