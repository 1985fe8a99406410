#include "output/ui/TabellenDialog.h"

#include "output/Tabellenwahl.h"
#include "platform/Meldung.h"
#include "platform/Zeichensatz.h"
#include "platform/ui/Elementnummer.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

QString AlsText(const std::string& windows1252) {
    return QString::fromStdString(Windows1252NachUtf8(windows1252));
}

} // namespace

TabellenDialog::TabellenDialog(ObjektListe& objekte, std::int16_t& nachkommastellen,
                               std::int16_t dezimalstellen, Meldung& meldung, QWidget* eltern)
    : QDialog(eltern), objekte_(objekte), nachkommastellen_(nachkommastellen), meldung_(meldung) {
    setObjectName(QStringLiteral("TabellenDialog"));
    setWindowTitle(QString::fromUtf8(TabellenTitel));

    angebot_ = MitNummer(new QListWidget, 105);
    gewaehlt_ = MitNummer(new QListWidget, 300);
    auto* entfernen = MitNummer(new QPushButton(QStringLiteral("Eintrag entfernen")), 301);
    auto* alle = MitNummer(new QPushButton(QStringLiteral("Alle auswählen")), 107);
    stellen_ = MitNummer(new QLineEdit, 106);
    stellen_->setMaxLength(29);
    auto* ok = MitNummer(new QPushButton(QStringLiteral("OK")), 1);
    auto* abbrechen = MitNummer(new QPushButton(QStringLiteral("Abbrechen")), 2);
    for (QPushButton* k : {entfernen, alle, abbrechen}) k->setAutoDefault(false);
    ok->setDefault(true);

    auto* raster = new QGridLayout(this);
    raster->addWidget(new QLabel(QStringLiteral("Variablenliste :")), 0, 0);
    raster->addWidget(new QLabel(QStringLiteral("Tabelleneinträge:")), 0, 1);
    raster->addWidget(angebot_, 1, 0);
    raster->addWidget(gewaehlt_, 1, 1);
    raster->addWidget(alle, 2, 0);
    raster->addWidget(entfernen, 2, 1);
    auto* stellenzeile = new QHBoxLayout;
    stellenzeile->addWidget(new QLabel(QStringLiteral("Nachkommastellen:")));
    stellenzeile->addWidget(stellen_);
    stellenzeile->addStretch();
    raster->addLayout(stellenzeile, 3, 0, 1, 2);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);
    raster->addLayout(knoepfe, 4, 0, 1, 2);

    connect(angebot_, &QListWidget::itemClicked, this, &TabellenDialog::Waehle);
    angebot_->installEventFilter(this);
    connect(alle, &QPushButton::clicked, this, &TabellenDialog::AlleAuswaehlen);
    connect(entfernen, &QPushButton::clicked, this, &TabellenDialog::EintragEntfernen);
    connect(ok, &QPushButton::clicked, this, &TabellenDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &TabellenDialog::reject);

    stellen_->setText(QString::number(dezimalstellen));
    for (const std::string& name : Tabellenangebot(objekte_)) angebot_->addItem(AlsText(name));
}

QWidget* TabellenDialog::Element(int id) const {
    return ElementMitNummer(*this, id);
}

int TabellenDialog::Anzahl() const {
    return gewaehlt_->count();
}

void TabellenDialog::Waehle(QListWidgetItem* eintrag) {
    if (eintrag != nullptr) gewaehlt_->addItem(eintrag->text());
}

bool TabellenDialog::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Mit der Tastatur wählt Leertaste oder Eingabe den markierten Namen.
    if (objekt == angebot_ && ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Space || taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            Waehle(angebot_->currentItem());
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void TabellenDialog::AlleAuswaehlen() {
    for (const std::string& name : Tabellenangebot(objekte_)) gewaehlt_->addItem(AlsText(name));
}

void TabellenDialog::EintragEntfernen() {
    const int zeile = gewaehlt_->currentRow();
    if (zeile >= 0 && zeile < gewaehlt_->count()) delete gewaehlt_->takeItem(zeile);
}

void TabellenDialog::accept() {
    if (gewaehlt_->count() == 0) {
        meldung_.Zeige("Keine Ausgabevariable ausgewählt !", TabellenTitel, MeldungSymbol::Stopp);
        return;
    }
    std::vector<std::string> namen;
    for (int i = 0; i < gewaehlt_->count(); ++i)
        namen.push_back(Utf8NachWindows1252(gewaehlt_->item(i)->text().toStdString()));
    SetzeSpalten(objekte_, namen, meldung_);
    std::int16_t stellen = 0;
    if (!LiesNachkommastellen(stellen_->text().toStdString(), stellen)) {
        meldung_.Zeige("Fehlerhafte Eingabe der Nachkommastellen !", TabellenTitel,
                       MeldungSymbol::Stopp);
        return;
    }
    nachkommastellen_ = stellen;
    QDialog::accept();
}
