#include "app/ui/Druckereinrichtung.h"

#include "platform/ui/Elementnummer.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

Druckereinrichtung::Druckereinrichtung(const QStringList& drucker, int gewaehlt, QWidget* eltern)
    : QDialog(eltern) {
    setObjectName(QStringLiteral("PrinterSetup"));
    setWindowTitle(QStringLiteral("Druckereinrichtung"));

    liste_ = MitNummer(new QListWidget(this), 1136);
    liste_->addItems(drucker);
    liste_->setCurrentRow(gewaehlt);
    liste_->setMinimumWidth(280);
    auto* beschriftung = new QLabel(QStringLiteral("&Drucker und Schnittstelle"), this);
    beschriftung->setBuddy(liste_);

    auto* ok = MitNummer(new QPushButton(QStringLiteral("OK"), this), 1);
    ok->setDefault(true);
    auto* einrichten = MitNummer(new QPushButton(QStringLiteral("&Einrichten..."), this), 1024);
    auto* abbruch = MitNummer(new QPushButton(QStringLiteral("Abbruch"), this), 2);
    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(ok);
    knoepfe->addWidget(einrichten);
    knoepfe->addWidget(abbruch);
    knoepfe->addStretch();

    auto* raster = new QGridLayout(this);
    raster->addWidget(beschriftung, 0, 0);
    raster->addWidget(liste_, 1, 0);
    raster->addLayout(knoepfe, 0, 1, 2, 1);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(liste_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(einrichten, &QPushButton::clicked, this, [this] {
        if (Einrichten && Gewaehlt() >= 0) Einrichten(Gewaehlt());
    });
}

QWidget* Druckereinrichtung::Element(int nummer) const {
    return ElementMitNummer(*this, nummer);
}

int Druckereinrichtung::Gewaehlt() const {
    return liste_->currentRow();
}
