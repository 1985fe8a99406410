/*
 * Shows the scale values as a graph and lets the left button drag one of them. Mouse points are
 * shifted into the area inside the border before zug_ sees them, and painting uses the same
 * origin. PunktGesetzt is emitted after zug_ has finished.
 */
#include "editor/ui/TabellenGrafik.h"

#include "platform/ui/QtZeichenflaeche.h"

#include <QMouseEvent>
#include <QPainter>

TabellenGrafik::TabellenGrafik(Skalenwerte& werte, QWidget* eltern)
    : QWidget(eltern), werte_(werte) {
    setObjectName(QStringLiteral("GrafikWindow"));
    setWindowTitle(QStringLiteral("Grafik"));
    setCursor(Qt::CrossCursor);
    // Qt no longer clears the background, so paintEvent must fill the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Grafikmass TabellenGrafik::Mass() const {
    // One border pixel on each side: width 202 leaves 200.
    return {width() - 2, height() - 2};
}

Punkt TabellenGrafik::Innen(const QPoint& p) const {
    return {p.x() - Ursprung().x(), p.y() - Ursprung().y()};
}

void TabellenGrafik::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.fillRect(rect(), Qt::white);
    maler.setPen(Qt::black);
    // A one-pixel pen draws the right and bottom lines at x + width and y + height, so both are
    // reduced by 1 to stay visible.
    maler.drawRect(rect().adjusted(0, 0, -1, -1));
    const Grafikmass m = Mass();
    // Set before translate, because the rectangle is in widget coordinates.
    maler.setClipRect(QRect(Ursprung(), QSize(m.Breite, m.Hoehe)));
    maler.translate(Ursprung());
    QtZeichenflaeche f(maler);
    ZeichneTabellengrafik(f, m, werte_);
    if (zug_.Aktiv()) {
        f.SetzeStift(Stift{});
        f.Polylinie(zug_.Gummiband());
    }
}

void TabellenGrafik::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() != Qt::LeftButton) return;
    // Beginne can decline the point; then no drag starts and nothing is repainted.
    if (zug_.Beginne(Mass(), werte_, Innen(ereignis->position().toPoint()))) update();
}

void TabellenGrafik::mouseMoveEvent(QMouseEvent* ereignis) {
    if (!zug_.Aktiv()) return;
    // Only the height is passed on, so sideways movement has no effect.
    zug_.Bewege(Innen(ereignis->position().toPoint()).Y);
    update();
}

void TabellenGrafik::mouseReleaseEvent(QMouseEvent* ereignis) {
    if (ereignis->button() != Qt::LeftButton || !zug_.Aktiv()) return;
    const int index = zug_.Beende(Innen(ereignis->position().toPoint()).Y, werte_);
    update();
    emit PunktGesetzt(index);
}
