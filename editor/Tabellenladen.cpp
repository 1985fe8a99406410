/*
 * Lets the user choose a table file, reads it and makes the object a table function. LadeTabelle
 * settles the full path and hands the result to UebernimmWertetabelle, which either replaces
 * table, kind and equation or takes the table away from the object. Cancelling returns before the
 * object is touched.
 */
#include "editor/Tabellenladen.h"

#include "editor/Tabellengleichung.h"
#include "platform/Zeichensatz.h"

#include <filesystem>
#include <system_error>

bool UebernimmWertetabelle(WertObjekt& wert, Tabellenergebnis ergebnis, const std::string& pfad,
                           Meldung& meldung) {
    if (!ergebnis.Ok()) {
        // A null text means there is no specific message and only the general one appears;
        // otherwise the user sees both, one after the other.
        if (const char* text = Tabellenfehlermeldung(ergebnis.Fehler))
            meldung.Zeige(text, TabelleLadenTitel, MeldungSymbol::Stopp);
        meldung.Zeige(TabelleLadenFehler, TabelleLadenTitel, MeldungSymbol::Stopp);
        // Ohne Tabelle ist die Hilfsgröße auch keine Tabellenfunktion mehr.
        wert.Definiert = false;
        wert.Tabelle.reset();
        wert.Tabellenart = 0;
        return false;
    }
    auto tabelle = std::make_unique<PunktListe>();
    for (const Tabellenpunkt& p : ergebnis.Punkte) tabelle->Anhaengen(p);
    wert.Tabelle = std::move(tabelle);
    wert.Tabellenart = 2;
    wert.Definiert = true;
    // Anzeigepfad compares files on disk and takes the UTF-8 path, so the conversion to the
    // character set of the equation comes after it.
    wert.Gleichung =
        Wertetabellengleichung(Eingangsname(wert), Utf8NachWindows1252(Anzeigepfad(pfad)));
    return true;
}

Ladeausgang LadeTabelle(WertObjekt& wert, Dateiauswahl& auswahl, Meldung& meldung) {
    std::string name;
    if (!auswahl.Waehle(Dateirichtung::Oeffnen, TabelleLadenTitel, {"Modelle (*.csv)", "*.csv"},
                        {{"Alle Dateien (*.*)", "*.*"}}, name))
        return Ladeausgang::Abgebrochen;
    // Die Auswahl macht das Verzeichnis der Datei zum Arbeitsverzeichnis.
    std::error_code f;
    std::filesystem::path pfad = std::filesystem::absolute(name, f);
    // If no absolute path can be formed, the name is used as it was chosen.
    if (f) pfad = name;
    const std::string voll = pfad.lexically_normal().string();
    return UebernimmWertetabelle(wert, LadeWertetabelle(voll), voll, meldung) ? Ladeausgang::Geladen
                                                                              : Ladeausgang::Fehler;
}
