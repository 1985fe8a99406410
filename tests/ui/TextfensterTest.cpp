// Wertetabelle und Gleichungsfenster im Rahmen: Öffnen über Menübefehl, Taste
// und Schnellleiste, Titel, ein Lauf eines Beispiels in die offene Tabelle,
// Kopieren, und das Rollen der Zeilenansicht. Läuft auch unter Xvfb (Bilder der
// Fenster).

#include "Rahmenhilfe.h"

#include "app/ui/Ressourcen.h"
#include "app/ui/XSpeedBar.h"
#include "output/Gleichungsliste.h"
#include "output/Tabellenausgabe.h"
#include "output/ui/GleichungWindow.h"
#include "output/ui/TabelleWindow.h"
#include "output/ui/TabellenDialog.h"
#include "output/ui/Zeilenansicht.h"
#include "platform/Wartecursor.h"
#include "platform/Zeichensatz.h"
#include "simulation/Simulation.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QFile>
#include <QFontInfo>
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>

namespace {

const QString Beispiel = QStringLiteral(KELVORA_QUELLEN "/examples/raeuber_beute.dyn");

// Bestätigt den Tabellendialog mit "Alle auswählen" und so vielen Stellen.
void BestaetigeAlle(const QString& stellen) {
    WennModal([stellen](QWidget* w) {
        auto* d = qobject_cast<TabellenDialog*>(w);
        QVERIFY(d);
        qobject_cast<QAbstractButton*>(d->Element(107))->click();
        qobject_cast<QLineEdit*>(d->Element(106))->setText(stellen);
        qobject_cast<QAbstractButton*>(d->Element(1))->click();
    });
}

template <class T> T* Aktiv(Rahmenprobe& p) {
    return dynamic_cast<T*>(p.rahmen->Arbeitsbereich()->activeSubWindow());
}

QStringList Zeilen(const Zeilenspeicher& z) {
    QStringList s;
    for (std::size_t i = 0; i < z.Anzahl(); ++i)
        s << QString::fromStdString(Windows1252NachUtf8(z.Zeile(i)));
    return s;
}

QStringList Ablage() {
    QStringList s = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    if (!s.isEmpty() && s.back().isEmpty()) s.removeLast(); // nach dem letzten "\r\n"
    return s;
}

// Zeilen 0..n−1: "Zeile i" und dahinter Spalten von Ziffern.
void Fuelle(Zeilenspeicher& z, int von, int bis, int abschneiden = 0) {
    for (int i = von; i < bis; ++i) {
        std::string zeile = "Zeile " + std::to_string(i) + " ";
        for (int k = 0; k < 30; ++k) zeile += std::to_string(k % 10) + "ab\xE4";
        z.Anhaengen(zeile.substr(static_cast<std::size_t>(abschneiden)));
    }
}

} // namespace

class TextfensterTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { LadeKelvoraRessourcen(); }
    void TabelleNachDialogUndLaufEinesBeispiels();
    void AbgebrochenerDialogOeffnetKeinFenster();
    void GleichungenEinmalBeimOeffnen();
    void KopieEinesLeerenModells();
    void RollenZeichnetDieSichtbarenZeilen_data();
    void RollenZeichnetDieSichtbarenZeilen();
};

void TextfensterTest::TabelleNachDialogUndLaufEinesBeispiels() {
    Rahmenprobe p;
    p.rahmen->activateWindow(); // unter Xvfb ohne Fenstermanager
    QVERIFY(QTest::qWaitForWindowActive(p.rahmen.get()));
    p.rahmen->LadeBeimStart(Beispiel.toStdString());
    QVERIFY(p.meldung.Eintraege.empty());
    BestaetigeAlle(QStringLiteral("3"));
    QTest::keyClick(p.rahmen.get(), Qt::Key_F7);
    auto* tabelle = Aktiv<TabelleWindow>(p);
    QVERIFY(tabelle);
    QCOMPARE(tabelle->objectName(), QStringLiteral("TabelleWindow"));
    QCOMPARE(tabelle->windowTitle(), QStringLiteral("Tabelle - ") + Beispiel.toLower());
    QVERIFY(!tabelle->windowIcon().isNull());
    QVERIFY(tabelle->Zeilen().Leer()); // leer bis zum nächsten Lauf
    QCOMPARE(p.einst.Ausgabe.Nachkommastellen, std::int16_t{3});

    Modell& modell = p.sitzung->Aktuell();
    Tabellenausgabe ausgabe(*tabelle);
    OhneWartecursor warten;
    QCOMPARE(Simuliere(modell, p.sitzung->Sprache(), p.meldung, ausgabe, warten),
             Laufergebnis::Abgeschlossen);
    QTest::qWait(20);

    // Gegen den Referenzlauf: Namen im Kopf, Zeit mit einer Stelle, Werte mit drei.
    QFile referenz(QStringLiteral(KELVORA_TESTDATEN "/referenz/raeuber_beute.%1.csv")
                       .arg(modell.Numerik.Euler ? "euler" : "runge-kutta"));
    QVERIFY(referenz.open(QIODevice::ReadOnly));
    const QStringList csv = QString::fromUtf8(referenz.readAll()).split('\n', Qt::SkipEmptyParts);
    const QStringList zeilen = Zeilen(tabelle->Zeilen());
    QCOMPARE(zeilen.size(), csv.size() + 1); // Kopf, Trennlinie, eine Zeile je Schritt
    const QStringList namen = csv[0].split(';');
    const int spalten = static_cast<int>(namen.size()) - 1;
    QCOMPARE(zeilen[1], QString(15 * (1 + spalten), '-'));
    for (int i = 0; i < csv.size(); ++i) {
        const QString& zeile = zeilen[i == 0 ? 0 : i + 1];
        const QStringList werte = csv[i].split(';');
        QCOMPARE(zeile.size(), 240);
        for (int s = 0; s <= spalten; ++s) {
            const QString feld = zeile.mid(15 * s, 15).trimmed();
            if (i == 0) {
                QCOMPARE(feld, s == 0 ? QStringLiteral("Zeit") : werte[s].left(15));
                continue;
            }
            const double genauigkeit = s == 0 ? 0.05 : 0.0005;
            QVERIFY2(std::abs(feld.toDouble() - werte[s].toDouble()) <= genauigkeit * 1.0001,
                     qPrintable(QStringLiteral("Zeile %1 Spalte %2: %3 / %4")
                                    .arg(i)
                                    .arg(s)
                                    .arg(feld, werte[s])));
        }
    }
    // Die Ansicht rollt über alle Zeilen, waagrecht über 255 Zeichen, in fester Schrift.
    Zeilenansicht* ansicht = tabelle->Ansicht();
    const QFontInfo schrift(Zeilenansicht::FesteSchrift());
    QCOMPARE(schrift.family(), QStringLiteral("Liberation Mono"));
    QVERIFY(schrift.fixedPitch());
    const int imBild = ansicht->viewport()->height() / ansicht->Zeilenhoehe();
    QCOMPARE(ansicht->verticalScrollBar()->maximum(), static_cast<int>(zeilen.size()) - imBild);
    QCOMPARE(ansicht->horizontalScrollBar()->maximum(),
             255 - static_cast<int>((ansicht->viewport()->width() - Zeilenansicht::Rand) /
                                    ansicht->Zeichenbreite()));
    LegeBildAb(*tabelle, QStringLiteral("tabelle"));
    ansicht->RolleZu(100, 40);
    LegeBildAb(*tabelle, QStringLiteral("tabelle_gerollt"));

    // Kopieren geht an das aktive Fenster: alle Zeilen mit "\r\n".
    p.rahmen->FuehreAus(befehl::Kopieren);
    QCOMPARE(Ablage(), zeilen);
    QVERIFY(QGuiApplication::clipboard()->text().endsWith(QStringLiteral("\r\n")));
}

void TextfensterTest::AbgebrochenerDialogOeffnetKeinFenster() {
    Rahmenprobe p;
    WennModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    p.rahmen->FuehreAus(befehl::Tabelle);
    QCOMPARE(p.rahmen->Arbeitsbereich()->subWindowList().size(), 1);
    // Über die Schnellleiste, ohne Wahl: die Meldung, dann Abbrechen.
    WennModal([](QWidget* w) {
        auto* d = qobject_cast<TabellenDialog*>(w);
        QVERIFY(d);
        qobject_cast<QAbstractButton*>(d->Element(1))->click();
        d->reject();
    });
    QTest::mouseClick(p.rahmen->Schnellleiste()->findChild<SpeedButton*>("SpeedButton304"),
                      Qt::LeftButton);
    QCOMPARE(p.rahmen->Arbeitsbereich()->subWindowList().size(), 1);
    QCOMPARE(p.meldung.Eintraege.size(), std::size_t{1});
    QCOMPARE(p.meldung.Eintraege[0].Text, std::string("Keine Ausgabevariable ausgewählt !"));
}

void TextfensterTest::GleichungenEinmalBeimOeffnen() {
    Rahmenprobe p;
    p.rahmen->activateWindow(); // unter Xvfb ohne Fenstermanager
    QVERIFY(QTest::qWaitForWindowActive(p.rahmen.get()));
    p.rahmen->LadeBeimStart(Beispiel.toStdString());
    p.sitzung->Datei().Dateiname = "R\xC3\xA4uber_BEUTE.DYN"; // UTF-8
    QTest::mouseClick(p.rahmen->Schnellleiste()->findChild<SpeedButton*>("SpeedButton305"),
                      Qt::LeftButton);
    auto* erstes = Aktiv<GleichungWindow>(p);
    QVERIFY(erstes);
    QCOMPARE(erstes->objectName(), QStringLiteral("GleichungWindow"));
    QCOMPARE(erstes->windowTitle(), QStringLiteral("Gleichungen - räuber_beute.dyn"));
    QCOMPARE(p.sitzung->Datei().Dateiname, std::string("r\xC3\xA4uber_beute.dyn"));
    QVERIFY(!erstes->windowIcon().isNull());
    ObjektListe& objekte = p.sitzung->Aktuell().Objekte;
    const QStringList vorher = Zeilen(erstes->Zeilen());
    QStringList erwartet;
    for (const auto& z : Gleichungsliste(objekte))
        erwartet << QString::fromStdString(Windows1252NachUtf8(z));
    QCOMPARE(vorher, erwartet);
    QVERIFY(vorher.contains(QStringLiteral(" Zustandsänderungen ")));
    LegeBildAb(*erstes, QStringLiteral("gleichungen"));

    // Eine spätere Änderung zeigt erst ein neues Fenster.
    objekte.FindeName("Beute")->Gleichung = "151";
    QCOMPARE(Zeilen(erstes->Zeilen()), vorher);
    QTest::keyClick(p.rahmen.get(), Qt::Key_F8);
    auto* zweites = Aktiv<GleichungWindow>(p);
    QVERIFY(zweites && zweites != erstes);
    QVERIFY(Zeilen(zweites->Zeilen()).contains(QStringLiteral("       Startwert  = 151")));
    QVERIFY(!vorher.contains(QStringLiteral("       Startwert  = 151")));

    p.rahmen->FuehreAus(befehl::Kopieren);
    QCOMPARE(Ablage(), Zeilen(zweites->Zeilen()));
    LegeBildAb(*p.rahmen, QStringLiteral("rahmen_gleichungen"));
}

void TextfensterTest::KopieEinesLeerenModells() {
    Rahmenprobe p;
    p.rahmen->FuehreAus(befehl::Gleichungen);
    QVERIFY(Aktiv<GleichungWindow>(p));
    QGuiApplication::clipboard()->clear();
    p.rahmen->FuehreAus(befehl::Kopieren);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral(" Zustandsgleichungen \r\n  \r\n Zustandsänderungen \r\n \r\n"
                            " Konstanten \r\n  \r\n Zwischenwerte \r\n"));
}

void TextfensterTest::RollenZeichnetDieSichtbarenZeilen_data() {
    QTest::addColumn<int>("zeile");
    QTest::addColumn<int>("zeichen");
    QTest::addRow("oben") << 0 << 0;
    QTest::addRow("Mitte") << 5000 << 7;
    QTest::addRow("Ende") << 1000000 << 40; // bis zur letzten Zeile
}

void TextfensterTest::RollenZeichnetDieSichtbarenZeilen() {
    // Rechts vom Rand zeigt die gerollte Ansicht dasselbe Bild wie eine
    // ungerollte der Zeilen ab dieser Stelle, ohne die Zeichen links davon.
    QFETCH(int, zeile);
    QFETCH(int, zeichen);
    Zeilenspeicher alle;
    Fuelle(alle, 0, 10000);
    Zeilenansicht gerollt(alle, 100);
    gerollt.resize(400, 300);
    gerollt.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gerollt));
    gerollt.RolleZu(zeile, zeichen);
    const int oben = gerollt.verticalScrollBar()->value();
    const int imBild = gerollt.viewport()->height() / gerollt.Zeilenhoehe();
    QCOMPARE(oben, std::min(zeile, 10000 - imBild));
    QCOMPARE(gerollt.horizontalScrollBar()->value(), zeichen);

    Zeilenspeicher rest;
    Fuelle(rest, oben, 10000, zeichen);
    Zeilenansicht ungerollt(rest, 100);
    ungerollt.resize(400, 300);
    ungerollt.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ungerollt));
    const QRect rechts(Zeilenansicht::Rand, 0, gerollt.viewport()->width() - Zeilenansicht::Rand,
                       gerollt.viewport()->height());
    const QImage a = gerollt.viewport()->grab().toImage().copy(rechts);
    const QImage b = ungerollt.viewport()->grab().toImage().copy(rechts);
    QCOMPARE(a, b);
    if (zeile == 5000) LegeBildAb(gerollt, QStringLiteral("zeilenansicht_mitte"));
}

QTEST_MAIN(TextfensterTest)
#include "TextfensterTest.moc"
