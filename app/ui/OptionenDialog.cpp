/*
 * Shows the program options in fixed positions and writes them back when OK is pressed. The
 * constructor places the controls and fills them from an Optionenwahl taken from the settings;
 * accept builds a new Optionenwahl from the controls and passes it to UebernimmOptionen. Between
 * the two the edits live only in the controls, so Abbrechen leaves the settings as they were.
 */
#include "app/ui/OptionenDialog.h"

#include "app/Optionen.h"
#include "platform/ui/Zentriere.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

OptionenDialog::OptionenDialog(Einstellungen& einstellungen, QWidget* eltern)
    : Vorlagendialog("Optionen", QStringLiteral("Optionen"), 272, 118, eltern),
      einst_(einstellungen) {
    // Gruppen zuerst: sie liegen unter ihren Elementen.
    Platziere(new QGroupBox(QStringLiteral("Beim Starten von Kelvora")), 101, 6, 4, 124, 42);
    Platziere(new QGroupBox(QStringLiteral("Zeitdiagramm")), 103, 6, 50, 124, 42);
    Platziere(new QGroupBox(QStringLiteral("Tabellenfenster")), 106, 136, 4, 130, 42);
    Platziere(new QGroupBox(QStringLiteral("Rechenverfahren")), 108, 136, 50, 130, 42);

    vollbild_ = Platziere(new QCheckBox(QStringLiteral("Programmfenster als Vollbild")), 102, 12,
                          16, 114, 10);
    statuszeile_ =
        Platziere(new QCheckBox(QStringLiteral("Statusleiste anzeigen")), 105, 12, 29, 114, 10);
    schwarzWeiss_ =
        Platziere(new QCheckBox(QStringLiteral("Schwarz-Weiß-Darstellung")), 104, 12, 62, 114, 10);
    zeigeDatum_ = Platziere(new QCheckBox(QStringLiteral("Datum und Uhrzeit anzeigen")), 111, 12,
                            75, 114, 10);
    Beschriftung(QStringLiteral("Standardanzahl der Dezimalstellen"), 142, 15, 120, 10);
    // The number of decimals travels as text in both directions; the dialog itself neither
    // converts nor checks it.
    dezimalstellen_ = Zeile(107, 142, 27, 20, 12);
    euler_ = Platziere(new QRadioButton(QStringLiteral("Euler-Cauchy-Verfahren")), 109, 142, 62,
                       120, 10);
    rungeKutta_ =
        Platziere(new QRadioButton(QStringLiteral("Runge-Kutta-Verfahren")), 110, 142, 75, 120, 10);
    Knopf(1, QStringLiteral("OK"), 80, 98, 50, 14);
    Knopf(2, QStringLiteral("Abbrechen"), 142, 98, 50, 14);
    VerbindeOkAbbrechen();

    Zentriere(*this);
    // Read only after all controls exist, since each value is put straight into its control.
    const Optionenwahl wahl = OptionenZeigen(einst_);
    vollbild_->setChecked(wahl.Vollbild);
    statuszeile_->setChecked(wahl.Statuszeile);
    schwarzWeiss_->setChecked(wahl.SchwarzWeiss);
    zeigeDatum_->setChecked(wahl.ZeigeDatum);
    (wahl.RungeKutta ? rungeKutta_ : euler_)->setChecked(true);
    dezimalstellen_->setText(QString::fromStdString(wahl.Dezimalstellen));
}

// Fills all six values before the takeover, because a fresh Optionenwahl knows nothing of the
// current settings and a forgotten field would reach them with its initial value.
void OptionenDialog::accept() {
    Optionenwahl wahl;
    wahl.Vollbild = vollbild_->isChecked();
    wahl.Statuszeile = statuszeile_->isChecked();
    wahl.SchwarzWeiss = schwarzWeiss_->isChecked();
    wahl.ZeigeDatum = zeigeDatum_->isChecked();
    wahl.RungeKutta = rungeKutta_->isChecked();
    wahl.Dezimalstellen = dezimalstellen_->text().toStdString();
    UebernimmOptionen(wahl, einst_);
    Vorlagendialog::accept();
}
