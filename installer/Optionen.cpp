/*
 * Derives source, script path and titles from the program's own path at start-up, then checks the
 * target and creates its directories when the options dialog is confirmed. Results travel in the
 * Installationszustand: the path check stores drive and directory there, and the space check and
 * the directory creation read them back, so the path check has to run first. A failed check shows
 * its message box and returns false.
 */
#include "installer/Optionen.h"

#include "installer/Installtexte.h"
#include "installer/Pfade.h"

#include <filesystem>

void ZeigeInstallFehler(Meldung& meldung, Installeranzeige& anzeige, int nummer,
                        const std::string& text) {
    if (MitStoppton(nummer)) anzeige.Stoppton();
    meldung.Zeige(text, "Fehler", MeldungSymbol::Stopp, MeldungKnoepfe::Ok);
}

void ZeigeInstallFehler(Meldung& meldung, Installeranzeige& anzeige, int nummer) {
    ZeigeInstallFehler(meldung, anzeige, nummer, InstallText(nummer));
}

bool BereiteInstallationVor(Installationszustand& zustand, Installationsskript& skript,
                            const std::string& programmpfad, const XdgOrte& orte, Meldung& meldung,
                            Installeranzeige& anzeige) {
    // The directory part keeps its trailing separator, so the script name can be appended
    // directly: "/opt/setup/install" leads to "/opt/setup/INSTALL.INI".
    const Pfadteile teile = TeilePfad(programmpfad);
    zustand.Quelllaufwerk = teile.Laufwerk;
    zustand.Quellverzeichnis = teile.Verzeichnis;
    zustand.Skriptdatei =
        zustand.Quelllaufwerk + zustand.Quellverzeichnis + "INSTALL" + "." + "INI";
    if (!skript.Lade(zustand.Skriptdatei)) {
        ZeigeInstallFehler(meldung, anzeige, SkriptFehlt);
        return false;
    }
    zustand.Anwendungsname = skript.Lies("Anwendung", "Name", "", 79);
    zustand.Fenstertitel = "Install - " + zustand.Anwendungsname;
    zustand.Windowsverzeichnis = orte.Windowsverzeichnis();
    zustand.Systemverzeichnis = orte.Systemverzeichnis();
    return true;
}

bool PruefeZielpfad(Optionspruefung& p, std::string_view feld) {
    // The limit of 77 characters applies to the typed text, before "~" is expanded. The separator
    // comes last so that TeilePfad puts the whole path into Verzeichnis instead of splitting off a
    // name: "~/app" with home "/home/u" becomes "/home/u/app/".
    const std::string pfad = MitTrenner(MitHeim(KuerzeAuf(feld, 77), p.Heim));
    const Pfadteile teile = TeilePfad(pfad);
    // Stored even if the path is rejected below, because the space check still runs afterwards and
    // reads both fields.
    p.Zustand.Ziellaufwerk = teile.Laufwerk;
    p.Zustand.Zielverzeichnis = teile.Verzeichnis;
    // Hier gibt es keine Laufwerke: ein absoluter Pfad ist vollständig.
    const bool gut = teile.Laufwerk.empty() && !teile.Verzeichnis.empty() &&
                     teile.Verzeichnis[0] == '/' && pfad.find('\\') == std::string::npos;
    // An empty field also ends here: MitTrenner turns it into "\", which does not start with "/".
    if (!gut) ZeigeInstallFehler(p.Meldung_, p.Anzeige, PfadUngueltig);
    return gut;
}

bool PruefePlattenplatz(Optionspruefung& p) {
    Installationszustand& z = p.Zustand;
    // Only leading digits count, so "1500000 Bytes" gives 1500000. A missing entry gives 0, and
    // larger numbers stop at 2147483647.
    z.Plattenbedarf = FuehrendeZiffern(p.Skript.Lies("Anwendung", "PlattenBedarf", "", 19));
    if (z.Plattenbedarf == 0) {
        ZeigeInstallFehler(p.Meldung_, p.Anzeige, PlattenspeicherNull);
        return false;
    }
    const auto frei = p.Platten.FreieBytes(z.Ziellaufwerk + z.Zielverzeichnis);
    if (!frei) {
        ZeigeInstallFehler(p.Meldung_, p.Anzeige, PlattenspeicherFehlt);
        return false;
    }
    // An exact fit is enough: 1000 bytes needed and 1000 free passes.
    if (*frei < z.Plattenbedarf) {
        char laufwerk = '/';
        if (!z.Ziellaufwerk.empty()) {
            laufwerk = z.Ziellaufwerk[0];
            if (laufwerk >= 'a' && laufwerk <= 'z') laufwerk = static_cast<char>(laufwerk - 32);
        }
        ZeigeInstallFehler(p.Meldung_, p.Anzeige, ZuwenigPlatz,
                           Platzmeldung(z.Plattenbedarf, laufwerk, *frei));
        return false;
    }
    return true;
}

void LegeVerzeichnisseAn(Optionspruefung& p, bool zielGueltig) {
    Installationszustand& z = p.Zustand;
    // Cleared before anything else, so a second OK does not append to the list of the first.
    z.Unterverzeichnisse.clear();
    if (!zielGueltig) return;
    std::error_code fehler;
    std::filesystem::create_directories(z.Ziellaufwerk + z.Zielverzeichnis, fehler);
    // Keys run "1", "2", "3" without gaps; the first missing or empty one ends the list.
    for (std::size_t n = 1; n <= HoechstzahlUnterverzeichnisse; ++n) {
        const std::string wert = p.Skript.Lies("Verzeichnisse", std::to_string(n), "", 254);
        if (wert.empty()) break;
        const std::string unter = SichererUnterpfad(wert);
        if (unter.empty()) {
            // A rejected name keeps its place as an empty string, so the entry at index n - 1
            // still belongs to key n.
            z.Unterverzeichnisse.emplace_back();
            continue;
        }
        const std::string eintrag = z.Zielverzeichnis + unter;
        std::filesystem::create_directories(z.Ziellaufwerk + eintrag, fehler);
        z.Unterverzeichnisse.push_back(eintrag + "/");
    }
}

bool BestaetigeOptionen(Optionspruefung& p, std::string_view feld) {
    // Both checks run before their results are combined; joined directly with &&, a bad path would
    // skip the space check and its message. Only the path result decides whether directories are
    // created.
    const bool pfad = PruefeZielpfad(p, feld);
    const bool platz = PruefePlattenplatz(p);
    LegeVerzeichnisseAn(p, pfad);
    p.Zustand.DialogOK = pfad && platz;
    return p.Zustand.DialogOK;
}
