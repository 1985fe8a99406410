#include "platform/ui/Vorlagendialog.h"

#include "platform/ui/Elementnummer.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

Vorlagendialog::Vorlagendialog(const char* name, const QString& titel, int breite, int hoehe,
                               QWidget* eltern)
    : QDialog(eltern) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(titel);
    mass_.RichteEin(*this, breite, hoehe);
}

QWidget* Vorlagendialog::Element(int id) const {
    return ElementMitNummer(*this, id);
}

void Vorlagendialog::PlatziereElement(QWidget* element, int id, int x, int y, int breite,
                                      int hoehe) {
    element->setParent(this);
    if (id != 0) MitNummer(element, id);
    mass_.Lege(*element, x, y, breite, hoehe);
}

QLabel* Vorlagendialog::Beschriftung(const QString& text, int x, int y, int breite, int hoehe) {
    return Platziere(new QLabel(text), 0, x, y, breite, hoehe);
}

QPushButton* Vorlagendialog::Knopf(int id, const QString& text, int x, int y, int breite,
                                   int hoehe) {
    auto* knopf = Platziere(new QPushButton(text), id, x, y, breite, hoehe);
    knopf->setAutoDefault(false);
    return knopf;
}

QLineEdit* Vorlagendialog::Zeile(int id, int x, int y, int breite, int hoehe) {
    return Platziere(new QLineEdit, id, x, y, breite, hoehe);
}

QListWidget* Vorlagendialog::Liste(int id, int x, int y, int breite, int hoehe) {
    return Platziere(new QListWidget, id, x, y, breite, hoehe);
}

QFrame* Vorlagendialog::Rahmen(int x, int y, int breite, int hoehe) {
    auto* rahmen = Platziere(new QFrame, 0, x, y, breite, hoehe);
    rahmen->setFrameStyle(QFrame::Box | QFrame::Plain);
    rahmen->lower();
    return rahmen;
}

void Vorlagendialog::VerbindeOkAbbrechen() {
    if (auto* ok = qobject_cast<QPushButton*>(Element(1))) {
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    }
    if (auto* abbrechen = qobject_cast<QPushButton*>(Element(2)))
        connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
}
