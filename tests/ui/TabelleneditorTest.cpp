// Der Dialog "Tabelleneditor" für sich: Elemente, Listen, Bereichsfelder,
// Punkte mit der Maus ziehen, OK und Abbrechen, eine geladene Tabelle.
// Läuft auch unter Xvfb.

#include "Rahmenhilfe.h"

#include "editor/Tabellendatei.h"
#include "editor/Tabellenladen.h"
#include "editor/ui/QtTabellenwege.h"
#include "editor/ui/TabellenGrafik.h"
#include "editor/ui/Tabelleneditor.h"
#include "equations/Uebersetzer.h"
#include "model/ObjektListe.h"
#include "model/Objekte.h"
#include "platform/ui/Elementnummer.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

struct Editorprobe {
    Editorprobe() {
        sprache.LerneFunktionen();
        wert = Neu<WertObjekt>(100, 100, "Preis");
    }
    template <class T, class... A> T* Neu(A&&... a) {
        return objekte.Einfuegen(std::make_unique<T>(std::forward<A>(a)...));
    }
    Tabelleneditor& Oeffne() {
        dialog = std::make_unique<Tabelleneditor>(*wert, objekte, sprache, meldung);
        dialog->show();
        return *dialog;
    }
    QStringList Liste(int id) const {
        QStringList s;
        auto* l = qobject_cast<QListWidget*>(dialog->Element(id));
        for (int i = 0; i < l->count(); ++i) s << l->item(i)->text();
        return s;
    }
    QLineEdit* Feld(int id) const { return qobject_cast<QLineEdit*>(dialog->Element(id)); }
    void Klicke(int id) {
        QTest::mouseClick(qobject_cast<QPushButton*>(dialog->Element(id)), Qt::LeftButton);
    }
    // Punkt i der Grafik auf den Skalenwert c (0 unten, 10 oben) ziehen.
    void Ziehe(int i, double c) {
        TabellenGrafik* g = dialog->Grafik();
        const Grafikmass m = g->Mass();
        const QPoint von = g->Ursprung() + QPoint(m.PunktX(i), m.PunktY(0.0));
        const QPoint nach =
            g->Ursprung() + QPoint(m.PunktX(i), static_cast<int>((10.0 - c) * m.Hoehe / 10.0));
        QTest::mousePress(g, Qt::LeftButton, {}, von);
        QMouseEvent bewegt(QEvent::MouseMove, nach, g->mapToGlobal(nach), Qt::NoButton,
                           Qt::LeftButton, {});
        QApplication::sendEvent(g, &bewegt);
        QTest::mouseRelease(g, Qt::LeftButton, {}, nach);
    }

    ObjektListe objekte;
    AufzeichnendeMeldung meldung;
    Uebersetzer sprache{meldung};
    WertObjekt* wert = nullptr;
    std::unique_ptr<Tabelleneditor> dialog;
};

QStringList Texte(std::initializer_list<const char*> t) {
    QStringList s;
    for (const char* x : t) s << QString::fromUtf8(x);
    return s;
}

} // namespace

class TabelleneditorTest : public QObject {
    Q_OBJECT
private slots:
    void ElementeUndNeueTabelle();
    void Eingangsname_data();
    void Eingangsname();
    void BereichsfelderFuellenListen();
    void PunkteZiehenUndOk();
    void AbbrechenAendertNichts();
    void OkOhneEingabeBehaeltDieTabelle();
    void VergebenerNameBleibtOffen();
    void GeladeneTabelle();
    void WegeMeldenAenderungen();
};

void TabelleneditorTest::ElementeUndNeueTabelle() {
    Editorprobe p;
    Tabelleneditor& d = p.Oeffne();
    QCOMPARE(d.objectName(), QStringLiteral("Tabelleneditor"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Tabelleneditor"));
    QCOMPARE(qobject_cast<QPushButton*>(d.Element(1))->text(), QStringLiteral("OK"));
    QCOMPARE(qobject_cast<QPushButton*>(d.Element(2))->text(), QStringLiteral("Abbrechen"));
    QVERIFY(qobject_cast<QPushButton*>(d.Element(1))->isDefault());
    QCOMPARE(p.Feld(101)->text(), QStringLiteral("0.00"));
    QCOMPARE(p.Feld(102)->text(), QStringLiteral("10.00"));
    QCOMPARE(p.Feld(104)->text(), QStringLiteral("0.00"));
    QCOMPARE(p.Feld(103)->text(), QStringLiteral("10.00"));
    QCOMPARE(p.Feld(108)->text(), QStringLiteral("Preis"));
    QCOMPARE(p.Liste(105), Texte({" 0.00", " 1.00", " 2.00", " 3.00", " 4.00", " 5.00", " 6.00",
                                  " 7.00", " 8.00", " 9.00", "10.00"}));
    QCOMPARE(p.Liste(106), QStringList(11, QStringLiteral(" 0.00")));
    TabellenGrafik* g = d.Grafik();
    QCOMPARE(g->objectName(), QStringLiteral("GrafikWindow"));
    QCOMPARE(g->cursor().shape(), Qt::CrossCursor);
    // Die Grafik liegt im Rahmen 110, und ihr letzter Punkt in ihrer Fläche.
    QVERIFY(d.Element(110)->geometry().contains(g->geometry()));
    QVERIFY(g->Mass().PunktX(10) < g->Mass().Breite);
    // Flach unten: die unterste Pixelzeile der Fläche ist rot.
    const QImage bild = g->grab().toImage();
    const Grafikmass m = g->Mass();
    QCOMPARE(bild.pixelColor(g->Ursprung() + QPoint(m.PunktX(3) + 2, m.Hoehe - 1)),
             QColor(255, 0, 0));
    QVERIFY(p.meldung.Eintraege.empty());
}

void TabelleneditorTest::Eingangsname_data() {
    QTest::addColumn<int>("eingaenge");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("meldungen");
    QTest::addRow("ohne") << 0 << "Zeit" << 0;
    QTest::addRow("einer") << 1 << "Menge" << 0;
    QTest::addRow("zwei") << 2 << "Eingang" << 1;
}

void TabelleneditorTest::Eingangsname() {
    QFETCH(int, eingaenge);
    QFETCH(QString, text);
    QFETCH(int, meldungen);
    Editorprobe p;
    const char* namen[] = {"Menge", "Zweite"};
    for (int i = 0; i < eingaenge; ++i)
        p.Neu<WirkPfeilObjekt>(p.Neu<ZustandObjekt>(10, 10 + 40 * i, namen[i]), p.wert);
    p.Oeffne();
    QCOMPARE(qobject_cast<QLabel*>(p.dialog->Element(107))->text(), text);
    QCOMPARE(static_cast<int>(p.meldung.Eintraege.size()), meldungen);
    if (meldungen == 1) {
        QCOMPARE(p.meldung.Eintraege[0].Text, std::string("Fataler Fehler!"));
        QCOMPARE(p.meldung.Eintraege[0].Titel, std::string("Tabelleneditor"));
        QCOMPARE(p.meldung.Eintraege[0].Symbol, MeldungSymbol::Keins);
    }
}

void TabelleneditorTest::BereichsfelderFuellenListen() {
    Editorprobe p;
    p.Oeffne();
    p.Feld(102)->selectAll();
    QTest::keyClicks(p.Feld(102), QStringLiteral("20"));
    QCOMPARE(p.Liste(105), Texte({" 0.00", " 2.00", " 4.00", " 6.00", " 8.00", "10.00", "12.00",
                                  "14.00", "16.00", "18.00", "20.00"}));
    // Keine Zahl: der letzte gültige Wert bleibt ("20" und dann "20x").
    QTest::keyClicks(p.Feld(102), QStringLiteral("x"));
    QCOMPARE(p.Liste(105).last(), QStringLiteral("20.00"));
    QCOMPARE(p.dialog->Entwurf().XMax, 20.0);
    p.Feld(101)->selectAll();
    QTest::keyClicks(p.Feld(101), QStringLiteral("-5,5"));
    QCOMPARE(p.Liste(105).first(), QStringLiteral("-5.50"));
}

void TabelleneditorTest::PunkteZiehenUndOk() {
    Editorprobe p;
    p.Oeffne();
    p.Feld(103)->selectAll();
    QTest::keyClicks(p.Feld(103), QStringLiteral("50"));
    const double kurve[] = {1, 2, 4, 7, 9, 10, 9, 6, 3, 2, 1.5};
    for (int i = 0; i < 11; ++i) p.Ziehe(i, kurve[i]);
    p.Ziehe(5, 11.0); // über den oberen Rand: bleibt oben
    QCOMPARE(p.Liste(106).at(5), QStringLiteral("50.00"));
    LegeBildAb(*p.dialog, QStringLiteral("tabelleneditor_kurve"));
    p.Klicke(1);
    QCOMPARE(p.dialog->result(), int(QDialog::Accepted));
    QCOMPARE(p.wert->Gleichung, std::string("Tabelle(Zeit)"));
    QCOMPARE(int(p.wert->Tabellenart), 1);
    QVERIFY(p.wert->Definiert);
    QCOMPARE(p.wert->YMax, 50.0);
    QCOMPARE(p.wert->Tabelle->Punkte.size(), std::size_t(11));
    QCOMPARE(p.wert->Tabelle->Punkte[5].Y, 50.0);
    QCOMPARE(p.wert->Tabelle->Punkte[0].X, 0.0);
    QCOMPARE(p.wert->Tabelle->Punkte[10].X, 10.0);
    // Die Pixelstufen lassen die Zwischenwerte nahe an der gezogenen Höhe.
    QVERIFY(qAbs(p.wert->Tabelle->Punkte[3].Y - 35.0) < 1.0);
}

void TabelleneditorTest::AbbrechenAendertNichts() {
    Editorprobe p;
    p.wert->Gleichung = "3";
    p.Oeffne();
    p.Ziehe(5, 10.0);
    p.Feld(108)->setText(QStringLiteral("Anders"));
    p.Klicke(2);
    QCOMPARE(p.dialog->result(), int(QDialog::Rejected));
    QCOMPARE(p.wert->Gleichung, std::string("3"));
    QCOMPARE(p.wert->Name, std::string("Preis"));
    QCOMPARE(int(p.wert->Tabellenart), 0);
    QVERIFY(!p.wert->Tabelle);
}

// Die Felder zeigen zwei Nachkommastellen; die Bereiche selbst bleiben genau,
// bis der Benutzer ein Feld ändert.
void TabelleneditorTest::OkOhneEingabeBehaeltDieTabelle() {
    Editorprobe p;
    p.wert->YMin = 0.0;
    p.wert->YMax = 0.004;
    p.wert->Tabellenart = 1;
    p.wert->Tabelle = std::make_unique<PunktListe>();
    for (int i = 0; i <= 10; ++i) p.wert->Tabelle->Anhaengen({double(i), 0.0004 * i});
    p.Oeffne();
    QCOMPARE(p.Feld(103)->text(), QStringLiteral("0.00"));
    p.Klicke(1);
    QCOMPARE(p.wert->YMax, 0.004);
    for (int i = 0; i <= 10; ++i)
        QVERIFY(qAbs(p.wert->Tabelle->Punkte[std::size_t(i)].Y - 0.0004 * i) < 1e-15);
}

void TabelleneditorTest::VergebenerNameBleibtOffen() {
    Editorprobe p;
    p.Neu<WertObjekt>(200, 200, "Kosten");
    p.Oeffne();
    p.Feld(108)->setText(QStringLiteral("Kosten"));
    p.Klicke(1);
    QVERIFY(p.dialog->isVisible());
    QCOMPARE(p.meldung.Eintraege.size(), std::size_t(1));
    QCOMPARE(p.meldung.Eintraege[0].Text, std::string("Der Name ist bereits vergeben!"));
    QCOMPARE(int(p.wert->Tabellenart), 0);
}

// Eine Wertetabelle aus einer Datei mit vier Punkten: abgetastet auf elf, in
// ihrem eigenen Bereich.
void TabelleneditorTest::GeladeneTabelle() {
    Editorprobe p;
    QVERIFY(UebernimmWertetabelle(*p.wert,
                                  LiesWertetabelle("1990;100\n2000;200\n2010;150\n2020;175\n"),
                                  "/daten/jahre.csv", p.meldung));
    p.Oeffne();
    QCOMPARE(p.Feld(101)->text(), QStringLiteral("1990.00"));
    QCOMPARE(p.Feld(102)->text(), QStringLiteral("2020.00"));
    QCOMPARE(p.Feld(104)->text(), QStringLiteral("100.00"));
    QCOMPARE(p.Feld(103)->text(), QStringLiteral("200.00"));
    QCOMPARE(p.Liste(105).at(3), QStringLiteral("1999.00"));
    QCOMPARE(p.Liste(106).at(3), QStringLiteral("190.00"));
    QCOMPARE(p.Liste(106).at(6), QStringLiteral("160.00"));
    LegeBildAb(*p.dialog, QStringLiteral("tabelleneditor_geladen"));
    p.Klicke(1);
    QCOMPARE(int(p.wert->Tabellenart), 1);
    QCOMPARE(p.wert->Tabelle->Punkte.size(), std::size_t(11));
    QCOMPARE(p.wert->Tabelle->Punkte[3].Y, 190.0);
}

// Editor mit OK und jedes Laden außer dem abgebrochenen melden eine Änderung.
void TabelleneditorTest::WegeMeldenAenderungen() {
    Editorprobe p;
    AufzeichnendeDateiauswahl auswahl;
    QtTabellenwege wege(p.objekte, p.sprache, p.meldung, auswahl, nullptr);
    int aenderungen = 0;
    wege.NachAenderung = [&] { ++aenderungen; };
    const auto druecke = [](int id) {
        WennModal([id](QWidget* w) {
            QTest::mouseClick(qobject_cast<QPushButton*>(ElementMitNummer(*w, id)), Qt::LeftButton);
        });
    };
    druecke(2);
    wege.BearbeiteTabelle(*p.wert);
    QCOMPARE(aenderungen, 0);
    druecke(1);
    wege.BearbeiteTabelle(*p.wert);
    QCOMPARE(aenderungen, 1);
    QCOMPARE(p.wert->Gleichung, std::string("Tabelle(Zeit)"));

    wege.LadeTabelle(*p.wert); // abgebrochen
    QCOMPARE(aenderungen, 1);
    QTemporaryDir ordner;
    QFile datei(ordner.filePath(QStringLiteral("t.csv")));
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write("1;1\n0;1\n");
    datei.close();
    auswahl.Antworte({true, ordner.path().toStdString(), "t.csv"});
    wege.LadeTabelle(*p.wert);
    QCOMPARE(aenderungen, 2);
    QVERIFY(!p.wert->Definiert);
    QCOMPARE(p.meldung.Eintraege.back().Text, std::string("Fehler beim Laden der Tabelle!"));
}

QTEST_MAIN(TabelleneditorTest)
#include "TabelleneditorTest.moc"
