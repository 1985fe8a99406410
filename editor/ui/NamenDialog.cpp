/*
 * Lets the user edit an object's name in a one-line field. The constructor fills the field, and
 * accept hands the converted text to NamensdialogOk, whose result decides whether the dialog
 * closes.
 */
#include "editor/ui/NamenDialog.h"

#include "editor/Objektdialoglogik.h"
#include "platform/ui/Modelltext.h"

#include <QLineEdit>

NamenDialog::NamenDialog(SimuObjekt& objekt, Modellbearbeitung& bearbeitung, Meldung& meldung,
                         QWidget* eltern)
    : Vorlagendialog("NamenDialog", QStringLiteral("Objektname"), 240, 54, eltern), objekt_(objekt),
      bearbeitung_(bearbeitung), meldung_(meldung) {
    name_ = Zeile(100, 7, 25, 156, 13);
    // Set before the text, so that a longer name is cut as well.
    name_->setMaxLength(static_cast<int>(NamenZeichen));
    name_->setText(AlsQString(objekt.Name));
    Knopf(1, QStringLiteral("OK"), 174, 8, 59, 14);
    Knopf(2, QStringLiteral("Abbrechen"), 174, 30, 59, 14);
    Beschriftung(QStringLiteral("Namen eingeben:"), 8, 8, 59, 10);
    VerbindeOkAbbrechen();
    name_->setFocus();
}

// If NamensdialogOk returns false, the dialog stays open with the text as typed.
void NamenDialog::accept() {
    if (NamensdialogOk(objekt_, AlsModelltext(name_->text()), bearbeitung_, meldung_))
        Vorlagendialog::accept();
}
