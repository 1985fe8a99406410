/*
 * Runs the table editor or the loading of a table for one object, then calls NachAenderung unless
 * the user cancelled.
 */
#include "editor/ui/QtTabellenwege.h"

#include "editor/Tabellenladen.h"
#include "editor/ui/Tabelleneditor.h"

QtTabellenwege::QtTabellenwege(ObjektListe& objekte, Uebersetzer& sprache, Meldung& meldung,
                               Dateiauswahl& auswahl, QWidget* eltern)
    : objekte_(objekte), sprache_(sprache), meldung_(meldung), auswahl_(auswahl), eltern_(eltern) {}

void QtTabellenwege::BearbeiteTabelle(WertObjekt& wert) {
    Tabelleneditor dialog(wert, objekte_, sprache_, meldung_, eltern_);
    // Calling an empty std::function would throw, hence the test.
    if (dialog.exec() == QDialog::Accepted && NachAenderung) NachAenderung();
}

// The leading :: selects the free function; without it the name would resolve to this method.
void QtTabellenwege::LadeTabelle(WertObjekt& wert) {
    // Auch ein Fehler ändert das Objekt (undefiniert, ohne Tabelle).
    if (::LadeTabelle(wert, auswahl_, meldung_) != Ladeausgang::Abgebrochen && NachAenderung)
        NachAenderung();
}
