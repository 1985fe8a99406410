#include "installer/ui/Ausgangsfenster.h"

#include "installer/ui/Installerbilder.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

Ausgangsfenster::Ausgangsfenster(int breite, int hoehe, QWidget* eltern)
    : QWidget(eltern), bild_(Ausgangsbild(false)) {
    setObjectName(QStringLiteral("ZRBitmapWindow"));
    setCursor(Qt::ArrowCursor);
    setGeometry(breite - bild_.width() - 48, hoehe - bild_.height() - 16, bild_.width(),
                bild_.height());
}

void Ausgangsfenster::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, bild_);
}

void Ausgangsfenster::mousePressEvent(QMouseEvent* ereignis) {
    // Während der Installation zählt ein Klick nicht.
    if (ereignis->button() != Qt::LeftButton || !frei_ || gedrueckt_) return;
    gedrueckt_ = true;
    bild_ = Ausgangsbild(true);
    repaint();
    QApplication::beep();
    emit Geklickt();
}
