/*
 * Turns group commands into freedesktop menu files and desktop entries. Creating a group writes a
 * .directory and a .menu file; each entry becomes a .desktop file whose category ties it to that
 * menu. FuegeEin also collects the entries that have a file type in angemeldet_. Beende registers
 * these as MIME types and defaults, so it has to follow the last entry. BestehendeGruppen goes the
 * other way and reads the group names back from the written files.
 */
#include "installer/Menueeintraege.h"

#include "installer/Pfade.h"
#include "installer/Zieldatei.h"
#include "platform/Profildatei.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Handed to the started tools so that they inherit the environment of this process.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// BestehendeGruppen recognises its menus by this prefix; with a different one, groups already
// installed would no longer be found.
const std::string Vorsilbe = "install-";

// Folds the bytes into a 32-bit value that wraps on overflow and prints it as eight hex digits. It
// depends on the text alone, so the same group gets the same file names on every run.
std::string Pruefwert(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    char puffer[9];
    std::snprintf(puffer, sizeof puffer, "%08x", h);
    return puffer;
}

// Kleinbuchstaben und Ziffern, alles andere als ein "-".
std::string Lesbar(std::string_view text) {
    // Works on bytes: both UTF-8 bytes of an umlaut fall into one "-", so "Meine Töne 2" becomes
    // "meine-t-ne-2". Different texts can end up alike, which is why callers append Pruefwert.
    std::string s;
    for (char c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        const bool gut = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (gut)
            s += c;
        else if (!s.empty() && s.back() != '-')
            s += '-';
        if (s.size() >= 40) break;
    }
    while (!s.empty() && s.back() == '-') s.pop_back();
    // A text without a single ASCII letter or digit still needs a name part.
    return s.empty() ? "x" : s;
}

// Accepts ASCII letters, digits and the characters in erlaubt. Empty text is refused, so both
// halves of a MIME type must be present.
bool NurZeichen(std::string_view t, std::string_view erlaubt) {
    for (char c : t) {
        const bool alnum =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum && erlaubt.find(c) == std::string_view::npos) return false;
    }
    return !t.empty();
}

// Splits at the first slash; a second one fails because it is not among the allowed characters.
// "text/plain" passes, "a/b/c" and "text/" do not.
bool IstMimeTyp(std::string_view t) {
    const std::size_t strich = t.find('/');
    return strich != std::string_view::npos && NurZeichen(t.substr(0, strich), "-.+") &&
           NurZeichen(t.substr(strich + 1), "-.+_");
}

// Covers element text and attributes in double quotes; a single quote is left as it is.
std::string Xml(std::string_view t) {
    std::string s;
    for (char c : t) {
        switch (c) {
        case '&':
            s += "&amp;";
            break;
        case '<':
            s += "&lt;";
            break;
        case '>':
            s += "&gt;";
            break;
        case '"':
            s += "&quot;";
            break;
        default:
            s += c;
        }
    }
    return s;
}

// Reverses DesktopText and also understands "\s" as a space. After an unknown escape the character
// itself remains, which also turns a doubled backslash into one. A lone backslash at the end is
// kept.
std::string DesktopWert(std::string_view t) {
    std::string s;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '\\' || i + 1 == t.size()) {
            s += t[i];
            continue;
        }
        const char c = t[++i];
        s += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
    }
    return s;
}

// A failure is swallowed here; callers go on and try to write.
void LegeVerzeichnisAn(const std::string& pfad) {
    std::error_code fehler;
    fs::create_directories(pfad, fehler);
}

// Ruft ein Werkzeug des Desktops auf, wenn es eines gibt; ohne Shell, ohne Ausgabe.
void RufeAuf(std::vector<std::string> argumente) {
    // The pointers refer to the strings in argumente, which is taken by value and lives until the
    // child has ended. The list must close with a null pointer.
    std::vector<char*> argv;
    for (auto& a : argumente) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 2, "/dev/null", O_WRONLY, 0);
    pid_t kind = 0;
    // The name is searched for in PATH. A missing tool has no effect on the installation, since
    // neither the failed start nor the exit status is passed on.
    if (posix_spawnp(&kind, argv[0], &aktionen, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        // Waiting collects the child so that no zombie remains; a signal in between only repeats
        // the wait.
        while (::waitpid(kind, &status, 0) < 0 && errno == EINTR) {}
    }
    posix_spawn_file_actions_destroy(&aktionen);
}

} // namespace

std::vector<Dateityp> LiesDateitypen(const Installationsskript& skript,
                                     const Installationszustand& zustand) {
    std::vector<Dateityp> typen;
    for (const auto& s : skript.Schluessel("Dateitypen", 9999)) {
        const std::string name = AlsUtf8(s);
        const auto felder = TeileFelder(skript.Lies("Dateitypen", s, "", 255));
        if (!IstEinfacherName(name) || felder.size() < 2) continue;
        // The path must be composed exactly like Befehlszeile in EintragBefehl, because FuegeEin
        // finds the type by comparing the two strings. Without a third field the MIME type also
        // serves as description.
        Dateityp t{zustand.Ziellaufwerk + zustand.Zielverzeichnis + name, felder[0], felder[1],
                   felder.size() > 2 ? felder[2] : felder[1]};
        // Extension and MIME type later go into the files unescaped, so their characters are
        // restricted here. An entry that does not pass is skipped without a message.
        if (!NurZeichen(t.Endung, "_-") || !IstMimeTyp(t.MimeTyp)) continue;
        typen.push_back(std::move(t));
    }
    return typen;
}

// "A B" and "A-B" both read "a-b"; only the check value keeps their files apart.
std::string Gruppenkennung(std::string_view gruppe) {
    return Vorsilbe + Lesbar(gruppe) + "-" + Pruefwert(gruppe);
}

// A line break in a name would otherwise begin a new line, and thus a new key, in the desktop
// file.
std::string DesktopText(std::string_view text) {
    std::string s;
    for (char c : text) {
        switch (c) {
        case '\\':
            s += "\\\\";
            break;
        case '\n':
            s += "\\n";
            break;
        case '\t':
            s += "\\t";
            break;
        case '\r':
            s += "\\r";
            break;
        default:
            s += c;
        }
    }
    return s;
}

// Quotes one argument for the Exec key. A percent sign is doubled because it introduces field
// codes there: 50% becomes "50%%", and a$b becomes "a\$b".
std::string ExecArgument(std::string_view argument) {
    std::string s = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') s += '\\';
        if (c == '%') s += '%';
        s += c;
    }
    return s + "\"";
}

Menueverwaltung::Menueverwaltung(XdgOrte orte, std::vector<Dateityp> typen)
    : orte_(std::move(orte)), typen_(std::move(typen)) {}

void Menueverwaltung::Fuehre(const Gruppenbefehl& befehl) {
    switch (befehl.Art_) {
    case Gruppenbefehl::Art::GruppeAnlegen:
        LegeGruppeAn(befehl.Gruppe);
        break;
    case Gruppenbefehl::Art::GruppeZeigen:
        break; // Menüs zeigen sich selbst
    case Gruppenbefehl::Art::Eintrag:
        FuegeEin(befehl);
        break;
    }
}

void Menueverwaltung::LegeGruppeAn(const std::string& gruppe) {
    const std::string kennung = Gruppenkennung(gruppe);
    const std::string verzeichnisse = orte_.Daten + "/desktop-directories";
    const std::string menues = orte_.Konfiguration + "/menus/applications-merged";
    LegeVerzeichnisAn(verzeichnisse);
    LegeVerzeichnisAn(menues);
    SchreibeDatei(verzeichnisse + "/" + kennung + ".directory",
                  "[Desktop Entry]\nType=Directory\nName=" + DesktopText(gruppe) +
                      "\nIcon=folder\n");
    // The menu names the .directory file written above and includes the category that FuegeEin
    // gives its entries, so all three must use the same kennung. It needs no XML escaping, since
    // it consists only of lower-case letters, digits and hyphens.
    SchreibeDatei(menues + "/" + kennung + ".menu",
                  "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\" \"menu.dtd\">\n"
                  "<Menu>\n"
                  "  <Name>Applications</Name>\n"
                  "  <Menu>\n"
                  "    <Name>" +
                      kennung +
                      "</Name>\n"
                      "    <Directory>" +
                      kennung +
                      ".directory</Directory>\n"
                      "    <Include>\n"
                      "      <Category>X-" +
                      kennung +
                      "</Category>\n"
                      "    </Include>\n"
                      "  </Menu>\n"
                      "</Menu>\n");
    geschrieben_ = true;
}

void Menueverwaltung::FuegeEin(const Gruppenbefehl& befehl) {
    const std::string kennung = Gruppenkennung(befehl.Gruppe);
    // Remembered for the file name of the MIME package; with several groups the last one counts.
    kennung_ = kennung;
    const std::string anwendungen = orte_.Daten + "/applications";
    LegeVerzeichnisAn(anwendungen);
    // Two entries with the same title but different command lines get different names through the
    // check value.
    const std::string name =
        kennung + "-" + Lesbar(befehl.Titel) + "-" + Pruefwert(befehl.Befehlszeile) + ".desktop";
    // If several types name the same program, the last one wins. The pointer stays valid because
    // typen_ is not changed here.
    const Dateityp* typ = nullptr;
    for (const auto& t : typen_)
        if (t.Befehlszeile == befehl.Befehlszeile) typ = &t;

    const Pfadteile teile = TeilePfad(befehl.Befehlszeile);
    // Exec needs two layers in this order: first the quoting of the argument, then the escaping of
    // the value, so a "$" ends up with two backslashes before it. "%f" stands outside the quotes
    // and appears only with a known type, because the desktop replaces it with the opened file.
    std::string text =
        "[Desktop Entry]\nType=Application\nName=" + DesktopText(befehl.Titel) +
        "\nExec=" + DesktopText(ExecArgument(befehl.Befehlszeile)) + (typ != nullptr ? " %f" : "") +
        "\nPath=" + DesktopText(teile.Laufwerk + teile.Verzeichnis) + "\nIcon=" +
        DesktopText(befehl.Symboldatei.empty() ? "application-x-executable" : befehl.Symboldatei) +
        "\nTerminal=false\nCategories=X-" + kennung + ";\n";
    if (typ != nullptr) {
        text += "MimeType=" + typ->MimeTyp + ";\n";
        // The type is kept together with the .desktop file name, because mimeapps.list refers to
        // the program by that name.
        angemeldet_.emplace_back(*typ, name);
    }
    SchreibeDatei(anwendungen + "/" + name, text);
    geschrieben_ = true;
}

void Menueverwaltung::MeldeTypenAn() {
    if (angemeldet_.empty()) return;
    const std::string pakete = orte_.Daten + "/mime/packages";
    LegeVerzeichnisAn(pakete);
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    for (const auto& [typ, desktop] : angemeldet_) {
        xml += "  <mime-type type=\"" + typ.MimeTyp +
               "\">\n"
               "    <comment>" +
               Xml(typ.Beschreibung) +
               "</comment>\n"
               "    <glob pattern=\"*." +
               typ.Endung +
               "\"/>\n"
               "  </mime-type>\n";
    }
    xml += "</mime-info>\n";
    SchreibeDatei(pakete + "/" + kennung_ + ".xml", xml);
    // Das Programm wird Vorgabe für seinen eigenen Typ.
    const std::string liste = orte_.Konfiguration + "/mimeapps.list";
    LegeVerzeichnisAn(orte_.Konfiguration);
    Profildatei zuordnung;
    // Saved only after a successful Lade, so a list that could not be read is not replaced by one
    // holding just these entries.
    if (zuordnung.Lade(liste)) {
        for (const auto& [typ, desktop] : angemeldet_)
            zuordnung.SchreibeText("Default Applications", typ.MimeTyp, desktop);
        zuordnung.Speichere(liste);
    }
}

void Menueverwaltung::Beende() {
    // Registration does not depend on Aktualisiere; that switch only controls the external tools.
    // It comes first because update-mime-database processes the package written here.
    MeldeTypenAn();
    if (!Aktualisiere || !geschrieben_) return;
    RufeAuf({"update-desktop-database", "-q", orte_.Daten + "/applications"});
    if (!angemeldet_.empty()) RufeAuf({"update-mime-database", orte_.Daten + "/mime"});
}

std::vector<std::string> Menueverwaltung::BestehendeGruppen(const XdgOrte& orte) {
    std::vector<std::string> gruppen;
    std::error_code fehler;
    const std::string menues = orte.Konfiguration + "/menus/applications-merged";
    // With the error_code forms a missing directory yields an empty list instead of an exception,
    // and an error on the way ends the loop with the groups found so far.
    for (fs::directory_iterator it(menues, fehler), ende; !fehler && it != ende;
         it.increment(fehler)) {
        const fs::path& p = it->path();
        const std::string kennung = p.stem().string();
        // Starting rfind at position 0 tests only the beginning of the name.
        if (p.extension() != ".menu" || kennung.rfind(Vorsilbe, 0) != 0) continue;
        Profildatei verzeichnis;
        // The kennung has lost capitals and special characters, so the real name comes from the
        // .directory file. A menu without one is passed over.
        if (!verzeichnis.Lade(orte.Daten + "/desktop-directories/" + kennung + ".directory"))
            continue;
        const auto name = verzeichnis.LiesText("Desktop Entry", "Name");
        if (name && !name->empty()) gruppen.push_back(DesktopWert(*name));
    }
    return gruppen;
}
