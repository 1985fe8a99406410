// Bilder der Symbole über den QPainter-Adapter: Beispielmodelle und kleine Modelle
// aus dem Code als PNG unter $KELVORA_ARTEFAKTE zum Ansehen (keine Vergleichsbilder),
// dazu Pixelproben, die nur vom Adapter und der Reihenfolge abhängen.

#include "editor/Symbole.h"
#include "model/Modelldatei.h"
#include "model/Objekte.h"
#include "platform/ui/QtZeichenflaeche.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

template <class T, class... A> T* Neu(ObjektListe& l, A&&... a) {
    return l.Einfuegen(std::make_unique<T>(std::forward<A>(a)...));
}

// Wolke → Bevölkerung → Wolke mit Raten, Hilfsgrößen und Pfeilen.
void Kette(ObjektListe& l) {
    auto* quelle = Neu<Wolke>(l, 60, 120);
    auto* bev = Neu<ZustandObjekt>(l, 220, 120, "Bev\xF6lkerung");
    auto* senke = Neu<Wolke>(l, 380, 120);
    auto* geb = Neu<VentilObjekt>(l, 0, 0, "Geburten", quelle, bev);
    auto* ste = Neu<VentilObjekt>(l, 0, 0, "Sterbef\xE4lle", bev, senke);
    auto* gr = Neu<WertObjekt>(l, 100, 230, "Geburtenrate");
    auto* sr = Neu<WertObjekt>(l, 340, 230, "Sterberate");
    Neu<WirkPfeilObjekt>(l, gr, geb);
    Neu<WirkPfeilObjekt>(l, sr, ste);
    Neu<WirkPfeilObjekt>(l, bev, geb);
    Neu<WirkPfeilObjekt>(l, bev, ste);
    bev->Definiert = true;
    geb->Definiert = true;
    gr->Definiert = true;
    sr->Definiert = true;
}

// Zwei Zustände übereinander und einer daneben: senkrechte Knicke in beide Richtungen.
void Uebereinander(ObjektListe& l) {
    auto* a = Neu<ZustandObjekt>(l, 120, 60, "Oben");
    auto* b = Neu<ZustandObjekt>(l, 120, 240, "Unten");
    auto* c = Neu<ZustandObjekt>(l, 380, 150, "Rechts");
    Neu<VentilObjekt>(l, 0, 0, "Fallen", a, b);
    Neu<VentilObjekt>(l, 0, 0, "Hin", b, c);
    Neu<VentilObjekt>(l, 0, 0,
                      "Zur\xFC"
                      "ck",
                      c, a);
    for (auto& o : l) o->Definiert = true;
}

// Konstante (rot), Tabellen, langer Name, Pfeile in alle Richtungen.
void Konstanten(ObjektListe& l) {
    auto* mitte = Neu<WertObjekt>(l, 240, 150, "Konstante");
    const int ziele[][2] = {{360, 150}, {330, 60},  {240, 40},  {150, 60},
                            {120, 150}, {150, 240}, {240, 260}, {330, 240}};
    int n = 0;
    for (const auto& z : ziele) {
        auto* w = Neu<WertObjekt>(l, z[0], z[1], "W" + std::to_string(++n));
        w->Tabellenart = static_cast<std::uint8_t>(n % 3);
        w->Definiert = n % 2 == 0;
        Neu<WirkPfeilObjekt>(l, mitte, w);
    }
    mitte->Definiert = true;
    Neu<ZustandObjekt>(l, 440, 40, "Ein_sehr_langer_Bestandsname");
}

QString Artefaktordner() {
    QString ordner = qEnvironmentVariable("KELVORA_ARTEFAKTE");
    if (ordner.isEmpty()) ordner = QStringLiteral(KELVORA_BAU "/artefakte");
    QDir().mkpath(ordner);
    return ordner;
}

QImage Zeichnung(const ObjektListe& liste, Punkt ursprung = {}) {
    int breite = 480;
    int hoehe = 300;
    for (const auto& o : liste) {
        breite = std::max(breite, o->Rechteck.Rechts + 140 - ursprung.X);
        hoehe = std::max(hoehe, o->Rechteck.Unten + 40 - ursprung.Y);
    }
    QImage bild(std::min(breite, 4000), std::min(hoehe, 4000), QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    QtZeichenflaeche flaeche(maler);
    flaeche.SetzeUrsprung(ursprung);
    ZeichneModell(flaeche, liste);
    return bild;
}

bool AllesWeiss(const QImage& bild) {
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
}

using Bauplan = void (*)(ObjektListe&);
const Bauplan Bauplaene[] = {Kette, Uebereinander, Konstanten};

} // namespace

class SymbolbilderTest : public QObject {
    Q_OBJECT

private slots:
    void modelleAusDemCode_data() {
        QTest::addColumn<int>("bau");
        QTest::addRow("kette") << 0;
        QTest::addRow("uebereinander") << 1;
        QTest::addRow("konstanten") << 2;
    }
    void modelleAusDemCode() {
        QFETCH(int, bau);
        ObjektListe liste;
        Bauplaene[bau](liste);
        const QImage bild = Zeichnung(liste);
        const QString datei = Artefaktordner() + "/symbole_" + QTest::currentDataTag() + ".png";
        QVERIFY(bild.save(datei));

        // Zustände blau umrandet und weiß gefüllt (über allem anderen), Wolken und
        // Ventile blau, Hilfsgrößen schwarz oder als Konstante rot.
        for (const auto& o : liste) {
            const Kasten r = o->Rechteck;
            const Punkt m = o->Mitte();
            if (o->Art == ArtZustand) {
                QCOMPARE(bild.pixel(r.Links, m.Y), qRgb(0, 0, 255));
                QCOMPARE(bild.pixel(r.Rechts - 1, m.Y), qRgb(0, 0, 255));
                QCOMPARE(bild.pixel(r.Rechts, m.Y) == qRgb(0, 0, 255), false);
                // Pfeile beginnen 12 Pixel neben der Mitte, also im Kasten; er deckt sie zu.
                if (o->Definiert)
                    for (int y = r.Oben + 1; y < r.Unten - 1; ++y)
                        for (int x = r.Links + 1; x < r.Rechts - 1; ++x)
                            QCOMPARE(bild.pixel(x, y), qRgb(255, 255, 255));
            } else if (o->Art == ArtWert) {
                const QRgb erwartet = o->AnzahlEingaenge == 0 ? qRgb(255, 0, 0) : qRgb(0, 0, 0);
                QCOMPARE(bild.pixel(r.Links, m.Y), erwartet);
                QCOMPARE(bild.pixel(m.X, r.Unten - 1), erwartet);
            } else if (o->Art == ArtVentil) {
                const auto* v = static_cast<const VentilObjekt*>(o.get());
                QCOMPARE(bild.pixel(v->VentilX, v->VentilY - 5), qRgb(0, 0, 255)); // Querbalken
            }
        }
    }

    // Mit verschobenem Ursprung liegt alles um den Ursprung versetzt.
    void ursprungVerschiebtDasBild() {
        ObjektListe liste;
        Kette(liste);
        const QImage ganz = Zeichnung(liste);
        const QImage verschoben = Zeichnung(liste, {30, 15});
        QVERIFY(verschoben.save(Artefaktordner() + "/symbole_kette_verschoben.png"));
        QCOMPARE(verschoben.copy(0, 0, 300, 200), ganz.copy(30, 15, 300, 200));
    }

    // Übermalen in Weiß lässt ohne Kantenglättung nichts zurück.
    void loeschenLaesstKeineSpur_data() {
        QTest::addColumn<int>("position");
        for (int i = 0; i < 12; ++i) QTest::addRow("objekt %d", i) << i;
    }
    void loeschenLaesstKeineSpur() {
        QFETCH(int, position);
        ObjektListe liste;
        Kette(liste);
        Neu<WertObjekt>(liste, 200, 280, "Tabelle")->Tabellenart = 1;
        QVERIFY(position < liste.Anzahl());
        SimuObjekt& o = *liste.An(position);
        QImage bild(500, 320, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::TextAntialiasing, false);
        QtZeichenflaeche flaeche(maler);
        Zeichne(flaeche, o);
        QVERIFY(!AllesWeiss(bild));
        Loesche(flaeche, o);
        QVERIFY2(AllesWeiss(bild), o.TypName());
    }

    // Die Beispielmodelle, sobald es sie gibt.
    void beispielmodelle() {
        const QDir ordner(QStringLiteral(KELVORA_QUELLEN "/examples"));
        const QStringList dateien = ordner.entryList({"*.dyn"}, QDir::Files, QDir::Name);
        if (dateien.isEmpty()) QSKIP("noch keine Beispielmodelle");
        for (const QString& name : dateien) {
            Modell modell;
            QCOMPARE(LiesModell(ordner.filePath(name).toStdString(), modell), 0);
            const QImage bild = Zeichnung(modell.Objekte);
            QVERIFY(!AllesWeiss(bild));
            QVERIFY(
                bild.save(Artefaktordner() + "/beispiel_" + QFileInfo(name).baseName() + ".png"));
        }
    }
};

QTEST_MAIN(SymbolbilderTest)
#include "SymbolbilderTest.moc"
