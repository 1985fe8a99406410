/*
 * Draws the status line and decides which of two texts it shows. The setters store their text and
 * request a repaint; paintEvent then draws what SichtbarerText returns, the display text if there
 * is one and the idle text otherwise.
 */
#include "app/ui/StatusWindow.h"

#include <QPainter>

StatusWindow::StatusWindow(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("StatusWindow"));
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    schrift_ = QFont(QStringLiteral("Arial"));
    schrift_.setStyleHint(QFont::SansSerif);
    schrift_.setPixelSize(13);
    schrift_.setWeight(QFont::Bold);
}

void StatusWindow::SetzeText(const std::optional<QString>& text) {
    // No value and an empty string have the same effect: the idle text shows again.
    anzeigetext_ = text ? text->left(LaengsterText) : QString();
    update();
}

void StatusWindow::SetzeLeerlauftext(const QString& text) {
    leerlauftext_ = text;
    update();
}

QString StatusWindow::SichtbarerText() const {
    if (!anzeigetext_.isEmpty()) return anzeigetext_;
    return leerlauftext_.value_or(QString());
}

void StatusWindow::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    // Dünner Rand des Fensters, innen der Client-Bereich.
    maler.fillRect(rect(), QColor(192, 192, 192));
    maler.setPen(Qt::black);
    // drawRect reaches one pixel past the given width and height, hence the -1.
    maler.drawRect(rect().adjusted(0, 0, -1, -1));
    maler.translate(1, 1);
    const int breite = width() - 2;
    const int hoehe = height() - 2;

    const int links = 4;
    const int oben = 2;
    const int rechts = breite - 4;
    const int unten = hoehe - 3;
    maler.setPen(QColor(128, 128, 128));
    maler.drawLine(links, unten, links, oben);
    maler.drawLine(links, oben, rechts, oben);
    maler.setPen(Qt::white);
    maler.drawLine(rechts, oben, rechts, unten);
    maler.drawLine(rechts, unten, links, unten);

    maler.setFont(schrift_);
    maler.setPen(Qt::black);
    // drawText expects the baseline, so adding the ascent puts the top of the font at 3.
    maler.drawText(QPoint(8, 3 + QFontMetrics(schrift_).ascent()), SichtbarerText());
}
