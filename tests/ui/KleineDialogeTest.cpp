// Die kleinen Dialoge des Rahmens: Optionen, Info-Box, Modellinformation und
// ihr Platz mitten auf dem Bildschirm. Läuft auch unter Xvfb (Bilder der Dialoge).
#include "Rahmenhilfe.h"

#include "app/Infobox.h"
#include "app/ui/AboutDialog.h"
#include "app/ui/ModellInfoDialog.h"
#include "app/ui/OptionenDialog.h"
#include "app/ui/Ressourcen.h"
#include "platform/ui/Zentriere.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>
#include <QtTest>

namespace {

// Returns the text as set, with any "&". A null pointer or another kind of widget gives an empty
// string, so a missing element fails the comparison with its expected text instead of crashing.
QString TextVon(QWidget* w) {
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    if (auto* k = qobject_cast<QAbstractButton*>(w)) return k->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    return {};
}

// The id must belong to a button or check box, since the cast result is used unchecked.
bool An(Vorlagendialog& d, int id) {
    return qobject_cast<QAbstractButton*>(d.Element(id))->isChecked();
}

// Sends a mouse click through Qt's event handling instead of calling click, so a disabled button
// does not react. On a check box it toggles, so the result depends on the state before.
void Klicke(Vorlagendialog& d, int id) {
    QTest::mouseClick(qobject_cast<QAbstractButton*>(d.Element(id)), Qt::LeftButton);
}

// Element 300 is the text field of ModellInfoDialog; the result is null for a dialog without it.
QPlainTextEdit* Feld(Vorlagendialog& d) {
    return qobject_cast<QPlainTextEdit*>(d.Element(300));
}

// Die äußere Ecke, wie sie die Regel mit den Rändern des gezeigten Fensters verlangt.
QPoint Mittig(QWidget& d) {
    // windowHandle exists only once the window has been created, so call this after show. The
    // margins are known only when the window manager has framed the window, which is why callers
    // compare with QTRY_COMPARE: it evaluates this anew on each attempt.
    return Zentrierlage(d.screen()->geometry(), d.size(), d.windowHandle()->frameMargins())
        .topLeft();
}

// The order matters: Info expects these four in elements 102, 105, 107 and 109.
Infotexte Beispieltexte() {
    return {"Version 1.2.3", "2048 KB", "99 %", "Linux x86_64, X11"};
}

} // namespace

// Dialogs are tested twice over: directly, with values the test owns, and through the menu command
// of a Rahmenprobe, where the modal dialog blocks and WennModal operates it from inside. Elements
// are addressed by their template numbers; 1 is OK and 2 is Abbrechen.
class KleineDialogeTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before all tests, so the resources are there when the first dialog is built.
    void initTestCase() { LadeKelvoraRessourcen(); }
    void Zentrierlage_data();
    void Zentrierlage();
    void OptionenZeigenDieFelder();
    void OptionenOk_data();
    void OptionenOk();
    void OptionenImRahmen();
    void Info();
    void ModellInfoZeilenregeln();
    void ModellInfoAbbrechenUndUnveraendert();
    void ModellInfoImRahmen();
};

// The client area alone is centred across, and the outer frame starts there: (1280 - 400) / 2 =
// 440. Downwards the frame is taken into account: (1024 - 300) / 2 - 13 = 349. The outer size is
// the client plus margins, 408 by 327. In the uneven row the halves are cut off: 361 - 12 = 349.
// The last row adds the screen's own origin: 1280 + 300 = 1580 and 100 + 250 = 350.
void KleineDialogeTest::Zentrierlage_data() {
    QTest::addColumn<QRect>("schirm");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QMargins>("raender");
    QTest::addColumn<QRect>("lage");
    // F = 4, C = 19: oben C + F = 23; (C + 2F) / 2 = 13 (ganzzahlig).
    QTest::addRow("Rahmen und Titel") << QRect(0, 0, 1280, 1024) << QSize(400, 300)
                                      << QMargins(4, 23, 4, 4) << QRect(440, 349, 408, 327);
    QTest::addRow("ungerade") << QRect(0, 0, 1281, 1023) << QSize(401, 300) << QMargins(3, 21, 3, 3)
                              << QRect(440, 349, 407, 324);
    QTest::addRow("zweiter Schirm") << QRect(1280, 100, 800, 600) << QSize(200, 100) << QMargins()
                                    << QRect(1580, 350, 200, 100);
}

void KleineDialogeTest::Zentrierlage() {
    QFETCH(QRect, schirm);
    QFETCH(QSize, client);
    QFETCH(QMargins, raender);
    QFETCH(QRect, lage);
    // The leading colons are needed, because the test method of the same name hides the free
    // function.
    QCOMPARE(::Zentrierlage(schirm, client, raender), lage);
}

void KleineDialogeTest::OptionenZeigenDieFelder() {
    Einstellungen e;
    // Each switch is set opposite to its default, so a dialog that ignored e would be noticed.
    e.Vollbild = true;
    e.Statuszeile = false;
    e.SchwarzWeiss = true;
    e.ZeigeDatum = false;
    e.RungeKutta = false;
    e.Dezimalstellen = -3;
    OptionenDialog d(e);
    QCOMPARE(d.objectName(), QStringLiteral("Optionen"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Optionen"));
    const std::pair<int, const char*> texte[] = {{101, "Beim Starten von Kelvora"},
                                                 {102, "Programmfenster als Vollbild"},
                                                 {105, "Statusleiste anzeigen"},
                                                 {103, "Zeitdiagramm"},
                                                 {104, "Schwarz-Weiß-Darstellung"},
                                                 {111, "Datum und Uhrzeit anzeigen"},
                                                 {106, "Tabellenfenster"},
                                                 {108, "Rechenverfahren"},
                                                 {109, "Euler-Cauchy-Verfahren"},
                                                 {110, "Runge-Kutta-Verfahren"},
                                                 {1, "OK"},
                                                 {2, "Abbrechen"}};
    for (const auto& [id, text] : texte) QCOMPARE(TextVon(d.Element(id)), QString::fromUtf8(text));
    // Found by type and not by number; findChild returns the first match.
    QVERIFY(d.findChild<QLabel*>()->text() == QStringLiteral("Standardanzahl der Dezimalstellen"));
    QVERIFY(An(d, 102));
    QVERIFY(!An(d, 105));
    QVERIFY(An(d, 104));
    QVERIFY(!An(d, 111));
    // RungeKutta alone decides both radio buttons: false marks 109 and leaves 110 empty.
    QVERIFY(An(d, 109));
    QVERIFY(!An(d, 110));
    // The stored value is shown as it is, even a negative one; only accepting the dialog turns an
    // entry into a digit.
    QCOMPARE(TextVon(d.Element(107)), QStringLiteral("-3"));

    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QTRY_COMPARE(d.frameGeometry().topLeft(), Mittig(d));
    // Kein Element ragt aus dem Dialog, keine Beschriftung ist abgeschnitten.
    for (QWidget* w : d.findChildren<QWidget*>()) {
        // geometry is relative to the parent, so only direct children can be compared with the
        // dialog's rectangle. Deeper ones, such as inner parts of a control, are skipped.
        if (w->parentWidget() != &d) continue;
        QVERIFY2(d.rect().contains(w->geometry()), qPrintable(w->objectName()));
        // A size hint wider than the widget would mean a clipped label with the font in use.
        if (auto* k = qobject_cast<QCheckBox*>(w))
            QVERIFY2(k->sizeHint().width() <= k->width(), qPrintable(k->text()));
        if (auto* r = qobject_cast<QRadioButton*>(w))
            QVERIFY2(r->sizeHint().width() <= r->width(), qPrintable(r->text()));
        if (auto* l = qobject_cast<QLabel*>(w))
            QVERIFY2(l->sizeHint().width() <= l->width(), qPrintable(l->text()));
    }
    LegeBildAb(d, QStringLiteral("optionen"));
}

// The first character decides: "12" gives 1, while "-3" begins with no digit and gives 0, just as
// "x" and an empty field do.
void KleineDialogeTest::OptionenOk_data() {
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<int>("dezimalstellen");
    QTest::addRow("zweistellig") << "12" << 1;
    QTest::addRow("keine Ziffer") << "x" << 0;
    QTest::addRow("leer") << "" << 0;
    QTest::addRow("negativ") << "-3" << 0;
    QTest::addRow("Ziffer") << "5" << 5;
}

void KleineDialogeTest::OptionenOk() {
    QFETCH(QString, eingabe);
    QFETCH(int, dezimalstellen);
    Einstellungen e; // Vorgaben: Statuszeile, Runge-Kutta, Datum (vor dem Lesen)
    OptionenDialog d(e);
    d.show();
    // Each click flips a default: 102 and 104 go on, 105 and 111 go off.
    for (int id : {102, 105, 104, 111}) Klicke(d, id);
    Klicke(d, 109);
    qobject_cast<QLineEdit*>(d.Element(107))->setText(eingabe);
    Klicke(d, 1);
    // The dialog was opened with show, so the click on OK returns here and the result can be read
    // at once.
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(e.Vollbild);
    QVERIFY(!e.Statuszeile);
    QVERIFY(e.SchwarzWeiss);
    QVERIFY(!e.ZeigeDatum);
    QVERIFY(!e.RungeKutta);
    // QCOMPARE wants the same type on both sides, hence the cast.
    QCOMPARE(int(e.Dezimalstellen), dezimalstellen);
}

void KleineDialogeTest::OptionenImRahmen() {
    Rahmenprobe p;
    QVERIFY(QTest::qWaitForWindowExposed(p.rahmen.get()));
    // Abbrechen ändert nichts; das Ende schreibt trotzdem alle sechs Werte.
    QString gesehen;
    // Has to be set up before FuehreAus, which returns only when the modal dialog closes. If no
    // dialog came, gesehen would stay empty and the comparison below would fail.
    WennModal([&](QWidget* w) {
        gesehen = w->objectName();
        auto* d = qobject_cast<OptionenDialog*>(w);
        Klicke(*d, 105);
        Klicke(*d, 109);
        qobject_cast<QLineEdit*>(d->Element(107))->setText(QStringLiteral("7"));
        // Status line, method and decimals were all changed before this, so the checks below show
        // that cancelling drops each of them.
        Klicke(*d, 2);
    });
    p.rahmen->FuehreAus(befehl::Optionen);
    QCOMPARE(gesehen, QStringLiteral("Optionen"));
    QVERIFY(p.einst.Statuszeile);
    QVERIFY(p.einst.RungeKutta);
    QCOMPARE(int(p.einst.Dezimalstellen), 2);
    QVERIFY(!QFile::exists(QString::fromStdString(p.datei))); // erst am Ende

    // Die Statuszeile ausschalten: sie bleibt bis zum nächsten Start.
    WennModal([&](QWidget* w) {
        auto* d = qobject_cast<OptionenDialog*>(w);
        Klicke(*d, 105);
        Klicke(*d, 1);
    });
    p.rahmen->FuehreAus(befehl::Optionen);
    QVERIFY(!p.einst.Statuszeile);
    QVERIFY(p.rahmen->Statuszeile() != nullptr);
    // The setting is already off while the widget is still there and visible.
    QVERIFY(p.rahmen->Statuszeile()->isVisible());
    // Closing writes the settings, so the file can be read only after this.
    QVERIFY(p.rahmen->close());
    QFile datei(QString::fromStdString(p.datei));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    // Pins the order of the keys as well. Statuszeile=0 comes from the second dialog and
    // Dezimalstellen=2 survived the cancelled 7. ZeigeDatum is 0 although neither dialog touched
    // element 111: the frame starts with it off, unlike a fresh Einstellungen.
    QCOMPARE(datei.readAll(), QByteArray("[START]\nVollbild=0\nSchwarzWeiss=0\nStatuszeile=0\n"
                                         "Dezimalstellen=2\nRungeKutta=1\nZeigeDatum=0\n"));
}

void KleineDialogeTest::Info() {
    AboutDialog d(Beispieltexte());
    QCOMPARE(d.objectName(), QStringLiteral("About"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Info über Kelvora"));
    const std::pair<int, const char*> texte[] = {{102, "Version 1.2.3"},
                                                 {104, "Freier Speicher:"},
                                                 {105, "2048 KB"},
                                                 {106, "Freie Ressourcen:"},
                                                 {107, "99 %"},
                                                 {108, "Betriebsmodus:"},
                                                 {109, "Linux x86_64, X11"},
                                                 {1, "OK"}};
    for (const auto& [id, text] : texte) QCOMPARE(TextVon(d.Element(id)), QString::fromUtf8(text));
    QStringList ohneNummer;
    // Labels without the kelvoraId property cannot be reached through Element, so their texts are
    // collected here, in the order the children are found.
    for (QLabel* l : d.findChildren<QLabel*>())
        if (l->property("kelvoraId").isNull()) ohneNummer << l->text();
    QCOMPARE(ohneNummer,
             (QStringList{"K E L V O R A", "Modellbildung und Simulation dynamischer Systeme"}));
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QTRY_COMPARE(d.frameGeometry().topLeft(), Mittig(d));
    for (QLabel* l : d.findChildren<QLabel*>())
        QVERIFY2(l->sizeHint().width() <= l->width(), qPrintable(l->text()));
    LegeBildAb(d, QStringLiteral("about"));

    // Aus dem Menü: die Werte dieses Systems; OK schließt.
    Rahmenprobe p;
    QVERIFY(QTest::qWaitForWindowExposed(p.rahmen.get()));
    QString speicher, version;
    // The texts are copied out while the box is open. The click on OK comes last, because it ends
    // the modal run.
    WennModal([&](QWidget* w) {
        auto* box = qobject_cast<AboutDialog*>(w);
        speicher = TextVon(box->Element(105));
        version = TextVon(box->Element(102));
        LegeBildAb(*box, QStringLiteral("about_system"));
        Klicke(*box, 1);
    });
    p.rahmen->FuehreAus(befehl::Info);
    // The amount differs from machine to machine, so only its form is checked: digits, a space and
    // KB.
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9]+ KB$")).match(speicher).hasMatch(),
             qPrintable(speicher));
    QVERIFY(version.startsWith(QStringLiteral("Version ")));
}

void KleineDialogeTest::ModellInfoZeilenregeln() {
    // Lines are stored as Windows-1252 bytes, and \xe4 is "ä". The escape ends before "u", which
    // is no hex digit.
    std::vector<std::string> info{"Erste Zeile", "R\xe4uber"};
    Dateizustand datei;
    AufzeichnendeMeldung m;
    ModellInfoDialog d(info, datei, m);
    QCOMPARE(d.objectName(), QStringLiteral("ModellInfo"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Modell Information"));
    auto* hilfe = qobject_cast<QPushButton*>(d.Element(4));
    QCOMPARE(hilfe->text(), QStringLiteral("&Hilfe"));
    QVERIFY(!hilfe->isEnabled());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // Means something only after show, since before that no child is visible.
    QVERIFY(!hilfe->isVisible());
    // Jede Zeile mit Zeilenende; das Feld endet also mit einer leeren Zeile.
    QCOMPARE(Feld(d)->toPlainText(), QStringLiteral("Erste Zeile\nRäuber\n"));

    // Return beginnt eine neue Zeile, statt den Dialog zu schließen.
    Feld(d)->moveCursor(QTextCursor::End);
    QTest::keyClicks(Feld(d), QStringLiteral("Leerzeile folgt"));
    QTest::keyClick(Feld(d), Qt::Key_Return);
    // The second Return leaves an empty line in the middle of the text. It is dropped on OK: the
    // checks below find no empty entry from index 3 on.
    QTest::keyClick(Feld(d), Qt::Key_Return);
    QVERIFY(d.isVisible());
    // Eine lange Zeile bricht um und wird zu mehreren; ein Zeichen außerhalb
    // von Windows-1252 wird "?".
    QString lang;
    // Ten words of 6 characters and thirty of 7 make 270, more than the 200 allowed below for one
    // entry, so at least one break is certain.
    for (int i = 0; i < 40; ++i) lang += QStringLiteral("Wort%1 ").arg(i);
    QTest::keyClicks(Feld(d), lang);
    Feld(d)->insertPlainText(QStringLiteral("€→"));
    LegeBildAb(d, QStringLiteral("modellinfo"));
    Klicke(d, 1);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(m.Eintraege.empty());
    QVERIFY(datei.Geaendert);
    // Three fixed lines and at least two pieces of the long one.
    QVERIFY(info.size() > 4);
    QCOMPARE(info[0], std::string("Erste Zeile"));
    QCOMPARE(info[1], std::string("R\xe4uber"));
    QCOMPARE(info[2], std::string("Leerzeile folgt"));
    std::string zusammen;
    for (std::size_t i = 3; i < info.size(); ++i) {
        QVERIFY(!info[i].empty());
        QVERIFY(info[i].size() < 200);
        zusammen += info[i];
    }
    // The pieces joined without a separator give the typed text exactly, so wrapping keeps the
    // space at a break. \x80 is the euro sign in Windows-1252, and the arrow has become "?".
    QCOMPARE(zusammen, lang.toStdString() + "\x80?");
}

// The three dialogs share info and datei, and their order matters: the first two must leave
// Geaendert false before the third may set it. Each has its own block, so it is gone before the
// next one opens.
void KleineDialogeTest::ModellInfoAbbrechenUndUnveraendert() {
    std::vector<std::string> info{"bleibt"};
    Dateizustand datei;
    AufzeichnendeMeldung m;
    {
        ModellInfoDialog d(info, datei, m);
        d.show();
        Feld(d)->setPlainText(QStringLiteral("anders"));
        Klicke(d, 2);
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }
    QCOMPARE(info, std::vector<std::string>{"bleibt"});
    {
        // The field shows "bleibt" with a line end, but reading it back yields the same single
        // line, so OK alone does not count as a change.
        ModellInfoDialog d(info, datei, m);
        d.show();
        Klicke(d, 1);
    }
    QCOMPARE(info, std::vector<std::string>{"bleibt"});
    QVERIFY(!datei.Geaendert);
    // Ein leeres Feld hat eine leere Zeile: keine Frage, die Information ist leer.
    {
        ModellInfoDialog d(info, datei, m);
        d.show();
        Feld(d)->clear();
        Klicke(d, 1);
    }
    // The one empty line is dropped like any other, which leaves no entry, and that differs from
    // "bleibt".
    QVERIFY(info.empty());
    QVERIFY(datei.Geaendert);
    QVERIFY(m.Eintraege.empty());
}

void KleineDialogeTest::ModellInfoImRahmen() {
    Rahmenprobe p;
    QVERIFY(QTest::qWaitForWindowExposed(p.rahmen.get()));
    // Set directly in the current model, so the dialog must fetch its text from there when the
    // command runs.
    p.sitzung->Aktuell().Numerik.ModellInfo = {"Aus der Datei"};
    QString gesehen;
    WennModal([&](QWidget* w) {
        auto* d = qobject_cast<ModellInfoDialog*>(w);
        gesehen = Feld(*d)->toPlainText();
        // No line end is needed: the last line counts without one.
        Feld(*d)->setPlainText(QStringLiteral("Neu"));
        Klicke(*d, 1);
    });
    p.rahmen->FuehreAus(befehl::ModellInformation);
    QCOMPARE(gesehen, QStringLiteral("Aus der Datei\n"));
    QCOMPARE(p.sitzung->Aktuell().Numerik.ModellInfo, std::vector<std::string>{"Neu"});
    // Die Änderung geht beim Beenden nicht ohne Frage verloren.
    p.meldung.Antworte(MeldungAntwort::Abbrechen);
    // The answer had to be queued first, because close asks before it returns. Abbrechen makes it
    // return false and the frame stays open.
    QVERIFY(!p.rahmen->close());
    // Exactly one message in the whole test, so the dialog itself reported nothing when it
    // accepted the new text.
    QCOMPARE(p.meldung.Eintraege.size(), std::size_t{1});
    QCOMPARE(p.meldung.Eintraege[0].Titel, std::string("Kelvora beenden"));
}

QTEST_MAIN(KleineDialogeTest)
#include "KleineDialogeTest.moc"
