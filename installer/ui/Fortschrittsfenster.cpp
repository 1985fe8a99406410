#include "installer/ui/Fortschrittsfenster.h"

#include <QApplication>
#include <QPainter>

Fortschrittsfenster::Fortschrittsfenster(int zeilenabstand, QWidget* eltern)
    : QWidget(eltern), l_(zeilenabstand) {
    setObjectName(QStringLiteral("ZRStatusWindows"));
    setWindowTitle(QStringLiteral("FAKE"));
    resize(360, 8 * l_ + 10);
    setCursor(Qt::ArrowCursor);
}

void Fortschrittsfenster::SetzeBeschreibung(const QString& text) {
    beschreibung_ = text;
    setWindowTitle(text);
}

void Fortschrittsfenster::SetzeZeilen(const QString& kopierzeile, const QString& zielzeile) {
    kopierzeile_ = kopierzeile;
    zielzeile_ = zielzeile;
}

void Fortschrittsfenster::Fortschritt(std::uint16_t prozent) {
    prozent_ = prozent;
    if (isVisible()) repaint();
}

void Fortschrittsfenster::paintEvent(QPaintEvent*) {
    if (ersteAnzeige_) {
        ersteAnzeige_ = false;
        emit ErsteAnzeige();
        return;
    }
    const int w = width();
    const int h = height();
    const int L = l_;
    QPainter p(this);
    p.setPen(Qt::black);
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(0, 0, w - 1, h - 1);
    p.setBrush(Qt::NoBrush);
    p.drawRect(4, 4, w - 9, h - 9);
    p.setPen(QPen(QColor(120, 120, 120), 2));
    p.drawLine(5, 5, 5, h - 5);
    p.drawLine(5, 5, w - 5, 5);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(5, h - 5, w - 5, h - 5);
    p.drawLine(w - 5, 5, w - 5, h - 5);

    const int ende = 20 + static_cast<int>((w - 40) * prozent_ / 100);
    p.fillRect(QRect(QPoint(20, 3 * L), QPoint(ende - 1, 5 * L + 5 - 1)), QColor(0, 255, 0));

    p.setFont(QApplication::font());
    p.setPen(Qt::black);
    const QFontMetrics m(p.font());
    auto mittig = [&](const QString& text, int y) {
        p.drawText(QPoint(w / 2 - m.horizontalAdvance(text) / 2, y + m.ascent()), text);
    };
    mittig(QString::number(static_cast<long>(prozent_)) + QStringLiteral(" %"), 5 * L + 8);
    mittig(beschreibung_, 6 * L + 8);
    p.drawText(QPoint(20, 8 + m.ascent()), kopierzeile_);
    p.drawText(QPoint(20, L + 8 + m.ascent()), zielzeile_);
}
