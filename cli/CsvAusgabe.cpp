/*
 * Chooses which model objects become columns and writes a text line per stored step, reading each
 * object's current Wert through the chosen pointers, so the objects must outlive the CsvAusgabe.
 */
#include "cli/CsvAusgabe.h"

#include "platform/Zeichensatz.h"

namespace {

// Namen aus fremden Dateien dürfen das Format nicht zerbrechen.
void HaengeNamenAn(std::string& zeile, const std::string& name) {
    const std::string utf8 = Windows1252NachUtf8(name);
    // Names are held in Windows-1252 and written as UTF-8. One with a separator, quote or line
    // break is put in quotes and its own quotes are doubled: a;b"c becomes "a;b""c".
    if (utf8.find_first_of(";\"\r\n") == std::string::npos) {
        zeile += utf8;
        return;
    }
    zeile += '"';
    for (char c : utf8) {
        if (c == '"') zeile += '"';
        zeile += c;
    }
    zeile += '"';
}

} // namespace

std::vector<const SimuObjekt*> AlleSpalten(const ObjektListe& objekte) {
    std::vector<const SimuObjekt*> spalten;
    for (const auto& o : objekte)
        if (o->Art == ArtZustand) spalten.push_back(o.get());
    for (const auto& o : objekte)
        if (o->Art >= 1 && o->Art <= 7) spalten.push_back(o.get());
    return spalten;
}

bool WaehleSpalten(const ObjektListe& objekte, const std::vector<std::string>& namen,
                   std::vector<const SimuObjekt*>& spalten, std::string& unbekannt) {
    spalten.clear();
    // A name given twice yields two columns, and of several objects with the same name the first
    // in the list wins. On false, spalten keeps the columns found so far.
    for (const std::string& name : namen) {
        const std::string gesucht = Utf8NachWindows1252(name);
        const SimuObjekt* gefunden = nullptr;
        for (const auto& o : objekte) {
            if (o->Art > 0 && o->Name == gesucht) {
                gefunden = o.get();
                break;
            }
        }
        if (!gefunden) {
            unbekannt = name;
            return false;
        }
        spalten.push_back(gefunden);
    }
    return true;
}

void CsvAusgabe::AusgabenBeschriften(const Laufstand&) {
    Zeile = "Zeit";
    for (const SimuObjekt* o : Spalten) {
        Zeile += ';';
        HaengeNamenAn(Zeile, o->Name);
    }
    Zeile += '\n';
    Aus.write(Zeile.data(), static_cast<std::streamsize>(Zeile.size()));
}

void CsvAusgabe::SchrittAusgeben(const Laufstand& lauf, std::int32_t k) {
    // With U = 5, the steps k = 0, 5 and 10 are written and 1 to 4 are skipped.
    if (k % lauf.U != 0) return;
    Zeile.clear();
    HaengeZahlAn(Zeile, lauf.Zeit, Form);
    for (const SimuObjekt* o : Spalten) {
        Zeile += ';';
        HaengeZahlAn(Zeile, o->Wert, Form);
    }
    Zeile += '\n';
    Aus.write(Zeile.data(), static_cast<std::streamsize>(Zeile.size()));
}
