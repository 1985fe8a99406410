/*
 * Builds the form for the numerics parameters and hands the typed texts to UebernimmNumerik when
 * OK is pressed. The constructor fills the widgets once from the NumerikParameter reference, so
 * later changes to that object do not show in an open dialog. accept() reads the fields back as
 * raw text and leaves all checking to UebernimmNumerik. The dialog closes with success after
 * NumerikFehler::Keiner; any other result shows a message and leaves the typed texts in place.
 * Both referenced objects must outlive the dialog.
 */
#include "simulation/ui/NumerikDialog.h"

#include "model/NumerikParameter.h"
#include "model/Reell.h"
#include "platform/Meldung.h"
#include "platform/ui/Elementnummer.h"
#include "simulation/Numerikpruefung.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The two times are formatted with stellen 1, dt and the storage interval with 2.
QString Text(double wert, int stellen) {
    return QString::fromStdString(ZahlText(wert, 0, stellen));
}

} // namespace

NumerikDialog::NumerikDialog(NumerikParameter& numerik, Meldung& meldung, QWidget* eltern)
    : QDialog(eltern), numerik_(numerik), meldung_(meldung) {
    setObjectName(QStringLiteral("NUMERIKDIALOG"));
    setWindowTitle(QStringLiteral("Numerik"));

    // The numbers given here are the keys Element() searches by, so changing one breaks its
    // callers.
    auto* gruppe = MitNummer(new QGroupBox(QStringLiteral("Rechenverfahren")), 106);
    euler_ = MitNummer(new QRadioButton(QStringLiteral("Euler-Cauchy")), 100);
    rungeKutta_ = MitNummer(new QRadioButton(QStringLiteral("Runge-Kutta")), 101);
    // A layout on gruppe makes both radio buttons its children. Qt treats radio buttons with a
    // common parent as exclusive, so checking one unchecks the other.
    auto* verfahren = new QVBoxLayout(gruppe);
    verfahren->addWidget(euler_);
    verfahren->addWidget(rungeKutta_);

    startzeit_ = MitNummer(new QLineEdit, 102);
    endzeit_ = MitNummer(new QLineEdit, 103);
    dt_ = MitNummer(new QLineEdit, 104);
    intervall_ = MitNummer(new QLineEdit, 105);

    auto* ok = MitNummer(new QPushButton(QStringLiteral("OK")), 1);
    auto* abbrechen = MitNummer(new QPushButton(QStringLiteral("Abbrechen")), 2);
    // Enter in a text field triggers the default button, so accept() can run on half-typed input.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &NumerikDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &NumerikDialog::reject);

    // The layout belongs to the dialog, which thereby becomes parent of the added widgets and
    // deletes them. That is why nothing here is deleted by hand.
    auto* raster = new QGridLayout(this);
    raster->addWidget(gruppe, 0, 0, 1, 2);
    const std::pair<const char*, QLineEdit*> felder[] = {{"Startzeit :", startzeit_},
                                                         {"Endzeit :", endzeit_},
                                                         {"Zeitintervall dt :", dt_},
                                                         {"Speicherintervall :", intervall_}};
    // Row 0 holds the group box. The four fields take rows 1 to 4, which leaves zeile at 5 for the
    // buttons.
    int zeile = 1;
    for (const auto& [beschriftung, feld] : felder) {
        raster->addWidget(new QLabel(QString::fromUtf8(beschriftung)), zeile, 0);
        raster->addWidget(feld, zeile, 1);
        ++zeile;
    }
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);
    raster->addLayout(knoepfe, zeile, 0, 1, 2);

    (numerik.Euler ? euler_ : rungeKutta_)->setChecked(true);
    startzeit_->setText(Text(numerik.Startzeit, 1));
    endzeit_->setText(Text(numerik.Endzeit, 1));
    dt_->setText(Text(numerik.Dt, 2));
    intervall_->setText(Text(numerik.Speicherintervall, 2));
}

QWidget* NumerikDialog::Element(int id) const {
    return ElementMitNummer(*this, id);
}

void NumerikDialog::accept() {
    NumerikEingabe eingabe;
    eingabe.Startzeit = startzeit_->text().toStdString();
    eingabe.Endzeit = endzeit_->text().toStdString();
    eingabe.Dt = dt_->text().toStdString();
    eingabe.Speicherintervall = intervall_->text().toStdString();
    // One button is enough: with an exclusive pair, Euler unchecked means Runge-Kutta.
    eingabe.Euler = euler_->isChecked();
    const NumerikFehler fehler = UebernimmNumerik(eingabe, numerik_);
    if (fehler != NumerikFehler::Keiner) {
        meldung_.Zeige(NumerikMeldung(fehler), NumerikTitel, MeldungSymbol::Ausruf,
                       MeldungKnoepfe::Ok);
        return;
    }
    // The qualified call reaches the base class, which closes the dialog; an unqualified accept()
    // would call itself again.
    QDialog::accept();
}
