// Der Dialog mit seinen Steuerelementen, Nummern und Lagen, OK und Abbrechen.
// Läuft auch unter Xvfb (Bild des Dialogs im echten Fenstersystem).

#include "Rahmenhilfe.h"

#include "editor/Modellbearbeitung.h"
#include "editor/Tastenfeld.h"
#include "editor/ui/Gleichungsfeld.h"
#include "editor/ui/ZustandDialog.h"
#include "model/Modell.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Checks a ZustandDialog on a model that holds a single state, using the key pad, the Return key
// and the two closing buttons. Each test sets up a fresh Probe, changes the state where needed
// before the dialog reads it, and then compares the dialog, the state and the recorded messages.
// Unlike an auxiliary, the state here has no inputs, so the start value is judged by its syntax
// alone. A failed OK keeps the dialog open, and its effect on Definiert outlasts a later cancel.
class ZustandDialogTest : public QObject {
    Q_OBJECT
private slots:
    void ElementeUndLagen();
    // Within the class this slot hides the global table of the same name, which is why the loop
    // over the keys has to write ::Tastenfeld.
    void Tastenfeld();
    void OkUebernimmtNameUndStartwert();
    void FehlerLassenDenDialogOffen();
    void TextfeldFasstHoechstens255Zeichen();
    void AbbrechenAendertNichts();

private:
    struct Probe {
        Probe() : sprache(meldung) {
            sprache.LerneFunktionen();
            z = bearbeitung.SetzeZustand({100, 100}, "namenslos_1");
        }
        // modell and meldung must be declared before bearbeitung and sprache, whose construction
        // uses them.
        Modell modell;
        AufzeichnendeMeldung meldung;
        Modellbearbeitung bearbeitung{modell.Objekte, meldung};
        Uebersetzer sprache;
        ZustandObjekt* z = nullptr;
    };
    static QLineEdit* Name(ZustandDialog& d) { return qobject_cast<QLineEdit*>(d.Element(100)); }
    static Gleichungsfeld* Text(ZustandDialog& d) {
        return qobject_cast<Gleichungsfeld*>(d.Element(101));
    }
    // Lagen der schlichten Rahmen (keine Beschriftungen, Felder oder Listen).
    static QList<QRect> Rahmen(QWidget& d) {
        QList<QRect> lagen;
        // Labels and text fields derive from QFrame too and are found by this search. Comparing
        // the exact class name keeps the plain frames and drops the derived classes.
        for (QFrame* f : d.findChildren<QFrame*>())
            if (QByteArray(f->metaObject()->className()) == "QFrame") lagen << f->geometry();
        return lagen;
    }
    static void Druecke(ZustandDialog& d, int id) {
        QTest::mouseClick(qobject_cast<QAbstractButton*>(d.Element(id)), Qt::LeftButton);
    }
};

void ZustandDialogTest::ElementeUndLagen() {
    Probe p;
    p.z->Gleichung = "100";
    ZustandDialog d(*p.z, p.bearbeitung, p.sprache, p.meldung);
    d.show();
    QCOMPARE(d.objectName(), QStringLiteral("ZustandDialog"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Zustand"));
    const Dialogmass& m = d.Mass();
    QCOMPARE(d.size(), m.Groesse(252, 140));
    QCOMPARE(Name(d)->geometry(), m.Rechteck(5, 23, 154, 13));
    QCOMPARE(Name(d)->text(), QStringLiteral("namenslos_1"));
    QCOMPARE(Text(d)->geometry(), m.Rechteck(5, 57, 154, 13));
    QCOMPARE(Text(d)->toPlainText(), QStringLiteral("100"));
    QCOMPARE(d.Element(1)->geometry(), m.Rechteck(183, 100, 59, 14));
    QCOMPARE(d.Element(2)->geometry(), m.Rechteck(183, 120, 59, 14));
    // The default button is the one a QDialog presses on Return, so this property belongs to the
    // OK behaviour and not just to the looks.
    QVERIFY(qobject_cast<QPushButton*>(d.Element(1))->isDefault());
    QStringList beschriftungen;
    for (QLabel* l : d.findChildren<QLabel*>()) beschriftungen << l->text();
    QCOMPARE(beschriftungen, (QStringList{"Name :", "Startwert  ="}));
    // Das Tastenfeld liegt 77 Einheiten weiter rechts als im Wertdialog.
    for (const Taste& t : ::Tastenfeld) {
        auto* knopf = qobject_cast<QAbstractButton*>(d.Element(t.Id));
        QVERIFY2(knopf != nullptr, t.Beschriftung);
        QCOMPARE(knopf->text(), QString::fromLatin1(t.Beschriftung));
        QCOMPARE(knopf->geometry(), m.Rechteck(t.X + 77, t.Y, t.Breite, t.Hoehe));
    }
    // Comparing the whole list also demands that there is exactly one plain frame.
    QCOMPARE(Rahmen(d), (QList<QRect>{m.Rechteck(178, 4, 69, 88)})); // um das Tastenfeld
    LegeBildAb(d, QStringLiteral("zustanddialog"));
}

// "CE", dann 1, E, 3: 1E3; der Fokus bleibt im Textfeld.
void ZustandDialogTest::Tastenfeld() {
    Probe p;
    // An old text is needed to show that key 521 empties the field; otherwise "alt" would turn up
    // in the result.
    p.z->Gleichung = "alt";
    ZustandDialog d(*p.z, p.bearbeitung, p.sprache, p.meldung);
    d.show();
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    for (int id : {521, 501, 510, 503}) Druecke(d, id);
    QCOMPARE(Text(d)->toPlainText(), QStringLiteral("1E3"));
    QVERIFY(Text(d)->hasFocus());
    // The end position is exclusive, so (1, 2) covers one character. Key 516 replaces the marked
    // text instead of inserting beside it: 1E3 becomes 1+3.
    Text(d)->Markiere(1, 2); // "E" markiert
    Druecke(d, 516);
    QCOMPARE(Text(d)->toPlainText(), QStringLiteral("1+3"));
}

void ZustandDialogTest::OkUebernimmtNameUndStartwert() {
    Probe p;
    ZustandDialog d(*p.z, p.bearbeitung, p.sprache, p.meldung);
    d.show();
    Name(d)->setText(QStringLiteral("Räuber"));
    Text(d)->setPlainText(QStringLiteral("20"));
    QTest::keyClick(Text(d), Qt::Key_Return); // die Eingabetaste im Textfeld ist OK
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // The model keeps names in a single-byte character set, so ä is the one byte E4 and not a
    // UTF-8 pair. The escape ends before the u, which is no hex digit.
    QCOMPARE(p.z->Name, std::string("R\xe4uber"));
    QCOMPARE(p.z->Gleichung, std::string("20"));
    QVERIFY(p.z->Definiert);
    QVERIFY(p.meldung.Eintraege.empty());
}

void ZustandDialogTest::FehlerLassenDenDialogOffen() {
    Probe p;
    // Starting from a defined state shows that a failed OK takes the flag away, and that
    // cancelling afterwards does not restore it.
    p.z->Definiert = true;
    ZustandDialog d(*p.z, p.bearbeitung, p.sprache, p.meldung);
    d.show();
    Text(d)->setPlainText(QStringLiteral("3+"));
    // Puts an empty marking at the start. The WertDialog would move it to the faulty symbol; here
    // position 0 has to survive the message.
    Text(d)->Markiere(0, 0);
    Druecke(d, 1);
    QVERIFY(d.isVisible());
    QCOMPARE(p.meldung.Eintraege.size(), std::size_t{1});
    QCOMPARE(p.meldung.Eintraege[0].Text, std::string("Arithmetischer Ausdruck erwartet!"));
    QCOMPARE(p.meldung.Eintraege[0].Titel, std::string("Scanner-Fehler"));
    QCOMPARE(Text(d)->textCursor().position(), 0); // die Markierung bleibt
    QVERIFY(!p.z->Definiert);
    // Abbrechen danach lässt den Zustand undefiniert.
    Druecke(d, 2);
    QVERIFY(!p.z->Definiert);
}

void ZustandDialogTest::TextfeldFasstHoechstens255Zeichen() {
    Probe p;
    ZustandDialog d(*p.z, p.bearbeitung, p.sprache, p.meldung);
    d.show();
    Text(d)->setPlainText(QString(300, QLatin1Char('1')));
    QCOMPARE(Text(d)->toPlainText().size(), 255);
    // The euro sign survives although Latin-1 lacks it, so the accepted set is larger than
    // Latin-1; the check mark falls outside it.
    Text(d)->setPlainText(QStringLiteral("1+ä€✓"));
    QCOMPARE(Text(d)->toPlainText(), QStringLiteral("1+ä€?")); // was das Modell nicht fasst: "?"
}

void ZustandDialogTest::AbbrechenAendertNichts() {
    Probe p;
    ZustandDialog d(*p.z, p.bearbeitung, p.sprache, p.meldung);
    d.show();
    Name(d)->setText(QStringLiteral("Neu"));
    Text(d)->setPlainText(QStringLiteral("5"));
    Druecke(d, 2);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(p.z->Name, std::string("namenslos_1"));
    // Probe sets no equation, so the untouched state still has an empty one after the cancel.
    QCOMPARE(p.z->Gleichung, std::string());
    QVERIFY(!p.z->Definiert);
}

QTEST_MAIN(ZustandDialogTest)
#include "ZustandDialogTest.moc"
