#include "output/ui/PhasenDialog.h"

#include "model/ObjektListe.h"
#include "output/Ausgabewahl.h"
#include "platform/Meldung.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

constexpr const char* Titel = "PhasenDialog";

} // namespace

PhasenDialog::PhasenDialog(ObjektListe& objekte, Ausgabewahl& wahl, Meldung& meldung,
                           QWidget* eltern)
    : Variablenwahl(objekte, "PHASENDIALOG", "Phasendiagramm", {"x", "y"}, eltern), wahl_(wahl),
      meldung_(meldung) {
    // Die Vorlage hat unterhalb des sichtbaren Bereichs noch Felder für eigene
    // Grenzen; ein Phasendiagramm skaliert immer selbst, sie bleiben unsichtbar.
    for (int id : {201, 202}) MitId(new QCheckBox(this), id)->hide();
    for (int id : {210, 210, 220, 221}) MitId(new QLineEdit(this), id)->hide();
}

void PhasenDialog::accept() {
    if (Anzahl() <= 1) {
        meldung_.Zeige("Es müssen zwei Ausgabevariablen angegeben werden!!", Titel,
                       MeldungSymbol::Stopp);
        return;
    }
    for (const auto& o : objekte_) o->Phasenrolle = -1;
    for (int r = 0; r < 2; ++r) {
        SimuObjekt* o = objekte_.FindeName(Gewaehlt(r));
        (r == 0 ? wahl_.PhasenX : wahl_.PhasenY) = o;
        if (o == nullptr) {
            meldung_.Zeige("Fataler Fehler: Name nicht in Objektliste!", Titel,
                           MeldungSymbol::Stopp);
            continue;
        }
        o->Phasenrolle = static_cast<std::int16_t>(r + 1);
    }
    QDialog::accept();
}
