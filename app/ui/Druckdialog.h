#pragma once
// Der Druckdialog "Drucken": der Drucker (102), der Druckbereich mit "&Alles" (1056),
// "Aus&wahl" (1057, ohne Auswahl grau) und "&Seiten" (1058) von (1152) bis (1153),
// die Kopien (1154) mit "Sortiere Kop&ien" (1041); OK (1), Abbruch (2) und
// "Einrichten..." (1024), das die Druckereinrichtung öffnet.

#include "platform/Ausdruck.h"

#include <QDialog>
#include <functional>

class QLabel;
class QRadioButton;
class QSpinBox;
class QCheckBox;

class Druckdialog : public QDialog {
    Q_OBJECT
public:
    // seitenzahl: so viele Seiten hat der Ausdruck (mindestens 1).
    Druckdialog(const QString& drucker, int seitenzahl, QWidget* eltern = nullptr);

    QWidget* Element(int nummer) const;
    // Die gewählten Seiten und Kopien (nach OK).
    Druckbereich Bereich() const;
    void SetzeDrucker(const QString& beschreibung);
    // Nach einer neuen Einrichtung: die Felder reichen bis zur neuen Seitenzahl.
    void SetzeSeitenzahl(int seitenzahl);

    // "Einrichten...": danach zeigt der Dialog den Drucker, den es liefert.
    std::function<QString()> Einrichten;

private:
    QLabel* drucker_ = nullptr;
    QRadioButton* alles_ = nullptr;
    QRadioButton* seiten_ = nullptr;
    QSpinBox* von_ = nullptr;
    QSpinBox* bis_ = nullptr;
    QSpinBox* kopien_ = nullptr;
    QCheckBox* sortiert_ = nullptr;
    int seitenzahl_;
};
