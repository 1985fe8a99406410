// Das Hilfefenster: F1, Index (998) und Hilfe verwenden (902) öffnen das eine
// Fenster bei ihrer Seite, Verweise bleiben im Handbuch, die Suche findet auf der
// Seite, und das Fenster geht mit dem Rahmen. Läuft auch unter Xvfb (Bilder zweier
// Hilfeseiten unter artefakte/xvfb).

#include "Rahmenhilfe.h"

#include "app/ui/Hilfefenster.h"
#include "app/ui/Ressourcen.h"
#include "app/ui/XSpeedBar.h"
#include "editor/ui/ModellEditor.h"
#include "editor/ui/ModellWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

namespace {

Hilfefenster* Hilfe(Rahmenprobe& p) {
    const auto fenster = p.rahmen->findChildren<Hilfefenster*>();
    return fenster.size() == 1 ? fenster.first() : nullptr;
}

QString Seitenname(Hilfefenster* h) {
    return h->Seite().path().section(QLatin1Char('/'), -1);
}

} // namespace

class HilfeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { LadeKelvoraRessourcen(); }
    void OeffnetBeiSeinerSeite_data();
    void OeffnetBeiSeinerSeite();
    void EinFensterFuerAlleAufrufe();
    void VerweiseBleibenImHandbuch();
    void SucheAufDerSeite();
    void SchliesstMitDemRahmen();
    void BilderZweierSeiten();
};

void HilfeTest::OeffnetBeiSeinerSeite_data() {
    QTest::addColumn<QString>("weg");
    QTest::addColumn<QString>("seite");
    QTest::addColumn<QString>("titel");
    QTest::addRow("F1 am Rahmen") << "F1"
                                  << "index.html"
                                  << "Kelvora-Hilfe – Inhalt";
    QTest::addRow("F1 in der Zeichenfläche") << "F1 Editor"
                                             << "index.html"
                                             << "Kelvora-Hilfe – Inhalt";
    QTest::addRow("Menü Index (998)") << "998"
                                      << "index.html"
                                      << "Kelvora-Hilfe – Inhalt";
    QTest::addRow("Knopf der Schnellleiste") << "Knopf"
                                             << "index.html"
                                             << "Kelvora-Hilfe – Inhalt";
    QTest::addRow("Hilfe verwenden (902)") << "902"
                                           << "hilfe_verwenden.html"
                                           << "Kelvora-Hilfe – Die Hilfe verwenden";
}

void HilfeTest::OeffnetBeiSeinerSeite() {
    QFETCH(QString, weg);
    QFETCH(QString, seite);
    QFETCH(QString, titel);
    Rahmenprobe p;
    QVERIFY(QTest::qWaitForWindowExposed(p.rahmen.get()));
    QCOMPARE(Hilfe(p), nullptr);
    if (weg == QLatin1String("F1")) {
        QTest::keyClick(p.rahmen.get(), Qt::Key_F1);
    } else if (weg == QLatin1String("F1 Editor")) {
        QWidget* flaeche = p.rahmen->Editor()->Zeichenbereich()->viewport();
        flaeche->setFocus();
        QTest::keyClick(flaeche, Qt::Key_F1);
    } else if (weg == QLatin1String("Knopf")) {
        QTest::mouseClick(p.rahmen->Schnellleiste()->findChild<SpeedButton*>("SpeedButton998"),
                          Qt::LeftButton);
    } else {
        p.rahmen->Menuepunkt(weg.toInt())->trigger();
    }
    Hilfefenster* h = Hilfe(p);
    QVERIFY(h != nullptr);
    QVERIFY(h->isVisible());
    QVERIFY(h->isWindow());
    QCOMPARE(Seitenname(h), seite);
    QCOMPARE(h->windowTitle(), titel);
    // Die Seite ist wirklich geladen (Umlaute heil), nicht nur ihr Name gesetzt.
    const QString text = h->Browser()->toPlainText();
    QVERIFY(text.contains(seite == QLatin1String("index.html")
                              ? QStringLiteral("Was ist System Dynamics?")
                              : QStringLiteral("Die Hilfe öffnen")));
    QVERIFY(p.meldung.Eintraege.empty());
}

void HilfeTest::EinFensterFuerAlleAufrufe() {
    Rahmenprobe p;
    p.rahmen->FuehreAus(befehl::Index);
    Hilfefenster* h = Hilfe(p);
    QVERIFY(h != nullptr);
    p.rahmen->FuehreAus(befehl::HilfeVerwenden);
    QCOMPARE(Hilfe(p), h);
    QCOMPARE(Seitenname(h), QStringLiteral("hilfe_verwenden.html"));
    // Vom Benutzer geschlossen, holt F1 dasselbe Fenster beim Inhalt zurück.
    h->close();
    QVERIFY(!h->isVisible());
    QTest::keyClick(p.rahmen.get(), Qt::Key_F1);
    QCOMPARE(Hilfe(p), h);
    QVERIFY(h->isVisible());
    QCOMPARE(Seitenname(h), QStringLiteral("index.html"));
    // F1 im Hilfefenster selbst erklärt die Hilfe.
    QVERIFY(QTest::qWaitForWindowActive(h));
    QTest::keyClick(h->Browser(), Qt::Key_F1);
    QCOMPARE(Seitenname(h), QStringLiteral("hilfe_verwenden.html"));
}

void HilfeTest::VerweiseBleibenImHandbuch() {
    Rahmenprobe p;
    p.rahmen->FuehreAus(befehl::Index);
    Hilfefenster* h = Hilfe(p);
    auto* zurueck = h->findChild<QToolButton*>(QStringLiteral("Zurueck"));
    auto* vor = h->findChild<QToolButton*>(QStringLiteral("Vor"));
    QVERIFY(!zurueck->isEnabled());

    // Ein Verweis mit Stelle, relativ zur Seite, wie ein Klick ihn meldet.
    emit h->Browser()->anchorClicked(QUrl(QStringLiteral("funktionen.html#MOD")));
    QCOMPARE(h->Seite(), QUrl(QStringLiteral("qrc:/hilfe/funktionen.html#MOD")));
    QVERIFY(h->Browser()->toPlainText().contains(QStringLiteral("MOD(a; b) – Rest der Division")));
    QVERIFY(zurueck->isEnabled());

    // Nach draußen geht es nicht: weder Netz noch fremde Dateien oder Programme.
    for (const char* fremd : {"https://example.org/", "file:///etc/passwd", "mailto:a@b.de",
                              "qrc:/bilder/Start.xpm", "fehlt.html"}) {
        emit h->Browser()->anchorClicked(QUrl(QString::fromLatin1(fremd)));
        QCOMPARE(h->Seite(), QUrl(QStringLiteral("qrc:/hilfe/funktionen.html#MOD")));
    }

    zurueck->click();
    QCOMPARE(Seitenname(h), QStringLiteral("index.html"));
    QVERIFY(vor->isEnabled());
    vor->click();
    QCOMPARE(Seitenname(h), QStringLiteral("funktionen.html"));
    h->findChild<QToolButton*>(QStringLiteral("Inhalt"))->click();
    QCOMPARE(Seitenname(h), QStringLiteral("index.html"));
}

void HilfeTest::SucheAufDerSeite() {
    Rahmenprobe p;
    p.rahmen->FuehreAus(befehl::Index);
    Hilfefenster* h = Hilfe(p);
    h->ZeigeSeite(QStringLiteral("funktionen.html"));
    auto* ergebnis = h->findChild<QLabel*>(QStringLiteral("Suchergebnis"));
    QLineEdit* suche = h->Suchfeld();

    suche->setText(QStringLiteral("Halbwertszeit"));
    QTest::keyClick(suche, Qt::Key_Return);
    QCOMPARE(h->Browser()->textCursor().selectedText(), QStringLiteral("Halbwertszeit"));
    const int erste = h->Browser()->textCursor().position();
    QTest::keyClick(suche, Qt::Key_Return);
    QVERIFY(h->Browser()->textCursor().position() > erste);
    QCOMPARE(ergebnis->text(), QString());
    // Nach der letzten Stelle beginnt sie wieder oben.
    while (h->Browser()->textCursor().position() > erste) QTest::keyClick(suche, Qt::Key_Return);
    QCOMPARE(h->Browser()->textCursor().position(), erste);

    suche->setText(QStringLiteral("Quantenschaum"));
    QTest::keyClick(suche, Qt::Key_Return);
    QCOMPARE(ergebnis->text(), QStringLiteral("Nicht gefunden"));
    QVERIFY(!h->Suche(QString()));
}

void HilfeTest::SchliesstMitDemRahmen() {
    // Abbrechen der Frage hält Rahmen und Hilfe offen; sonst geht die Hilfe mit.
    Rahmenprobe p;
    p.rahmen->FuehreAus(befehl::Index);
    Hilfefenster* h = Hilfe(p);
    p.sitzung->Datei().Geaendert = true;
    p.meldung.Antworte(MeldungAntwort::Abbrechen);
    QVERIFY(!p.rahmen->close());
    QVERIFY(h->isVisible());
    p.meldung.Antworte(MeldungAntwort::Nein);
    QVERIFY(p.rahmen->close());
    QVERIFY(!h->isVisible());
}

void HilfeTest::BilderZweierSeiten() {
    Rahmenprobe p;
    p.rahmen->FuehreAus(befehl::Index);
    Hilfefenster* h = Hilfe(p);
    QVERIFY(QTest::qWaitForWindowExposed(h));
    LegeBildAb(*h, QStringLiteral("hilfe_inhalt"));
    h->ZeigeSeite(QStringLiteral("erstes_modell.html#"));
    h->Browser()->scrollToAnchor(QString());
    // Die Bilder der Seite kommen aus den Ressourcen des Handbuchs.
    const QVariant bild =
        h->Browser()->loadResource(QTextDocument::ImageResource,
                                   QUrl(QStringLiteral("qrc:/hilfe/bilder/kaffee_4_fertig.png")));
    QVERIFY(!bild.isNull());
    QTest::qWait(50);
    LegeBildAb(*h, QStringLiteral("hilfe_erstes_modell"));
    h->ZeigeSeite(QStringLiteral("funktionen.html"));
    LegeBildAb(*h, QStringLiteral("hilfe_funktionen"));
}

QTEST_MAIN(HilfeTest)
#include "HilfeTest.moc"
