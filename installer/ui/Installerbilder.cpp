#include "installer/ui/Installerbilder.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace {

const QColor Hellgrau(192, 192, 192);
const QColor Dunkelgrau(128, 128, 128);

// Ein Knopf im alten Stil: erhaben oder eingedrückt.
void Knopfrahmen(QPainter& p, const QRect& r, bool gedrueckt) {
    p.fillRect(r, Hellgrau);
    p.setPen(Qt::black);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    const QRect innen = r.adjusted(1, 1, -2, -2);
    const QColor hell = gedrueckt ? Dunkelgrau : Qt::white;
    const QColor dunkel = gedrueckt ? Hellgrau : Dunkelgrau;
    for (int i = 0; i < 2; ++i) {
        const QRect k = innen.adjusted(i, i, -i, -i);
        p.setPen(hell);
        p.drawLine(k.topLeft(), k.topRight());
        p.drawLine(k.topLeft(), k.bottomLeft());
        p.setPen(dunkel);
        p.drawLine(k.bottomLeft(), k.bottomRight());
        p.drawLine(k.topRight(), k.bottomRight());
    }
}

} // namespace

QPixmap Ausgangsbild(bool gedrueckt) {
    QPixmap bild(96, 64);
    bild.fill(Hellgrau);
    QPainter p(&bild);
    Knopfrahmen(p, bild.rect(), gedrueckt);
    const int v = gedrueckt ? 1 : 0; // eingedrückt rückt der Inhalt nach rechts unten
    // Eine offene Tür mit Pfeil hinaus.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(128, 0, 0));
    p.drawRect(12 + v, 10 + v, 22, 34);
    p.setBrush(QColor(255, 255, 0));
    p.drawPolygon(QPolygon({QPoint(12 + v, 10 + v), QPoint(24 + v, 14 + v), QPoint(24 + v, 48 + v),
                            QPoint(12 + v, 44 + v)}));
    p.setBrush(QColor(0, 128, 0));
    p.drawPolygon(QPolygon({QPoint(40 + v, 24 + v), QPoint(54 + v, 24 + v), QPoint(54 + v, 18 + v),
                            QPoint(66 + v, 27 + v), QPoint(54 + v, 36 + v), QPoint(54 + v, 30 + v),
                            QPoint(40 + v, 30 + v)}));
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(13);
    schrift.setBold(true);
    p.setFont(schrift);
    p.setPen(Qt::black);
    p.drawText(QRect(4 + v, 46 + v, 88, 14), Qt::AlignCenter, QStringLiteral("Beenden"));
    return bild;
}

QPixmap Installersymbol(const QString& name) {
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    if (name == QLatin1String("DISK")) {
        p.setPen(Qt::black);
        p.setBrush(QColor(0, 0, 128));
        p.drawPolygon(
            QPolygon({QPoint(2, 2), QPoint(27, 2), QPoint(30, 5), QPoint(30, 30), QPoint(2, 30)}));
        p.setBrush(Hellgrau);
        p.drawRect(9, 2, 14, 9);
        p.setBrush(QColor(0, 0, 128));
        p.drawRect(18, 3, 3, 6);
        p.setBrush(Qt::white);
        p.drawRect(6, 15, 20, 13);
        p.setPen(Dunkelgrau);
        for (int y = 19; y <= 25; y += 3) p.drawLine(9, y, 23, y);
    } else if (name == QLatin1String("JA")) {
        p.setPen(QPen(QColor(0, 128, 0), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygon({QPoint(5, 17), QPoint(13, 25), QPoint(27, 7)}));
    } else if (name == QLatin1String("NEIN")) {
        p.setPen(QPen(QColor(192, 0, 0), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(7, 7, 25, 25);
        p.drawLine(25, 7, 7, 25);
    }
    return bild;
}
