/*
 * Turns the command line into a SimOptionen and builds the matching help, both from the table
 * Optionsliste, so an option added there is parsed and documented at once. LiesOptionen splits an
 * argument into name and value, finds the entry with SucheOption, lets its Setze function store
 * the value or refuse it, and finally checks which options go together. On an error it returns
 * false with a sentence in fehler. Times and intervals stay text here; they are checked once the
 * model's stored values are known.
 */
#include "cli/Optionen.h"

#include "output/Tabellenwahl.h"

#include <charconv>
#include <string_view>

namespace {

// Accepts digits alone, so a sign, a blank or a hex prefix is refused. from_chars catches the
// overflow: 4294967295 passes, 4294967296 gives false and leaves saat unchanged.
bool LiesSaat(std::string_view text, std::uint32_t& saat) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    const auto ergebnis = std::from_chars(text.data(), text.data() + text.size(), saat);
    return ergebnis.ec == std::errc{} && ergebnis.ptr == text.data() + text.size();
}

// Keeps empty parts so that --spalten can refuse them: "A,,B" gives "A", "" and "B", and an empty
// text gives one empty name. Blanks are not trimmed and belong to the name.
std::vector<std::string> TeileNamen(std::string_view text) {
    std::vector<std::string> namen;
    std::size_t anfang = 0;
    while (true) {
        const std::size_t komma = text.find(',', anfang);
        // After the last comma, komma is npos. The length is then larger than the rest, and substr
        // cuts it off at the end of the text.
        namen.emplace_back(text.substr(anfang, komma - anfang));
        if (komma == std::string_view::npos) break;
        anfang = komma + 1;
    }
    return namen;
}

struct Option {
    const char* Namen;        // der erste steht in der Hilfe, weitere durch Leerzeichen
    const char* Wert;         // Platzhalter des Werts; nullptr bei einem Schalter
    const char* Beschreibung; // Zeilen durch '\n' getrennt
    bool Laufoption;          // betrifft den Lauf: nicht zusammen mit --konvertiere
    // Stores the value in o, or returns false with a sentence in fehler, which ends the parsing. A
    // switch gets an empty wert. An option given twice sets its field again, so the last one
    // counts.
    bool (*Setze)(SimOptionen& o, const std::string& wert, std::string& fehler);
};

// Jede Option ein Eintrag, in der Reihenfolge der Hilfe.
const Option Optionsliste[] = {
    {"--methode", "euler|runge-kutta", "Rechenverfahren statt des gespeicherten", true,
     [](SimOptionen& o, const std::string& w, std::string& fehler) {
         if (w != "euler" && w != "runge-kutta") {
             fehler = "--methode erwartet euler oder runge-kutta, nicht " + w + ".";
             return false;
         }
         o.Euler = w == "euler";
         return true;
     }},
    {"--startzeit", "ZAHL", "Startzeit", true,
     [](SimOptionen& o, const std::string& w, std::string&) {
         o.Startzeit = w;
         return true;
     }},
    {"--endzeit", "ZAHL", "Endzeit", true,
     [](SimOptionen& o, const std::string& w, std::string&) {
         o.Endzeit = w;
         return true;
     }},
    {"--dt", "ZAHL", "Zeitintervall dt", true,
     [](SimOptionen& o, const std::string& w, std::string&) {
         o.Dt = w;
         return true;
     }},
    {"--speicherintervall", "ZAHL",
     "Speicherintervall\n(geprüft wie im Numerikdialog; was fehlt,\nkommt aus der Modelldatei)",
     true,
     [](SimOptionen& o, const std::string& w, std::string&) {
         o.Speicherintervall = w;
         return true;
     }},
    {"--spalten", "NAME,NAME", "nur diese Größen, in dieser Reihenfolge", true,
     [](SimOptionen& o, const std::string& w, std::string& fehler) {
         o.Spalten = TeileNamen(w);
         for (const std::string& n : *o.Spalten) {
             if (n.empty()) {
                 fehler = "--spalten enthält einen leeren Namen.";
                 return false;
             }
         }
         return true;
     }},
    {"-o", "DATEI", "in DATEI statt auf die Standardausgabe schreiben", true,
     [](SimOptionen& o, const std::string& w, std::string&) {
         o.Ausgabedatei = w;
         return true;
     }},
    {"--exakt", nullptr,
     "Zahlen bitgenau statt auf 12 Stellen gerundet\n(für Skripte, die Bits vergleichen)", true,
     [](SimOptionen& o, const std::string&, std::string&) {
         o.Exakt = true;
         return true;
     }},
    {"--gleichungen", nullptr, "die Gleichungsliste des Modells ausgeben, ohne Lauf", true,
     [](SimOptionen& o, const std::string&, std::string&) {
         o.Gleichungen = true;
         return true;
     }},
    {"--tabelle", nullptr,
     "die Zeilen der Wertetabelle statt CSV ausgeben\n(Spalten wie \"Alle auswählen\" oder "
     "nach\n--spalten; zu sehen sind die ersten 15)",
     true,
     [](SimOptionen& o, const std::string&, std::string&) {
         o.Tabelle = true;
         return true;
     }},
    {"--nachkommastellen", "N",
     "Nachkommastellen der Wertetabelle (sonst 2;\nnegativ: Exponentialform)", true,
     [](SimOptionen& o, const std::string& w, std::string& fehler) {
         std::int16_t stellen = 0;
         // The local variable takes the result, so a refused text leaves the option unset.
         if (!LiesNachkommastellen(w, stellen)) {
             fehler = "--nachkommastellen erwartet eine ganze Zahl, nicht " + w + ".";
             return false;
         }
         o.Nachkommastellen = stellen;
         return true;
     }},
    {"--saat", "N",
     "Zufallszahlen (NOISE, ZUFALL) ab N, für\nwiederholbare Läufe; sonst aus der "
     "Uhrzeit",
     true,
     [](SimOptionen& o, const std::string& w, std::string& fehler) {
         std::uint32_t saat = 0;
         if (!LiesSaat(w, saat)) {
             fehler = "--saat erwartet eine ganze Zahl von 0 bis 4294967295, nicht " + w + ".";
             return false;
         }
         o.Saat = saat;
         return true;
     }},
    {"--ohne-maschinencode", nullptr,
     "die Gleichungen mit dem Interpreter statt in\nMaschinencode rechnen (gleiche Ergebnisse;\n"
     "für Vergleiche der Geschwindigkeit)",
     true,
     [](SimOptionen& o, const std::string&, std::string&) {
         o.OhneMaschinencode = true;
         return true;
     }},
    {"--konvertiere", "ZIEL.dyn",
     "Modell lesen und im aktuellen Format nach\nZIEL.dyn schreiben, ohne Lauf; endet ZIEL\nauf .xmile, .stmx oder .xml, als XMILE",
     false,
     [](SimOptionen& o, const std::string& w, std::string&) {
         o.KonvertiereNach = w;
         return true;
     }},
    {"--version", nullptr, "Programmname und Version", false,
     [](SimOptionen& o, const std::string&, std::string&) {
         o.Version = true;
         return true;
     }},
    {"--hilfe -h --help", nullptr, "diese Hilfe", false,
     [](SimOptionen& o, const std::string&, std::string&) {
         o.Hilfe = true;
         return true;
     }},
};

// Compares name with each blank-separated name of an entry, in full and without abbreviations. For
// "-h" and "--hilfe -h --help", ende is 7 and does not match; 8 characters are removed, ende is
// then 2 and "-h" matches. At the last name find returns npos, and both min calls keep the lengths
// within the text.
const Option* SucheOption(std::string_view name) {
    for (const Option& o : Optionsliste) {
        std::string_view namen = o.Namen;
        while (!namen.empty()) {
            const std::size_t ende = std::min(namen.find(' '), namen.size());
            if (namen.substr(0, ende) == name) return &o;
            namen.remove_prefix(std::min(ende + 1, namen.size()));
        }
    }
    return nullptr;
}

} // namespace

bool LiesOptionen(std::span<const std::string> argumente, SimOptionen& optionen,
                  std::string& fehler) {
    // Starts from the defaults, so nothing from an earlier call remains.
    optionen = SimOptionen{};
    bool nurDateien = false;
    bool laufoption = false;
    std::vector<std::string> dateien;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& arg = argumente[i];
        // A lone "-" and an empty argument count as file names. After "--" so does everything
        // else, which admits a model file whose name begins with "-".
        if (nurDateien || arg.empty() || arg[0] != '-' || arg == "-") {
            dateien.push_back(arg);
            continue;
        }
        if (arg == "--") {
            nurDateien = true;
            continue;
        }
        std::string name = arg;
        std::optional<std::string> wert;
        // Splits at the first "=", so --spalten=a=b has the value a=b. Short options are not
        // split: -o=x is looked up whole and is unknown.
        if (const std::size_t gleich = arg.find('='); arg.starts_with("--") && gleich != arg.npos) {
            name = arg.substr(0, gleich);
            wert = arg.substr(gleich + 1);
        }
        const Option* option = SucheOption(name);
        if (!option) {
            fehler = "Unbekannte Option: " + arg;
            return false;
        }
        // This refuses "--exakt=" as well: its value is empty but given.
        if (!option->Wert && wert) {
            fehler = "Option " + name + " nimmt keinen Wert.";
            return false;
        }
        if (option->Wert && !wert) {
            if (i + 1 >= argumente.size()) {
                fehler = "Option " + name + " erwartet einen Wert.";
                return false;
            }
            // The next argument is taken as it is, even with a leading "-", so --startzeit -5
            // passes on -5. Moving i forward keeps the loop from reading it again as an option.
            wert = argumente[++i];
        }
        if (!option->Setze(optionen, wert.value_or(""), fehler)) return false;
        // Remembered instead of checked at once, because --konvertiere may stand before or after
        // the run option.
        laufoption = laufoption || option->Laufoption;
    }
    // Help and version need no model file and skip the checks below, but a mistake in an option
    // has already ended the call by now.
    if (optionen.Hilfe || optionen.Version) return true;
    if (dateien.empty()) {
        fehler = "Keine Modelldatei angegeben.";
        return false;
    }
    if (dateien.size() > 1) {
        fehler = "Mehr als eine Modelldatei angegeben: " + dateien[1];
        return false;
    }
    optionen.Modelldatei = dateien[0];
    if (optionen.KonvertiereNach && laufoption) {
        fehler = "--konvertiere schreibt nur das Modell um und nimmt keine Laufoptionen.";
        return false;
    }
    if (optionen.Gleichungen && optionen.Tabelle) {
        fehler = "--gleichungen und --tabelle schließen einander aus.";
        return false;
    }
    // Tests whether the option was given, not its number, so 0 is refused here too.
    if (optionen.Nachkommastellen && !optionen.Tabelle) {
        fehler = "--nachkommastellen gilt nur mit --tabelle.";
        return false;
    }
    return true;
}

std::string OptionenHilfe() {
    constexpr std::size_t Spalte = 31; // Beginn der Beschreibung
    std::string text = "Optionen:\n";
    for (const Option& o : Optionsliste) {
        std::string_view name = o.Namen;
        std::string zeile = "  " + std::string(name.substr(0, name.find(' ')));
        if (o.Wert) zeile += std::string(" ") + o.Wert;
        // Pads to column 31 but with at least two blanks: "  --methode euler|runge-kutta" has 29
        // characters and gets 2, "  --dt ZAHL" has 11 and gets 20. A longer entry would also get 2
        // and push its description to the right.
        zeile.append(zeile.size() + 2 <= Spalte ? Spalte - zeile.size() : 2, ' ');
        std::string_view beschreibung = o.Beschreibung;
        while (true) {
            const std::size_t umbruch = beschreibung.find('\n');
            zeile.append(beschreibung.substr(0, umbruch));
            zeile += '\n';
            if (umbruch == std::string_view::npos) break;
            beschreibung.remove_prefix(umbruch + 1);
            zeile.append(Spalte, ' ');
        }
        text += zeile;
    }
    return text;
}
