#include "editor/ui/WertDialog.h"

#include "editor/Objektdialoglogik.h"
#include "editor/ui/Gleichungsfeld.h"
#include "platform/ui/Modelltext.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

namespace {

// Wie eine sortierte Liste des alten Systems: Groß/klein zählt erst bei Gleichstand.
QStringList Sortiert(QStringList namen) {
    std::stable_sort(namen.begin(), namen.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return namen;
}

} // namespace

WertDialog::WertDialog(SimuObjekt& objekt, Modellbearbeitung& bearbeitung, Uebersetzer& sprache,
                       Meldung& meldung, QWidget* eltern)
    : Gleichungsdialog("WertDialog", QStringLiteral("Objektdialog"), 252, 178, eltern),
      objekt_(objekt), bearbeitung_(bearbeitung), sprache_(sprache), meldung_(meldung) {
    Beschriftung(QStringLiteral("Eingänge:"), 6, 3, 60, 9);
    QListWidget* eingaenge = Liste(401, 6, 12, 89, 79);
    Beschriftung(QStringLiteral("Funktionen:"), 177, 3, 60, 9);
    QListWidget* funktionen = Liste(402, 177, 12, 64, 79);
    LegeTastenfeldAn(0);
    Beschriftung(QStringLiteral("Name :"), 7, 94, 30, 10);
    LegeNamensfeldAn(objekt.Name, 7, 105, 167, 12);
    Beschriftung(QStringLiteral(" ="), 6, 119, 20, 10);
    LegeTextfeldAn(GleichungZeichen, objekt.Gleichung, 7, 130, 167, 46);
    Knopf(1, QStringLiteral("OK"), 183, 141, 65, 14);
    Knopf(2, QStringLiteral("Abbrechen"), 183, 158, 65, 15);
    QPushButton* tabelle = Knopf(102, QStringLiteral(" Tabellenfkt. bearb."), 183, 100, 65, 14);
    QPushButton* laden = Knopf(103, QStringLiteral("Tabelle laden"), 183, 117, 65, 12);
    VerbindeOkAbbrechen();

    eingaenge_ = BindeEingaenge(objekt, sprache_);
    for (const std::string& name : eingaenge_) eingaenge->addItem(AlsQString(name));
    QStringList namen;
    for (const char* f : Funktionsliste) namen << QString::fromLatin1(f);
    funktionen->addItems(Sortiert(namen));
    const bool tabellen = ZeigtTabellenknoepfe(objekt, eingaenge_.size());
    tabelle->setVisible(tabellen);
    laden->setVisible(tabellen);

    for (QListWidget* liste : {eingaenge, funktionen}) {
        liste->setFocusPolicy(Qt::NoFocus);
        connect(liste, &QListWidget::itemSelectionChanged, this, [this, liste] {
            if (QListWidgetItem* eintrag = liste->currentItem())
                Einfuegen(AlsModelltext(eintrag->text()));
        });
    }
    connect(tabelle, &QPushButton::clicked, this, [this] { Tabellenknopf(Tabelleneditor); });
    connect(laden, &QPushButton::clicked, this, [this] { Tabellenknopf(TabelleLaden); });
    Namensfeld()->setFocus();
}

void WertDialog::Tabellenknopf(Ausgang ausgang) {
    if (eingaenge_.size() >= 2) {
        meldung_.Zeige("Tabellenfunktionen dürfen max. einen Eingang besitzen!",
                       "Dialog Hilfsgröße", MeldungSymbol::Stopp);
        return;
    }
    done(ausgang);
}

void WertDialog::accept() {
    const Wertdialogergebnis e = WertdialogOk(objekt_, GelesenerName(), Textfeld()->Modelltext(),
                                              bearbeitung_, sprache_, meldung_);
    if (e.Schliessen) return Gleichungsdialog::accept();
    if (e.Auswahl) {
        Textfeld()->setFocus();
        Textfeld()->Markiere(e.Auswahl->Anker, e.Auswahl->Marke);
    }
}

void WertDialog::done(int ausgang) {
    sprache_.LeereModellvariablen();
    Gleichungsdialog::done(ausgang);
}
