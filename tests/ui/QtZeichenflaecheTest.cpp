// Pixelregeln des QPainter-Adapters: Kästen ohne rechten/unteren Rand, Linien ohne
// Endpunkt, Textfarbe, Texthintergrund, Umkehren, Ursprung, Schrift.

#include "platform/ui/QtZeichenflaeche.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTest>

namespace {

// RGB32 has no transparency, so pixels can be compared exactly with qRgb values.
QImage WeissesBild(int b = 40, int h = 30) {
    QImage bild(b, h, QImage::Format_RGB32);
    bild.fill(Qt::white);
    return bild;
}

bool Weiss_(const QImage& bild, int x, int y) {
    return bild.pixel(x, y) == qRgb(255, 255, 255);
}

// Kleinster Kasten um alle nicht weißen Pixel (rechts/unten ausschließlich).
QRect Umriss(const QImage& bild) {
    // Starts as a null rectangle, which has no effect when united with another. An image that is
    // white throughout therefore returns a null rectangle.
    QRect r;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (!Weiss_(bild, x, y)) r |= QRect(x, y, 1, 1);
    return r;
}

// Counts exact matches only; blended edge pixels of smoothed text would not be included.
int ZaehleFarbe(const QImage& bild, QRgb farbe) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) == farbe) ++n;
    return n;
}

} // namespace

class QtZeichenflaecheTest : public QObject {
    Q_OBJECT

private slots:
    void figurenInnerhalbDesKastens_data() {
        QTest::addColumn<int>("art");
        QTest::addRow("Rechteck") << 0;
        QTest::addRow("Ellipse") << 1;
        QTest::addRow("Kreis 22") << 2;
    }
    void figurenInnerhalbDesKastens() {
        QFETCH(int, art);
        QImage bild = WeissesBild(60, 50);
        {
            // The painter has its own block so that drawing has ended before the pixels are read.
            // The same pattern is used in most tests below.
            QPainter maler(&bild);
            QtZeichenflaeche f(maler);
            if (art == 0) f.Rechteck({3, 4, 11, 9});
            if (art == 1) f.Ellipse({3, 4, 11, 9});
            if (art == 2) f.Ellipse({10, 5, 32, 27}); // Ventilkreis: Durchmesser 22
        }
        // The boxes are given as left, top, right, bottom, and the far edges are excluded: 11 - 3
        // = 8 wide and 9 - 4 = 5 high, for the circle 32 - 10 = 22 and 27 - 5 = 22.
        const QRect erwartet = art == 2 ? QRect(10, 5, 22, 22) : QRect(3, 4, 8, 5);
        QCOMPARE(Umriss(bild), erwartet);
    }

    void linieOhneEndpunkt() {
        QImage bild = WeissesBild();
        {
            QPainter maler(&bild);
            QtZeichenflaeche f(maler);
            // Covers x = 2 to 7; the end point 8 stays white.
            f.Linie({2, 5}, {8, 5});
            f.Polylinie({{2, 10}, {8, 10}, {8, 20}});
        }
        QVERIFY(!Weiss_(bild, 7, 5));
        QVERIFY(Weiss_(bild, 8, 5));
        QVERIFY(!Weiss_(bild, 8, 10)); // innere Ecke gehört dazu
        // The second segment of the polyline runs down to y = 19 and leaves out its own end point
        // at 20.
        QVERIFY(!Weiss_(bild, 8, 19));
        QVERIFY(Weiss_(bild, 8, 20));
    }

    void rechteckFuelltMitPinsel() {
        QImage bild = WeissesBild();
        // A blue ground makes the white filling visible. Neither pen nor brush is set, so this
        // also fixes the defaults: black outline, white filling.
        bild.fill(Qt::blue);
        {
            QPainter maler(&bild);
            QtZeichenflaeche f(maler);
            f.Rechteck({2, 2, 12, 12});
        }
        QCOMPARE(bild.pixel(6, 6), qRgb(255, 255, 255));
        QCOMPARE(bild.pixel(2, 2), qRgb(0, 0, 0));
        // The corner at right and bottom lies outside the rectangle and keeps the ground colour.
        QCOMPARE(bild.pixel(12, 12), qRgb(0, 0, 255));
    }

    // Text in der Textfarbe, nicht in der Stiftfarbe; deckend mit weißem Hintergrund.
    void textfarbeUndHintergrund_data() {
        QTest::addColumn<bool>("transparent");
        QTest::addRow("deckend") << false;
        QTest::addRow("transparent") << true;
    }
    void textfarbeUndHintergrund() {
        QFETCH(bool, transparent);
        QImage bild = WeissesBild(80, 30);
        bild.fill(Qt::blue);
        {
            QPainter maler(&bild);
            // Without smoothing the letters consist of pure red pixels; otherwise many would be
            // mixed with the ground and not be counted.
            maler.setRenderHint(QPainter::TextAntialiasing, false);
            QtZeichenflaeche f(maler);
            // The pen is black on purpose: if text were drawn with it, black pixels would appear
            // and the count of 0 would fail.
            f.SetzeStift({Schwarz, 1, Linienart::Durchgezogen});
            f.SetzeTextfarbe(Rot);
            f.SetzeHintergrundTransparent(transparent);
            f.Text({0, 0, 80, 30}, "Wx", TextAusrichtung::Links, false);
        }
        QVERIFY(ZaehleFarbe(bild, qRgb(255, 0, 0)) > 10);
        QCOMPARE(ZaehleFarbe(bild, qRgb(0, 0, 0)), 0);
        // On the blue ground white can come only from the text background, so it must be present
        // when opaque and absent when transparent.
        QCOMPARE(ZaehleFarbe(bild, qRgb(255, 255, 255)) > 0, !transparent);
    }

    void umkehren() {
        QImage bild = WeissesBild();
        bild.setPixel(5, 5, qRgb(10, 20, 30));
        const QImage vorher = bild;
        {
            QPainter maler(&bild);
            QtZeichenflaeche f(maler);
            f.Invertiere({0, 0, 10, 10});
            QCOMPARE(bild.pixel(0, 0), qRgb(0, 0, 0)); // QImage-Maler zeichnet sofort
            // Each channel becomes 255 minus its value: 10, 20, 30 turn into 245, 235, 225.
            QCOMPARE(bild.pixel(5, 5), qRgb(245, 235, 225));
            QCOMPARE(bild.pixel(10, 10), qRgb(255, 255, 255));
            // Inverting the same box a second time restores the first image, which is compared
            // after the block.
            f.Invertiere({0, 0, 10, 10});
        }
        QCOMPARE(bild, vorher);
    }

    // Gummiband: einmal sichtbar, zweimal wieder das alte Bild; Text bleibt normal.
    void invertierendZeichnen() {
        QImage bild = WeissesBild();
        {
            QPainter maler(&bild);
            QtZeichenflaeche f(maler);
            f.SetzeStift({Blau, 1, Linienart::Durchgezogen});
            f.Rechteck({20, 20, 30, 28});
        }
        const QImage vorher = bild;
        {
            QPainter maler(&bild);
            QtZeichenflaeche f(maler);
            f.SetzeInvertierend(true);
            f.Linie({0, 2}, {30, 2});
            f.Rechteck({18, 18, 32, 29});
        }
        QCOMPARE(bild.pixel(5, 2), qRgb(0, 0, 0));
        // This pixel lies inside both rectangles. It was white and would be black if the inverting
        // rectangle filled its inside.
        QCOMPARE(bild.pixel(25, 24), qRgb(255, 255, 255)); // nicht gefüllt
        {
            QPainter maler(&bild);
            QtZeichenflaeche f(maler);
            // The mode belongs to the drawing surface, so the new one in this block has to be
            // switched over again.
            f.SetzeInvertierend(true);
            f.Linie({0, 2}, {30, 2});
            f.Rechteck({18, 18, 32, 29});
        }
        QCOMPARE(bild, vorher);
    }

    void ursprungUndBeschneidung() {
        QImage bild = WeissesBild();
        {
            QPainter maler(&bild);
            QtZeichenflaeche f(maler);
            f.SetzeUrsprung({100, 200});
            f.SetzeUrsprung({10, 20}); // ersetzt, addiert nicht
            // With origin (10, 20) the corner (12, 22) lands on pixel (2, 2), and the excluded
            // right edge 16 on pixel 6.
            f.Rechteck({12, 22, 16, 26});
            // The clip is given in shifted coordinates too: x from 20 to below 25 is pixel 10 to
            // 14, so the long line shows only there and pixels 9 and 15 stay white.
            f.Beschneide({20, 20, 25, 40});
            f.Linie({0, 30}, {40, 30});
            f.HebeBeschneidungAuf();
            // Maps to pixels 0 to 3 in row 20, outside the former clip, so it is visible only if
            // the clip was really lifted.
            f.Linie({10, 40}, {14, 40});
        }
        QVERIFY(!Weiss_(bild, 2, 2));
        QVERIFY(Weiss_(bild, 6, 2));
        QVERIFY(Weiss_(bild, 9, 10));
        QVERIFY(!Weiss_(bild, 10, 10));
        QVERIFY(!Weiss_(bild, 14, 10));
        QVERIFY(Weiss_(bild, 15, 10));
        QVERIFY(!Weiss_(bild, 0, 20));
    }

    // "Arial" 14 findet Liberation Sans; Zeilenhöhe = Ober- + Unterlänge + Abstand.
    void namensschrift() {
        const QFont schrift = QtZeichenflaeche::NachQFont({"Arial", 14, 400});
        QCOMPARE(QFontInfo(schrift).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(schrift).pixelSize(), 14);
        QImage bild = WeissesBild();
        // No block is needed here because no pixels are read. The painter is declared after the
        // image and so is destroyed before it.
        QPainter maler(&bild);
        QtZeichenflaeche f(maler);
        f.SetzeSchrift({"Arial", 14, 400});
        // The line height of 16 is larger than the font's pixel size of 14, so the two must not be
        // used interchangeably for line spacing.
        QCOMPARE(f.Zeilenhoehe(), 16);
        QVERIFY(f.TextBreite("Bevölkerung") > f.TextBreite("Bev"));
        QCOMPARE(f.AktuelleSchrift(), (Schrift{"Arial", 14, 400}));
        // The third value is the weight: 400 is normal, and 700 must arrive as bold.
        QCOMPARE(QFontInfo(QtZeichenflaeche::NachQFont({"Arial", 14, 700})).bold(), true);
    }
};

QTEST_MAIN(QtZeichenflaecheTest)
#include "QtZeichenflaecheTest.moc"
