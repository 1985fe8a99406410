// Der Dialog mit seinen Steuerelementen, Nummern und Lagen, OK und Abbrechen.
// Läuft auch unter Xvfb (Bild des Dialogs im echten Fenstersystem).

#include "Rahmenhilfe.h"

#include "editor/Modellbearbeitung.h"
#include "editor/Tastenfeld.h"
#include "editor/ui/Gleichungsfeld.h"
#include "editor/ui/WertDialog.h"
#include "model/Modell.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

// Opens a WertDialog on objects of a small model and works it through clicks, keys and text. Each
// test builds its own Probe, so none sees the model, messages or language state left by another.
// Controls are fetched by number through Element() and cast by the static helpers. Results are
// read back from the dialog's result(), the model objects and the recorded messages. A recurring
// check is that the inputs bound to the language when the dialog is built are gone once it has
// closed.
class WertDialogTest : public QObject {
    Q_OBJECT
private slots:
    void ElementeUndLagen();
    void ListenFuegenEin();
    void Tabellenknoepfe_data();
    void Tabellenknoepfe();
    void OkUebernimmtUndBindetAb();
    void UebersetzungsfehlerMarkiertDenText();
    void EingaengeMuessenVerwendetWerden();
    void AbbrechenAendertNichts();

private:
    // Quelle X (Hilfsgröße) und Y (Zustand) speisen die Hilfsgröße Z, die W speist.
    struct Probe {
        // The arrows give Z the two inputs X and Y, W the single input Z, and X none; the tests on
        // input counts rest on that. Definiert is set for W but not for Z, so a test that needs Z
        // defined has to set it itself.
        Probe() : sprache(meldung) {
            sprache.LerneFunktionen();
            x = bearbeitung.SetzeWert({100, 100}, "X");
            y = bearbeitung.SetzeZustand({100, 300}, "Y");
            z = bearbeitung.SetzeWert({300, 200}, "Z");
            w = bearbeitung.SetzeWert({500, 200}, "W");
            bearbeitung.VerbindePfeil(*x, *z);
            bearbeitung.VerbindePfeil(*y, *z);
            bearbeitung.VerbindePfeil(*z, *w);
            z->Gleichung = "X+Y";
            w->Gleichung = "Z*2";
            w->Definiert = true;
        }
        // Declaration order counts here: bearbeitung is built from modell.Objekte and meldung, and
        // sprache from meldung, so both must stand above their users. Destruction then runs the
        // other way round.
        Modell modell;
        AufzeichnendeMeldung meldung;
        Modellbearbeitung bearbeitung{modell.Objekte, meldung};
        Uebersetzer sprache;
        WertObjekt *x = nullptr, *z = nullptr, *w = nullptr;
        ZustandObjekt* y = nullptr;
    };
    static QLineEdit* Name(WertDialog& d) { return qobject_cast<QLineEdit*>(d.Element(100)); }
    static Gleichungsfeld* Text(WertDialog& d) {
        return qobject_cast<Gleichungsfeld*>(d.Element(101));
    }
    static QListWidget* Liste(WertDialog& d, int id) {
        return qobject_cast<QListWidget*>(d.Element(id));
    }
    static QStringList Eintraege(QListWidget* l) {
        QStringList t;
        for (int i = 0; i < l->count(); ++i) t << l->item(i)->text();
        return t;
    }
    // The id must belong to a button, because the result of the cast goes to mouseClick unchecked.
    static void Druecke(WertDialog& d, int id) {
        QTest::mouseClick(qobject_cast<QAbstractButton*>(d.Element(id)), Qt::LeftButton);
    }
};

void WertDialogTest::ElementeUndLagen() {
    Probe p;
    WertDialog d(*p.z, p.bearbeitung, p.sprache, p.meldung);
    d.show();
    QCOMPARE(d.objectName(), QStringLiteral("WertDialog"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Objektdialog"));
    const Dialogmass& m = d.Mass();
    QCOMPARE(d.size(), m.Groesse(252, 178));
    // Expected positions are written in dialog units and converted by the dialog's own Mass, so no
    // pixel values are fixed here. The text column stays empty for the lists and fields, since the
    // loop compares captions for buttons alone.
    const struct {
        int Id;
        QRect Lage;
        QString Text;
    } elemente[] = {
        {401, m.Rechteck(6, 12, 89, 79), {}},
        {402, m.Rechteck(177, 12, 64, 79), {}},
        {100, m.Rechteck(7, 105, 167, 12), {}},
        {101, m.Rechteck(7, 130, 167, 46), {}},
        {1, m.Rechteck(183, 141, 65, 14), "OK"},
        {2, m.Rechteck(183, 158, 65, 15), "Abbrechen"},
        {102, m.Rechteck(183, 100, 65, 14), " Tabellenfkt. bearb."},
        {103, m.Rechteck(183, 117, 65, 12), "Tabelle laden"},
    };
    for (const auto& e : elemente) {
        QWidget* w = d.Element(e.Id);
        QVERIFY2(w != nullptr, qPrintable(QString::number(e.Id)));
        QCOMPARE(w->geometry(), e.Lage);
        if (auto* knopf = qobject_cast<QAbstractButton*>(w)) QCOMPARE(knopf->text(), e.Text);
    }
    for (const Taste& t : ::Tastenfeld)
        QCOMPARE(d.Element(t.Id)->geometry(), m.Rechteck(t.X, t.Y, t.Breite, t.Hoehe));
    QStringList beschriftungen;
    // Comparing the whole list also fixes the number and order of the labels, so an added label
    // has to be entered here.
    for (QLabel* l : d.findChildren<QLabel*>()) beschriftungen << l->text();
    QCOMPARE(beschriftungen, (QStringList{"Eingänge:", "Funktionen:", "Name :", " ="}));
    QCOMPARE(Name(d)->text(), QStringLiteral("Z"));
    QCOMPARE(Text(d)->toPlainText(), QStringLiteral("X+Y"));
    // Zustände zuerst; die Funktionen sortiert wie im alten Listenfeld.
    QCOMPARE(Eintraege(Liste(d, 401)), (QStringList{"Y", "X"}));
    QCOMPARE(Eintraege(Liste(d, 402)),
             (QStringList{"abs",     "AlterWert", "arctan", "cos",   "div",     "e",
                          "exp",     "Impuls",    "int",    "ln",    "mod",     "pi",
                          "Quadrat", "Rampe",     "sign",   "sin",   "Tabelle", "tan",
                          "Wenn",    "Wurzel",    "Zeit",   "Zufall"}));
    LegeBildAb(d, QStringLiteral("wertdialog"));
}

void WertDialogTest::ListenFuegenEin() {
    Probe p;
    // Starting from an empty equation makes the final text consist of the inserted parts alone.
    p.z->Gleichung.clear();
    WertDialog d(*p.z, p.bearbeitung, p.sprache, p.meldung);
    d.show();
    // hasFocus() is true only in the active window, so the focus check at the end needs the dialog
    // activated first.
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    Text(d)->setFocus();
    // Traced result: the function entry gives sin, then come key 511, row 1 (X), key 514, row 0
    // (Y) and key 512, which together read sin(X*Y). X sits in row 1 because states are listed
    // before auxiliaries.
    Liste(d, 402)->setCurrentRow(int(Eintraege(Liste(d, 402)).indexOf("sin")));
    Druecke(d, 511);
    Liste(d, 401)->setCurrentRow(1);
    Druecke(d, 514);
    Liste(d, 401)->setCurrentRow(0);
    Druecke(d, 512);
    QCOMPARE(Text(d)->toPlainText(), QStringLiteral("sin(X*Y)"));
    QVERIFY(Text(d)->hasFocus());
}

void WertDialogTest::Tabellenknoepfe_data() {
    QTest::addColumn<int>("objekt");
    QTest::addColumn<bool>("sichtbar");
    // The number in column objekt is an index into the array objekte of the test: 0 is Z, 1 is W,
    // 2 is X and 3 the flow. Both lists have to keep the same order.
    QTest::addRow("Hilfsgröße mit zwei Eingängen") << 0 << false;
    QTest::addRow("Hilfsgröße mit einem Eingang") << 1 << true;
    QTest::addRow("Hilfsgröße ohne Eingang") << 2 << true;
    QTest::addRow("Fluss") << 3 << false;
}

void WertDialogTest::Tabellenknoepfe() {
    QFETCH(int, objekt);
    QFETCH(bool, sichtbar);
    Probe p;
    // The flow is created in every row, though only index 3 uses it, so that the array can be
    // filled the same way each time.
    SimuObjekt* fluss = p.bearbeitung.VerbindeFluss(p.y, {}, nullptr, {300, 400}, "F");
    SimuObjekt* objekte[] = {p.z, p.w, p.x, fluss};
    WertDialog d(*objekte[objekt], p.bearbeitung, p.sprache, p.meldung);
    d.show();
    // isVisible() is false for children of a hidden dialog, so show() has to come before these
    // checks.
    QCOMPARE(d.Element(102)->isVisible(), sichtbar);
    QCOMPARE(d.Element(103)->isVisible(), sichtbar);
    if (!sichtbar) return;
    // Der Knopf schließt den Dialog, ohne anzunehmen; die Wege liegen beim Aufrufer.
    Druecke(d, 103);
    QCOMPARE(d.result(), int(WertDialog::TabelleLaden));
    QVERIFY(!d.isVisible());
    // The dialog object still exists at this point, so the variables must have been released on
    // closing and not in the destructor.
    QVERIFY(p.sprache.Modellvariablen().Leer());
}

void WertDialogTest::OkUebernimmtUndBindetAb() {
    Probe p;
    WertDialog d(*p.z, p.bearbeitung, p.sprache, p.meldung);
    // Z has two inputs, and both are bound before show(): the constructor does it.
    QCOMPARE(p.sprache.Modellvariablen().Anzahl(), std::size_t{2});
    d.show();
    Name(d)->setText(QStringLiteral("Summe"));
    Text(d)->setPlainText(QStringLiteral("X + Y*2"));
    Druecke(d, 1);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(p.z->Name, std::string("Summe"));
    QCOMPARE(p.z->Gleichung, std::string("X + Y*2"));
    QVERIFY(p.z->Definiert);
    // Renaming reaches the objects that use the name: Z*2 in W becomes Summe*2. The equation of Z
    // itself is taken over as typed, spaces included.
    QCOMPARE(p.w->Gleichung, std::string("Summe*2"));
    QVERIFY(p.sprache.Modellvariablen().Leer());
}

// "3+": Meldung, Fokus ins Textfeld, markiert ab dem fehlerhaften Symbol bis Zeichen 99.
void WertDialogTest::UebersetzungsfehlerMarkiertDenText() {
    Probe p;
    WertDialog d(*p.z, p.bearbeitung, p.sprache, p.meldung);
    d.show();
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    // Both inputs occur, so the missing operand is the one thing to report. The closing bracket at
    // index 10 stands where an expression is expected, and as it is the last character, the
    // marking covers just that one.
    Text(d)->setPlainText(QStringLiteral("X+Y+sin(3+)"));
    // Putting the focus elsewhere first makes the later hasFocus() check meaningful: the failed OK
    // has to bring it back to the equation.
    Name(d)->setFocus();
    Druecke(d, 1);
    QVERIFY(d.isVisible());
    QCOMPARE(p.meldung.Eintraege.size(), std::size_t{1});
    QCOMPARE(p.meldung.Eintraege[0].Text, std::string("Arithmetischer Ausdruck erwartet!"));
    QCOMPARE(p.meldung.Eintraege[0].Titel, std::string("Scanner-Fehler"));
    QVERIFY(Text(d)->hasFocus());
    QCOMPARE(Text(d)->textCursor().selectedText(), QStringLiteral(")"));
    QVERIFY(!p.z->Definiert);
    Druecke(d, 2);
    QVERIFY(!p.z->Definiert);
    QVERIFY(p.sprache.Modellvariablen().Leer());
}

void WertDialogTest::EingaengeMuessenVerwendetWerden() {
    Probe p;
    WertDialog d(*p.z, p.bearbeitung, p.sprache, p.meldung);
    d.show();
    // The inputs are called X and Y; written in lower case they do not count as used, so OK
    // refuses and the dialog stays open.
    Text(d)->setPlainText(QStringLiteral("x*y"));
    Druecke(d, 1);
    QVERIFY(d.isVisible());
    QCOMPARE(p.meldung.Eintraege.size(), std::size_t{1});
    QCOMPARE(p.meldung.Eintraege[0].Text, std::string("Es müssen alle Eingänge verwendet werden!"));
    QCOMPARE(p.meldung.Eintraege[0].Titel, std::string("Eingabe"));
    // 300 characters are cut to 239 here, while the field of the ZustandDialog takes 255.
    Text(d)->setPlainText(QString(300, QLatin1Char('1')));
    QCOMPARE(Text(d)->toPlainText().size(), 239);
}

void WertDialogTest::AbbrechenAendertNichts() {
    Probe p;
    // Set beforehand so that the last check can tell an untouched flag from one that was never
    // set.
    p.z->Definiert = true;
    WertDialog d(*p.z, p.bearbeitung, p.sprache, p.meldung);
    d.show();
    Name(d)->setText(QStringLiteral("Neu"));
    // The text uses neither input and would not pass OK; leaving with Escape does not check it and
    // drops the new name as well.
    Text(d)->setPlainText(QStringLiteral("1"));
    QTest::keyClick(&d, Qt::Key_Escape);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(p.z->Name, std::string("Z"));
    QCOMPARE(p.z->Gleichung, std::string("X+Y"));
    QVERIFY(p.z->Definiert);
    QVERIFY(p.sprache.Modellvariablen().Leer());
}

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included below for
// the meta object to be compiled in.
QTEST_MAIN(WertDialogTest)
#include "WertDialogTest.moc"
