// Gezeichnete und geladene Tabellen im Lauf: F3 mit der Wertetabelle des
// Rahmens und kelvora-sim auf dem gespeicherten Modell rechnen mit den
// interpolierten Werten der Punkte.

#include "Rahmenhilfe.h"

#include "cli/KelvoraSim.h"
#include "editor/Tabellenladen.h"
#include "editor/ui/ModellEditor.h"
#include "editor/ui/ModellWindow.h"
#include "editor/ui/TabellenGrafik.h"
#include "editor/ui/Tabelleneditor.h"
#include "model/Modelldatei.h"
#include "model/Objekte.h"
#include "output/ui/TabelleWindow.h"
#include "platform/ui/Elementnummer.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <sstream>

namespace {

// Die Wertetabelle: Hilfsgröße "Kurve" gezeichnet (XMax 10, YMax 50), "Werte"
// aus der Datei 0;1 / 1,5;2 / 3;4.
struct Tabellenprobe {
    Tabellenprobe() {
        Modell& m = p.sitzung->Aktuell();
        m.Numerik = NumerikParameter(0.0, 10.0, 0.5, 0.5, true);
        kurve = m.Objekte.Einfuegen(std::make_unique<WertObjekt>(100, 100, "Kurve"));
        werte = m.Objekte.Einfuegen(std::make_unique<WertObjekt>(200, 100, "Werte"));
    }
    void Zeichne() {
        Tabelleneditor d(*kurve, p.sitzung->Aktuell().Objekte, p.sitzung->Sprache(), p.meldung);
        d.show();
        auto* ymax = qobject_cast<QLineEdit*>(d.Element(103));
        ymax->selectAll();
        QTest::keyClicks(ymax, QStringLiteral("50"));
        TabellenGrafik* g = d.Grafik();
        const Grafikmass m = g->Mass();
        const int hoehen[] = {0, 2, 5, 9, 10, 10, 8, 6, 3, 1, 0}; // in Zehnteln der Höhe
        for (int i = 0; i < 11; ++i) {
            const QPoint an = g->Ursprung() + QPoint(m.PunktX(i), m.Hoehe * (10 - hoehen[i]) / 10);
            QTest::mousePress(g, Qt::LeftButton, {}, an);
            QTest::mouseRelease(g, Qt::LeftButton, {}, an);
        }
        QTest::mouseClick(qobject_cast<QPushButton*>(d.Element(1)), Qt::LeftButton);
    }
    void Lade() {
        const QString datei = p.verzeichnis.filePath(QStringLiteral("werte.csv"));
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("0;1\n1,5;2\n3 ; 4\n");
        f.close();
        p.dateien.Antworte({true, p.verzeichnis.path().toStdString(), "werte.csv"});
        QCOMPARE(LadeTabelle(*werte, p.dateien, p.meldung), Ladeausgang::Geladen);
    }
    // Erwarteter Wert von "Kurve" zur Zeit t: zwischen den gezeichneten Punkten linear.
    double Kurve(double t) const {
        const auto& pk = kurve->Tabelle->Punkte;
        const auto i = static_cast<std::size_t>(std::min(t, 9.0));
        return pk[i].Y + (t - pk[i].X) * (pk[i + 1].Y - pk[i].Y) / (pk[i + 1].X - pk[i].X);
    }

    Rahmenprobe p;
    WertObjekt* kurve = nullptr;
    WertObjekt* werte = nullptr;
};

// Zeit → Wert der Datei 0;1 / 1,5;2 / 3;4 (danach bleibt 4).
const std::pair<double, double> Dateiwerte[] = {{0, 1},       {0.5, 4.0 / 3}, {1.5, 2},
                                                {2, 8.0 / 3}, {3, 4},         {10, 4}};

} // namespace

class TabellenlaufTest : public QObject {
    Q_OBJECT
private slots:
    void F3MitWertetabelle();
    void KelvoraSimAufGespeichertemModell();
    void UeberDenWertdialog();
};

void TabellenlaufTest::F3MitWertetabelle() {
    Tabellenprobe t;
    t.Zeichne();
    t.Lade();
    QCOMPARE(t.kurve->Gleichung, std::string("Tabelle(Zeit)"));
    QCOMPARE(t.kurve->Tabelle->Punkte[4].Y, 50.0);
    WennModal([](QWidget* w) {
        auto* liste = qobject_cast<QListWidget*>(ElementMitNummer(*w, 105));
        for (int i = 0; i < liste->count(); ++i)
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                              liste->visualItemRect(liste->item(i)).center());
        QTest::mouseClick(qobject_cast<QPushButton*>(ElementMitNummer(*w, 1)), Qt::LeftButton);
    });
    t.p.rahmen->FuehreAus(befehl::Tabelle);
    TabelleWindow* tabelle = nullptr;
    for (QMdiSubWindow* w : t.p.rahmen->Arbeitsbereich()->subWindowList())
        if (auto* tw = qobject_cast<TabelleWindow*>(w)) tabelle = tw;
    QVERIFY(tabelle != nullptr);
    t.p.rahmen->FuehreAus(befehl::Starten);
    QVERIFY(t.p.meldung.Eintraege.empty());

    // Kopf, Trennlinie, dann eine Zeile je halbe Zeiteinheit.
    const Zeilenspeicher& z = tabelle->Zeilen();
    QCOMPARE(z.Anzahl(), std::size_t(2 + 21));
    const QString kopf = QString::fromStdString(z.Zeile(0));
    const auto kurveSpalte = static_cast<int>(kopf.indexOf(QStringLiteral("Kurve")) / 15);
    const auto werteSpalte = static_cast<int>(kopf.indexOf(QStringLiteral("Werte")) / 15);
    auto feld = [&](int zeile, int spalte) {
        return QString::fromStdString(z.Zeile(zeile)).mid(15 * spalte, 15).trimmed().toDouble();
    };
    for (int k = 0; k <= 20; ++k) {
        const double zeit = 0.5 * k;
        QCOMPARE(feld(2 + k, 0), zeit);
        QVERIFY2(qAbs(feld(2 + k, kurveSpalte) - t.Kurve(zeit)) < 0.01, qPrintable(kopf));
    }
    for (const auto& [zeit, wert] : Dateiwerte)
        QVERIFY(qAbs(feld(2 + static_cast<int>(zeit * 2), werteSpalte) - wert) < 0.01);
    LegeBildAb(*t.p.rahmen, QStringLiteral("tabellen_im_lauf"));
}

void TabellenlaufTest::KelvoraSimAufGespeichertemModell() {
    Tabellenprobe t;
    t.Zeichne();
    t.Lade();
    const std::string pfad = t.p.verzeichnis.filePath(QStringLiteral("tabellen.dyn")).toStdString();
    const Modell& m = t.p.sitzung->Aktuell();
    QCOMPARE(SchreibeModell(pfad, m.Objekte, m.Numerik), 0);
    std::ostringstream aus, fehler;
    const std::string argumente[] = {pfad};
    QCOMPARE(KelvoraSim(argumente, aus, fehler), 0);
    QCOMPARE(fehler.str(), std::string());
    const QStringList zeilen =
        QString::fromStdString(aus.str()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(zeilen.size(), 1 + 21);
    const QStringList kopf = zeilen[0].split(QLatin1Char(';'));
    const auto kurveSpalte = kopf.indexOf(QStringLiteral("Kurve"));
    const auto werteSpalte = kopf.indexOf(QStringLiteral("Werte"));
    QVERIFY(kurveSpalte > 0 && werteSpalte > 0);
    for (int k = 0; k <= 20; ++k) {
        const QStringList w = zeilen[1 + k].split(QLatin1Char(';'));
        // 12 gültige Stellen in der Ausgabe, Real48 in der Datei
        QVERIFY(qAbs(w[kurveSpalte].toDouble() - t.Kurve(0.5 * k)) < 1e-8);
    }
    for (const auto& [zeit, wert] : Dateiwerte) {
        const QStringList w = zeilen[1 + static_cast<int>(zeit * 2)].split(QLatin1Char(';'));
        QVERIFY(qAbs(w[werteSpalte].toDouble() - wert) < 1e-9);
    }
}

// Im Rahmen: Doppelklick auf die Hilfsgröße, im Wertdialog "Tabellenfkt. bearb."
// bzw. "Tabelle laden"; danach ist das Modell geändert. Ein Doppelklick auf eine
// gezeichnete Tabelle öffnet gleich den Tabelleneditor.
void TabellenlaufTest::UeberDenWertdialog() {
    Tabellenprobe t;
    QVERIFY(QTest::qWaitForWindowExposed(t.p.rahmen.get()));
    QWidget* flaeche = t.p.rahmen->Editor()->Zeichenbereich()->viewport();
    const auto doppelklick = [&](const SimuObjekt* o) {
        QTest::mouseDClick(flaeche, Qt::LeftButton, {}, QPoint(o->Mitte().X, o->Mitte().Y));
    };
    QStringList dialoge;
    // Im Wertdialog den Knopf, im folgenden Dialog (falls einer kommt) OK bzw. Abbruch.
    const auto druecke = [&](int knopf, int danach) {
        WennModal([&dialoge, knopf, danach](QWidget* w) {
            dialoge << w->objectName();
            if (danach != 0)
                WennModal([&dialoge, danach](QWidget* v) {
                    dialoge << v->objectName();
                    QTest::mouseClick(qobject_cast<QPushButton*>(ElementMitNummer(*v, danach)),
                                      Qt::LeftButton);
                });
            QTest::mouseClick(qobject_cast<QPushButton*>(ElementMitNummer(*w, knopf)),
                              Qt::LeftButton);
        });
    };

    t.p.sitzung->Datei().Geaendert = false;
    druecke(102, 1);
    doppelklick(t.kurve);
    QTRY_COMPARE(dialoge, (QStringList{"WertDialog", "Tabelleneditor"}));
    QCOMPARE(int(t.kurve->Tabellenart), 1);
    QVERIFY(t.kurve->Tabelle != nullptr);
    QCOMPARE(t.kurve->Tabelle->Punkte.size(), std::size_t{11});
    QCOMPARE(t.kurve->Gleichung, std::string("Tabelle(Zeit)"));
    QVERIFY(t.p.sitzung->Datei().Geaendert);

    dialoge.clear();
    druecke(2, 0); // Abbruch im Tabelleneditor
    doppelklick(t.kurve);
    QTRY_COMPARE(dialoge, QStringList{"Tabelleneditor"});

    const QString datei = t.p.verzeichnis.filePath(QStringLiteral("werte.csv"));
    QFile f(datei);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("0;1\n1,5;2\n3 ; 4\n");
    f.close();
    t.p.dateien.Antworte({true, t.p.verzeichnis.path().toStdString(), "werte.csv"});
    t.p.sitzung->Datei().Geaendert = false;
    dialoge.clear();
    druecke(103, 0);
    doppelklick(t.werte);
    QTRY_COMPARE(dialoge, QStringList{"WertDialog"});
    QTRY_VERIFY(t.werte->Tabelle != nullptr);
    QCOMPARE(int(t.werte->Tabellenart), 2);
    QVERIFY(t.werte->Gleichung.find("werte.csv") != std::string::npos);
    QCOMPARE(t.werte->Tabelle->Punkte.size(), std::size_t{3});
    QVERIFY(t.p.sitzung->Datei().Geaendert);
    QVERIFY(t.p.meldung.Eintraege.empty());
}

QTEST_MAIN(TabellenlaufTest)
#include "TabellenlaufTest.moc"
