/*
 * Opens each object dialog on the stack and blocks until it is closed. The value dialog can also
 * end with a wish for a table, which is then passed on to wege_.
 */
#include "editor/ui/QtObjektdialoge.h"

#include "editor/ui/NamenDialog.h"
#include "editor/ui/WertDialog.h"
#include "editor/ui/ZustandDialog.h"
#include "model/Objekte.h"

QtObjektdialoge::QtObjektdialoge(Modellbearbeitung& bearbeitung, Uebersetzer& sprache,
                                 Meldung& meldung, QWidget* eltern)
    : bearbeitung_(bearbeitung), sprache_(sprache), meldung_(meldung), eltern_(eltern) {}

void QtObjektdialoge::Namensdialog(SimuObjekt& objekt) {
    NamenDialog dialog(objekt, bearbeitung_, meldung_, eltern_);
    dialog.exec();
}

void QtObjektdialoge::Zustandsdialog(ZustandObjekt& zustand) {
    ZustandDialog dialog(zustand, bearbeitung_, sprache_, meldung_, eltern_);
    dialog.exec();
}

void QtObjektdialoge::Wertdialog(SimuObjekt& objekt) {
    // The result outlives the inner block, so the value dialog is already destroyed when a table
    // path opens its own window.
    int ausgang = QDialog::Rejected;
    {
        WertDialog dialog(objekt, bearbeitung_, sprache_, meldung_, eltern_);
        ausgang = dialog.exec();
    }
    auto* wert = dynamic_cast<WertObjekt*>(&objekt);
    // Table paths need a WertObjekt and a set wege_; otherwise the wish is dropped.
    if (wert == nullptr || wege_ == nullptr) return;
    if (ausgang == WertDialog::Tabelleneditor) wege_->BearbeiteTabelle(*wert);
    if (ausgang == WertDialog::TabelleLaden) wege_->LadeTabelle(*wert);
}

void QtObjektdialoge::Tabelleneditor(WertObjekt& wert) {
    if (wege_ != nullptr) wege_->BearbeiteTabelle(wert);
}
