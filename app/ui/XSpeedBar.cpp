/*
 * Shows the command buttons and passes their clicks on as the signal Befehl. LegeKnoepfeAn loads
 * the pictures, lets OrdneKnoepfe place the buttons and creates a SpeedButton for each place. The
 * bar also filters the events of its buttons, so that help text stands in the status line while
 * the left mouse button is held.
 */
#include "app/ui/XSpeedBar.h"

#include "app/Schnellleiste.h"
#include "app/Statushilfe.h"
#include "app/ui/StatusWindow.h"

#include <QMouseEvent>
#include <QPainter>
#include <vector>

SpeedButton::SpeedButton(int id, const QPixmap& bild, QWidget* eltern)
    : QAbstractButton(eltern), id_(id), bild_(bild) {
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(bild.size());
    setObjectName(QStringLiteral("SpeedButton%1").arg(id));
}

void SpeedButton::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    if (isDown()) {
        // Gedrückt rückt das Bild um ein Pixel nach rechts unten.
        const QSize s = bild_.size() - QSize(2, 2);
        // A 24 by 24 picture is cut to 22 by 22, which leaves a one pixel edge free on each side.
        maler.drawPixmap(QRect(QPoint(1, 1), s), bild_, QRect(QPoint(0, 0), s));
    } else {
        maler.drawPixmap(0, 0, bild_);
    }
}

XSpeedBar::XSpeedBar(QWidget* eltern, StatusWindow* status) : QWidget(eltern), status_(status) {
    setObjectName(QStringLiteral("XSpeedBar"));
    setFocusPolicy(Qt::NoFocus);
}

// Call it once; a second call would add another set of buttons.
void XSpeedBar::LegeKnoepfeAn() {
    const auto knoepfe = SchnellKnoepfe();
    std::vector<QPixmap> bilder;
    std::vector<bool> geladen;
    for (const auto& k : knoepfe) {
        bilder.emplace_back(
            QStringLiteral(":/bilder/knopf_%1.xpm").arg(QString::fromLatin1(k.Bild).toLower()));
        // Failed pictures stay in the list too, so one index fits knoepfe, bilder and geladen
        // alike.
        geladen.push_back(!bilder.back().isNull());
    }
    for (const auto& platz : OrdneKnoepfe(geladen, &wunschhoehe_)) {
        const auto i = static_cast<std::size_t>(platz.Knopf);
        const int id = knoepfe[i].Id;
        auto* knopf = new SpeedButton(id, bilder[i], this);
        knopf->move(Innen + QPoint(platz.X, platz.Y));
        knopf->installEventFilter(this);
        connect(knopf, &QAbstractButton::clicked, this, [this, id] { emit Befehl(id); });
        knopf->show();
    }
}

bool XSpeedBar::eventFilter(QObject* objekt, QEvent* ereignis) {
    auto* knopf = qobject_cast<SpeedButton*>(objekt);
    const bool maus = ereignis->type() == QEvent::MouseButtonPress ||
                      ereignis->type() == QEvent::MouseButtonRelease;
    // status_ is a QPointer and becomes null if the status line is destroyed first.
    if (knopf != nullptr && status_ && maus &&
        static_cast<QMouseEvent*>(ereignis)->button() == Qt::LeftButton) {
        if (ereignis->type() == QEvent::MouseButtonPress)
            status_->SetzeText(QString::fromStdString(HilfeText(knopf->Id())));
        else
            status_->SetzeText(std::nullopt);
    }
    // Passing the event on lets the button still react to the click.
    return QWidget::eventFilter(objekt, ereignis);
}

void XSpeedBar::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.fillRect(rect(), QColor(192, 192, 192));
    maler.setPen(Qt::black);
    maler.drawRect(rect().adjusted(0, 0, -1, -1));
}
