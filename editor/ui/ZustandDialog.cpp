#include "editor/ui/ZustandDialog.h"

#include "editor/Objektdialoglogik.h"
#include "editor/Tastenfeld.h"
#include "editor/ui/Gleichungsfeld.h"

#include <QLineEdit>

ZustandDialog::ZustandDialog(ZustandObjekt& zustand, Modellbearbeitung& bearbeitung,
                             Uebersetzer& sprache, Meldung& meldung, QWidget* eltern)
    : Gleichungsdialog("ZustandDialog", QStringLiteral("Zustand"), 252, 140, eltern),
      zustand_(zustand), bearbeitung_(bearbeitung), sprache_(sprache), meldung_(meldung) {
    // Ein Startwert nennt keine Modellnamen; auch nicht die, die ein Lauf band.
    sprache_.LeereModellvariablen();
    Beschriftung(QStringLiteral("Name :"), 5, 12, 60, 10);
    LegeNamensfeldAn(zustand.Name, 5, 23, 154, 13);
    Beschriftung(QStringLiteral("Startwert  ="), 5, 46, 60, 10);
    LegeTextfeldAn(StartwertZeichen, zustand.Gleichung, 5, 57, 154, 13);
    // Eine Zeile hoch: ohne Rollbalken, der das Feld nur füllte.
    Textfeld()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Knopf(1, QStringLiteral("OK"), 183, 100, 59, 14);
    Knopf(2, QStringLiteral("Abbrechen"), 183, 120, 59, 14);
    LegeTastenfeldAn(TastenfeldVersatzZustand);
    VerbindeOkAbbrechen();
    Namensfeld()->setFocus();
}

void ZustandDialog::accept() {
    if (ZustandsdialogOk(zustand_, GelesenerName(), Textfeld()->Modelltext(), bearbeitung_,
                         sprache_, meldung_))
        Gleichungsdialog::accept();
}
