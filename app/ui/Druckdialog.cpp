#include "app/ui/Druckdialog.h"

#include "platform/ui/Elementnummer.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QSpinBox* Zahlfeld(int nummer, int hoechstens, QWidget* eltern) {
    auto* feld = MitNummer(new QSpinBox(eltern), nummer);
    feld->setRange(1, hoechstens);
    feld->setButtonSymbols(QAbstractSpinBox::NoButtons);
    feld->setMinimumWidth(48);
    return feld;
}

// Ein Feld mit Beschriftung, deren Kürzel ins Feld führt.
QLabel* Beschriftung(const char* text, QWidget* feld, QWidget* eltern) {
    auto* l = new QLabel(QString::fromUtf8(text), eltern);
    l->setBuddy(feld);
    return l;
}

} // namespace

Druckdialog::Druckdialog(const QString& drucker, int seitenzahl, QWidget* eltern)
    : QDialog(eltern), seitenzahl_(std::max(seitenzahl, 1)) {
    setObjectName(QStringLiteral("PrintDialog"));
    setWindowTitle(QStringLiteral("Drucken"));

    drucker_ = MitNummer(new QLabel(QStringLiteral("Druckername"), this), 102);
    SetzeDrucker(drucker);

    auto* bereich = new QGroupBox(QStringLiteral("Druckbereich"), this);
    alles_ = MitNummer(new QRadioButton(QStringLiteral("&Alles"), bereich), 1056);
    auto* auswahl = MitNummer(new QRadioButton(QStringLiteral("Aus&wahl"), bereich), 1057);
    auswahl->setEnabled(false); // kein Ausdruck hat eine Auswahl
    seiten_ = MitNummer(new QRadioButton(QStringLiteral("&Seiten"), bereich), 1058);
    alles_->setChecked(true);
    von_ = Zahlfeld(1152, seitenzahl_, bereich);
    bis_ = Zahlfeld(1153, seitenzahl_, bereich);
    bis_->setValue(seitenzahl_);
    auto* seitenzeile = new QHBoxLayout;
    seitenzeile->addWidget(seiten_);
    seitenzeile->addWidget(MitNummer(Beschriftung("&Von:", von_, bereich), 1089));
    seitenzeile->addWidget(von_);
    seitenzeile->addWidget(MitNummer(Beschriftung("&Bis:", bis_, bereich), 1090));
    seitenzeile->addWidget(bis_);
    seitenzeile->addStretch();
    auto* bereichsspalte = new QVBoxLayout(bereich);
    bereichsspalte->addWidget(alles_);
    bereichsspalte->addWidget(auswahl);
    bereichsspalte->addLayout(seitenzeile);

    kopien_ = Zahlfeld(1154, 999, this);
    sortiert_ = MitNummer(new QCheckBox(QStringLiteral("Sortiere Kop&ien"), this), 1041);
    sortiert_->setChecked(true);
    auto* kopienzeile = new QHBoxLayout;
    kopienzeile->addWidget(MitNummer(Beschriftung("&Kopien:", kopien_, this), 1092));
    kopienzeile->addWidget(kopien_);
    kopienzeile->addSpacing(16);
    kopienzeile->addWidget(sortiert_);
    kopienzeile->addStretch();

    auto* ok = MitNummer(new QPushButton(QStringLiteral("OK"), this), 1);
    ok->setDefault(true);
    auto* abbruch = MitNummer(new QPushButton(QStringLiteral("Abbruch"), this), 2);
    auto* einrichten = MitNummer(new QPushButton(QStringLiteral("Einrichten..."), this), 1024);
    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbruch);
    knoepfe->addWidget(einrichten);
    knoepfe->addStretch();

    auto* raster = new QGridLayout(this);
    raster->addWidget(drucker_, 0, 0);
    raster->addWidget(bereich, 1, 0);
    raster->addLayout(kopienzeile, 2, 0);
    raster->addLayout(knoepfe, 0, 1, 3, 1);

    // Wer eine Seitenzahl eingibt, meint "Seiten"; bis folgt von nach oben.
    for (QSpinBox* feld : {von_, bis_})
        if (auto* eingabe = feld->findChild<QLineEdit*>())
            connect(eingabe, &QLineEdit::textEdited, seiten_,
                    [this] { seiten_->setChecked(true); });
    connect(von_, &QSpinBox::valueChanged, bis_, [this](int von) {
        if (bis_->value() < von) bis_->setValue(von);
    });
    connect(bis_, &QSpinBox::valueChanged, von_, [this](int bis) {
        if (von_->value() > bis) von_->setValue(bis);
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(einrichten, &QPushButton::clicked, this, [this] {
        if (Einrichten) SetzeDrucker(Einrichten());
    });
}

QWidget* Druckdialog::Element(int nummer) const {
    return ElementMitNummer(*this, nummer);
}

void Druckdialog::SetzeDrucker(const QString& beschreibung) {
    drucker_->setText(beschreibung);
}

void Druckdialog::SetzeSeitenzahl(int seitenzahl) {
    const bool bisZumEnde = bis_->value() == seitenzahl_;
    const QSignalBlocker stillVon(von_);
    const QSignalBlocker stillBis(bis_);
    seitenzahl_ = std::max(seitenzahl, 1);
    von_->setMaximum(seitenzahl_);
    bis_->setMaximum(seitenzahl_);
    if (bisZumEnde) bis_->setValue(seitenzahl_);
}

Druckbereich Druckdialog::Bereich() const {
    Druckbereich b;
    b.Von = seiten_->isChecked() ? von_->value() : 1;
    b.Bis = seiten_->isChecked() ? bis_->value() : seitenzahl_;
    b.Kopien = kopien_->value();
    b.Sortiert = sortiert_->isChecked();
    return b;
}
