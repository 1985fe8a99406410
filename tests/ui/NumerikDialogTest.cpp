/*
 * Checks how the numerics dialog displays a NumerikParameter, validates the input and writes it
 * back only on OK. Each test hands its own parameters and a recording message object to the
 * dialog, and afterwards reads the result from these and from the dialog, which still exists.
 * Elements are addressed by number, and Tippe fills the four input fields in one go. The
 * table-driven test has two outcomes: accepted with values taken over, or one message with the
 * dialog still open and the parameters untouched.
 */
#include "Rahmenhilfe.h"

#include "model/NumerikParameter.h"
#include "simulation/ui/NumerikDialog.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

namespace {

QLineEdit* Feld(NumerikDialog& d, int id) {
    return qobject_cast<QLineEdit*>(d.Element(id));
}

// The arguments are start time, end time, dt and storage interval, for fields 102 to 105. setText
// replaces the whole content and also lets non-numeric text through, which the tests need.
void Tippe(NumerikDialog& d, const QString& s, const QString& e, const QString& dt,
           const QString& i) {
    Feld(d, 102)->setText(s);
    Feld(d, 103)->setText(e);
    Feld(d, 104)->setText(dt);
    Feld(d, 105)->setText(i);
}

} // namespace

class NumerikDialogTest : public QObject {
    Q_OBJECT
private slots:
    void ElementeUndAnfangswerte();
    void Pruefungen_data();
    void Pruefungen();
    void AbbrechenAendertNichts();
};

void NumerikDialogTest::ElementeUndAnfangswerte() {
    NumerikParameter n(0.0, 100.0, 1.0, 1.0, false);
    // -2.25 and 0.125 can be represented exactly in binary, so both are true halves when rounded:
    // to -2.3 with one decimal and to 0.13 with two.
    n.Startzeit = -2.25;
    n.Dt = 0.125;
    AufzeichnendeMeldung m;
    NumerikDialog d(n, m);
    QCOMPARE(d.objectName(), QStringLiteral("NUMERIKDIALOG"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Numerik"));
    QCOMPARE(qobject_cast<QAbstractButton*>(d.Element(1))->text(), QStringLiteral("OK"));
    QCOMPARE(qobject_cast<QAbstractButton*>(d.Element(2))->text(), QStringLiteral("Abbrechen"));
    auto* euler = qobject_cast<QRadioButton*>(d.Element(100));
    auto* rk = qobject_cast<QRadioButton*>(d.Element(101));
    QCOMPARE(euler->text(), QStringLiteral("Euler-Cauchy"));
    QCOMPARE(rk->text(), QStringLiteral("Runge-Kutta"));
    QVERIFY(!euler->isChecked());
    QVERIFY(rk->isChecked());
    QCOMPARE(qobject_cast<QGroupBox*>(d.Element(106))->title(), QStringLiteral("Rechenverfahren"));
    QCOMPARE(Feld(d, 102)->text(), QStringLiteral("-2.3")); // eine Stelle, Hälfte weg von 0
    QCOMPARE(Feld(d, 103)->text(), QStringLiteral("100.0"));
    QCOMPARE(Feld(d, 104)->text(), QStringLiteral("0.13"));
    QCOMPARE(Feld(d, 105)->text(), QStringLiteral("1.00"));
    QStringList beschriftungen;
    // findChildren returns direct children in order of creation, so this comparison also fixes the
    // order of the labels.
    for (QLabel* l : d.findChildren<QLabel*>()) beschriftungen << l->text();
    QCOMPARE(
        beschriftungen,
        (QStringList{"Startzeit :", "Endzeit :", "Zeitintervall dt :", "Speicherintervall :"}));
    LegeBildAb(d, QStringLiteral("numerikdialog"));
    // A second dialog on the same parameters checks the other position of the radio buttons.
    n.Euler = true;
    NumerikDialog d2(n, m);
    QVERIFY(qobject_cast<QRadioButton*>(d2.Element(100))->isChecked());
}

void NumerikDialogTest::Pruefungen_data() {
    QTest::addColumn<QStringList>("eingabe");
    QTest::addColumn<QString>("meldung");
    // The expected storage interval after OK. Rejected rows carry -1.0, which the test does not
    // look at.
    QTest::addColumn<double>("intervall");
    const QString zulaessig = QStringLiteral("Die gewählten Parameter sind nicht zulässig!\r ");
    // A comma is accepted as decimal separator, so "0,5" counts as 0.5.
    QTest::addRow("Komma") << QStringList{"0", "10", "0,5", "1"} << "" << 1.0;
    QTest::addRow("dt zu groß") << QStringList{"0", "10", "6", "1"}
                                << zulaessig + "Verkeinern Sie dt oder wählen Sie ein anderes "
                                               "Zeitintervall."
                                << -1.0;
    // No error: a storage interval below dt is raised to dt, here from 0.5 to 1.0.
    QTest::addRow("Intervall unter dt") << QStringList{"0", "10", "1", "0.5"} << "" << 1.0;
    // The limit itself is allowed: (5000 - 0) / 1 gives 5000 intervals. The next row has one more
    // and is rejected.
    QTest::addRow("5000 Intervalle") << QStringList{"0", "5000", "0.1", "1"} << "" << 1.0;
    QTest::addRow("5001 Intervalle") << QStringList{"0", "5001", "0.1", "1"}
                                     << zulaessig + "Intervall ist zu klein gewählt." << -1.0;
    QTest::addRow("dt 0") << QStringList{"0", "10", "0", "1"}
                          << zulaessig + "dt und Intervall müssen größer als 0 sein." << -1.0;
    QTest::addRow("keine Zahl") << QStringList{"0", "zehn", "1", "1"} << "Fehlerhafte Zahleingabe !"
                                << -1.0;
}

void NumerikDialogTest::Pruefungen() {
    QFETCH(QStringList, eingabe);
    QFETCH(QString, meldung);
    QFETCH(double, intervall);
    // The starting values differ from what an accepted row writes: interval 2.0 against 1.0, and
    // Euler false against the button chosen below. This makes a missing transfer visible.
    NumerikParameter n(0.0, 100.0, 1.0, 2.0, false);
    AufzeichnendeMeldung m;
    NumerikDialog d(n, m);
    d.show();
    Tippe(d, eingabe[0], eingabe[1], eingabe[2], eingabe[3]);
    qobject_cast<QRadioButton*>(d.Element(100))->setChecked(true);
    QTest::mouseClick(qobject_cast<QAbstractButton*>(d.Element(1)), Qt::LeftButton);
    // An empty message text marks the rows that must be accepted.
    if (meldung.isEmpty()) {
        QVERIFY(m.Eintraege.empty());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(n.Euler);
        QCOMPARE(n.Speicherintervall, intervall);
        QCOMPARE(n.Endzeit, eingabe[1].toDouble());
        QCOMPARE(n.Dt, eingabe[2].replace(',', '.').toDouble());
    } else {
        QCOMPARE(m.Eintraege.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(m.Eintraege[0].Text), meldung);
        QCOMPARE(m.Eintraege[0].Titel, std::string("Numerik"));
        QCOMPARE(m.Eintraege[0].Symbol, MeldungSymbol::Ausruf);
        QVERIFY(d.isVisible());
        // Nichts wurde übernommen.
        QVERIFY(!n.Euler);
        QCOMPARE(n.Endzeit, 100.0);
        QCOMPARE(n.Speicherintervall, 2.0);
    }
}

void NumerikDialogTest::AbbrechenAendertNichts() {
    NumerikParameter n(0.0, 100.0, 1.0, 2.0, false);
    AufzeichnendeMeldung m;
    NumerikDialog d(n, m);
    d.show();
    // "x" and "y" are no numbers. That no message appears shows that Abbrechen closes without
    // checking the input.
    Tippe(d, "1", "2", "x", "y");
    QTest::mouseClick(qobject_cast<QAbstractButton*>(d.Element(2)), Qt::LeftButton);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QVERIFY(m.Eintraege.empty());
    QCOMPARE(n.Startzeit, 0.0);
    QCOMPARE(n.Dt, 1.0);
}

QTEST_MAIN(NumerikDialogTest)
#include "NumerikDialogTest.moc"
