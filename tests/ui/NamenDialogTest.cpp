// Der Dialog mit seinen Steuerelementen, Nummern und Lagen, OK und Abbrechen.
// Läuft auch unter Xvfb (Bild des Dialogs im echten Fenstersystem).

#include "Rahmenhilfe.h"

#include "editor/Modellbearbeitung.h"
#include "editor/ui/NamenDialog.h"
#include "model/Modell.h"
#include "platform/ui/Dialogeinheiten.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class NamenDialogTest : public QObject {
    Q_OBJECT
private slots:
    void Dialogmass();
    void ElementeUndLagen();
    void OkNimmtDenNamenUndTraegtIhnWeiter();
    void FehlerLassenDenDialogOffen_data();
    void FehlerLassenDenDialogOffen();
    void AbbrechenAendertNichts();

private:
    // A small model in which Z depends on A, so a rename of A can be checked in Z's formula. The
    // order of members matters: bearbeitung is built from modell.Objekte and meldung, so both must
    // be declared before it.
    struct Probe {
        Probe() {
            a = bearbeitung.SetzeWert({100, 100}, "A");
            z = bearbeitung.SetzeWert({300, 100}, "Z");
            bearbeitung.VerbindePfeil(*a, *z);
            z->Gleichung = "A*2";
            // Set by hand so that the rename test can show that Z stays defined when its formula
            // text changes.
            z->Definiert = true;
        }
        Modell modell;
        AufzeichnendeMeldung meldung;
        Modellbearbeitung bearbeitung{modell.Objekte, meldung};
        WertObjekt* a = nullptr;
        WertObjekt* z = nullptr;
    };
    // Element numbers used here are 100 for the input field, 1 for OK and 2 for Abbrechen.
    // qobject_cast gives null if the element has another type.
    static QLineEdit* Feld(NamenDialog& d) { return qobject_cast<QLineEdit*>(d.Element(100)); }
    static void Druecke(NamenDialog& d, int id) {
        QTest::mouseClick(qobject_cast<QAbstractButton*>(d.Element(id)), Qt::LeftButton);
    }
};

// "Helv" 8 als Liberation Sans 11 Pixel: mittlere Breite 333 / 52 Pixel, Höhe 10 + 2.
void NamenDialogTest::Dialogmass() {
    // The leading :: is needed because the test method of the same name hides the type inside this
    // class.
    const ::Dialogmass mass;
    QCOMPARE(::Dialogmass::Dialogschrift().family(), QStringLiteral("Liberation Sans"));
    // 333 / 52 is about 6.4 and becomes 6; the height is 10 + 2 = 12.
    QCOMPARE(mass.BasisX(), 6);
    QCOMPARE(mass.BasisY(), 12);
    // Horizontal units are a quarter of BasisX, vertical ones an eighth of BasisY: 7*6/4 = 10.5
    // gives 11, 25*12/8 = 37.5 gives 38, 156*6/4 = 234, 13*12/8 = 19.5 gives 20.
    QCOMPARE(mass.Rechteck(7, 25, 156, 13), QRect(11, 38, 234, 20));
    QCOMPARE(mass.X(-3), -5); // Hälften von der Null weg
}

void NamenDialogTest::ElementeUndLagen() {
    Probe p;
    NamenDialog d(*p.a, p.bearbeitung, p.meldung);
    d.show();
    QCOMPARE(d.objectName(), QStringLiteral("NamenDialog"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Objektname"));
    const ::Dialogmass& m = d.Mass();
    // Sizes are compared through the dialog's own measure, here 360 by 81 pixels at base 6 and 12.
    QCOMPARE(d.size(), m.Groesse(240, 54));
    QCOMPARE(Feld(d)->geometry(), m.Rechteck(7, 25, 156, 13));
    QCOMPARE(Feld(d)->text(), QStringLiteral("A"));
    QCOMPARE(Feld(d)->maxLength(), 29);
    // focusWidget of the dialog names the chosen child even when the window itself is not active.
    QCOMPARE(d.focusWidget(), Feld(d));
    auto* ok = qobject_cast<QPushButton*>(d.Element(1));
    auto* abbrechen = qobject_cast<QPushButton*>(d.Element(2));
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());
    QCOMPARE(ok->geometry(), m.Rechteck(174, 8, 59, 14));
    QCOMPARE(abbrechen->text(), QStringLiteral("Abbrechen"));
    QCOMPARE(abbrechen->geometry(), m.Rechteck(174, 30, 59, 14));
    const auto beschriftungen = d.findChildren<QLabel*>();
    QCOMPARE(beschriftungen.size(), 1);
    QCOMPARE(beschriftungen[0]->text(), QStringLiteral("Namen eingeben:"));
    QCOMPARE(beschriftungen[0]->geometry(), m.Rechteck(8, 8, 59, 10));
    LegeBildAb(d, QStringLiteral("namendialog"));
}

void NamenDialogTest::OkNimmtDenNamenUndTraegtIhnWeiter() {
    Probe p;
    NamenDialog d(*p.a, p.bearbeitung, p.meldung);
    d.show();
    // Selecting the old name makes the typed text replace it instead of being added to "A".
    Feld(d)->selectAll();
    QTest::keyClicks(Feld(d), QStringLiteral("Ölpreis"));
    QTest::keyClick(Feld(d), Qt::Key_Return); // Eingabetaste = OK
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(!d.isVisible());
    // The model keeps names in a single-byte character set, so Ö is the one byte D6. The escape
    // ends before the l, which is no hex digit.
    QCOMPARE(p.a->Name, std::string("\xd6lpreis"));
    QCOMPARE(p.z->Gleichung, std::string("\xd6lpreis*2"));
    QVERIFY(p.z->Definiert);
    QVERIFY(p.meldung.Eintraege.empty());
}

void NamenDialogTest::FehlerLassenDenDialogOffen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("meldung");
    // The recorded message still contains the raw \n\r, because it is taken before a real box
    // turns it into a line break.
    const QString fehlerhaft = QStringLiteral(
        "Fehlerhafter Name! Namen dürfen nur Buchstaben und Ziffern enthalten,\n\rkeine "
        "Sonderzeichen und Leerzeichen.");
    QTest::addRow("Ziffer vorn") << "2x" << fehlerhaft;
    QTest::addRow("Leerzeichen") << "a b" << fehlerhaft;
    QTest::addRow("leer") << "" << fehlerhaft;
    // A letter that the model's character set lacks is reported like any other forbidden
    // character.
    QTest::addRow("nicht im Zeichensatz") << "Ω" << fehlerhaft;
    // Well formed, but already the name of the second object in Probe, so the other message is
    // due.
    QTest::addRow("vergeben") << "Z"
                              << "Der Name ist bereits vergeben!";
}

void NamenDialogTest::FehlerLassenDenDialogOffen() {
    QFETCH(QString, name);
    QFETCH(QString, meldung);
    Probe p;
    NamenDialog d(*p.a, p.bearbeitung, p.meldung);
    d.show();
    Feld(d)->setText(name);
    Druecke(d, 1);
    QVERIFY(d.isVisible());
    // Exactly one message: a failed check must not be followed by a second report.
    QCOMPARE(p.meldung.Eintraege.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(p.meldung.Eintraege[0].Text), meldung);
    QCOMPARE(p.meldung.Eintraege[0].Titel, std::string("Eingabe"));
    QCOMPARE(p.meldung.Eintraege[0].Symbol, MeldungSymbol::Stopp);
    QCOMPARE(Feld(d)->text(), name); // die Eingabe bleibt stehen
    QCOMPARE(p.a->Name, std::string("A"));
}

void NamenDialogTest::AbbrechenAendertNichts() {
    Probe p;
    NamenDialog d(*p.a, p.bearbeitung, p.meldung);
    d.show();
    // "Neu" would be an acceptable name, so the unchanged model is due to Abbrechen and not to a
    // failed check.
    Feld(d)->setText(QStringLiteral("Neu"));
    Druecke(d, 2);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(p.a->Name, std::string("A"));
    QCOMPARE(p.z->Gleichung, std::string("A*2"));
}

QTEST_MAIN(NamenDialogTest)
#include "NamenDialogTest.moc"
