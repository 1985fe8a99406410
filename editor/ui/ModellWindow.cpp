#include "editor/ui/ModellWindow.h"

#include "editor/Editorzustand.h"
#include "editor/Symbole.h"
#include "editor/ui/Werkzeugbilder.h"
#include "model/Modell.h"
#include "platform/ui/QtZeichenflaeche.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

ModellWindow::ModellWindow(Editorzustand& zustand, const Modell& modell, QWidget* eltern)
    : QAbstractScrollArea(eltern), zustand_(zustand), modell_(modell) {
    setObjectName(QStringLiteral("ModellWindow"));
    setWindowTitle(QStringLiteral("Modell"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (QScrollBar* leiste : {horizontalScrollBar(), verticalScrollBar()}) {
        leiste->setRange(0, Rollbereich);
        leiste->setSingleStep(1);
        leiste->setPageStep(10);
    }
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(true);
    QPalette farben = viewport()->palette();
    farben.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(farben);
}

QPoint ModellWindow::Rollstand() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void ModellWindow::RolleZu(int x, int y) {
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
}

Punkt ModellWindow::Modellpunkt(QPoint client) const {
    const QPoint stand = Rollstand();
    return {client.x() + stand.x() * Rollschritt, client.y() + stand.y() * Rollschritt};
}

void ModellWindow::paintEvent(QPaintEvent*) {
    QPainter maler(viewport());
    QtZeichenflaeche flaeche(maler);
    const QPoint stand = Rollstand();
    flaeche.SetzeUrsprung({stand.x() * Rollschritt, stand.y() * Rollschritt});
    ZeichneModell(flaeche, modell_.Objekte);
}

void ModellWindow::mouseMoveEvent(QMouseEvent* ereignis) {
    viewport()->setCursor(ZeigerFuer(zustand_.Mauszeiger));
    QAbstractScrollArea::mouseMoveEvent(ereignis);
}

void ModellWindow::scrollContentsBy(int, int) {
    viewport()->update();
}
