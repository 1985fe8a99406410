#include "app/ui/Abbruchdialog.h"

#include "platform/ui/Elementnummer.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Abbruchdialog::Abbruchdialog(const QString& titel, const QString& drucker, const QString& anschluss,
                             QWidget* eltern)
    : QDialog(eltern) {
    setObjectName(QStringLiteral("AbortDialog"));
    setWindowTitle(QStringLiteral("Drucken"));
    setWindowModality(Qt::ApplicationModal);

    auto* spalte = new QVBoxLayout(this);
    const auto zeile = [this, spalte](const QString& text, int nummer) {
        auto* l = new QLabel(text, this);
        l->setAlignment(Qt::AlignHCenter);
        l->setTextFormat(Qt::PlainText);
        if (nummer != 0) MitNummer(l, nummer);
        spalte->addWidget(l);
    };
    zeile(QStringLiteral("Drucke"), 0);
    zeile(titel, 101);
    zeile(QStringLiteral("auf dem %1 Drucker").arg(drucker), 102);
    zeile(QStringLiteral("verbunden mit %1").arg(anschluss), 103);
    auto* abbrechen = MitNummer(new QPushButton(QStringLiteral("Abbrechen"), this), 2);
    spalte->addWidget(abbrechen, 0, Qt::AlignHCenter);
    connect(abbrechen, &QPushButton::clicked, this, &Abbruchdialog::reject);
}

QWidget* Abbruchdialog::Element(int nummer) const {
    return ElementMitNummer(*this, nummer);
}

void Abbruchdialog::reject() {
    abgebrochen_ = true;
}
