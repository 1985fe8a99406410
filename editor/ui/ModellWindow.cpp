/*
 * Translates Qt's mouse, key and scroll events into calls on maus_ and paints the model with the
 * drag picture over it. Mouse positions are handed on as a pair of client and model point, because
 * the drag picture lives in client coordinates and the objects in model coordinates. Handlers that
 * may change the drag state then refresh the pointer and repaint the viewport. The scroll bars
 * count steps, not pixels, so their values are multiplied by Rollschritt before use.
 */
#include "editor/ui/ModellWindow.h"

#include "editor/Editorzustand.h"
#include "editor/Symbole.h"
#include "editor/Ziehbild.h"
#include "editor/ui/Werkzeugbilder.h"
#include "model/Modell.h"
#include "platform/ui/QtZeichenflaeche.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>

ModellWindow::ModellWindow(Editorzustand& zustand, Modellbearbeitung& bearbeitung,
                           Uebersetzer& sprache, Dateizustand& datei, Meldung& meldung,
                           QWidget* eltern)
    : QAbstractScrollArea(eltern), zustand_(zustand), bearbeitung_(bearbeitung),
      dialoge_(bearbeitung, sprache, meldung, this),
      maus_(zustand, bearbeitung, datei, meldung, dialoge_) {
    setObjectName(QStringLiteral("ModellWindow"));
    setWindowTitle(QStringLiteral("Modell"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (QScrollBar* leiste : {horizontalScrollBar(), verticalScrollBar()}) {
        // The end of the range, 100 steps of 15 pixels, shifts the view by 1500 model points.
        leiste->setRange(0, Rollbereich);
        leiste->setSingleStep(1);
        leiste->setPageStep(10);
    }
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports moves only while a button is down, and the pointer would not be
    // refreshed during hovering.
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
    // At scroll position 3, client x 40 is model x 40 + 3 × 15 = 85.
    return {client.x() + stand.x() * Rollschritt, client.y() + stand.y() * Rollschritt};
}

Mauspunkt ModellWindow::Punkte(const QMouseEvent& ereignis) const {
    const QPoint client = ereignis.position().toPoint();
    return {{client.x(), client.y()}, Modellpunkt(client)};
}

void ModellWindow::BrichZugAb() {
    // The pointer is set anew only if Abbrechen returns true; the repaint happens in either case.
    if (maus_.Abbrechen()) SetzeZeiger();
    viewport()->update();
}

void ModellWindow::paintEvent(QPaintEvent*) {
    QPainter maler(viewport());
    QtZeichenflaeche flaeche(maler);
    const QPoint stand = Rollstand();
    const Punkt versatz{stand.x() * Rollschritt, stand.y() * Rollschritt};
    // Scrolled two steps to the right, model x 30 falls on the left edge.
    flaeche.SetzeUrsprung(versatz);
    ZeichneModell(flaeche, bearbeitung_.Objekte());
    // Gummiband und Rahmen liegen in Client-Koordinaten über dem Modell.
    flaeche.SetzeUrsprung({0, 0});
    // Must follow the model, since bands and frames invert the colours already painted beneath
    // them.
    ZeichneZiehbild(flaeche, maus_.Bild(), versatz);
}

// Das System meldet den zweiten Druck eines Doppelklicks als Druck und danach
// als Doppelklick; die Werkzeuge sollen nur den Doppelklick sehen.
bool ModellWindow::ZweiterDruckEinesDoppelklicks(const QMouseEvent& ereignis) {
    const QPoint ort = ereignis.position().toPoint();
    const int abstand = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    // A press is the second one if a first is remembered, less than the system's interval has
    // passed and the two lie close together. Distance is the sum of both offsets: with a limit of
    // 5, offsets 3 and 2 still count, 3 and 3 do not.
    const bool zweiter =
        druckGemerkt_ &&
        ereignis.timestamp() - letzterDruck_ <
            static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval()) &&
        (ort - letzterDruckOrt_).manhattanLength() <= abstand;
    // A recognised second press is not remembered as a first. With an interval of 400 ms, presses
    // at 1000, 1200 and 1300 give first, second, first.
    druckGemerkt_ = !zweiter;
    letzterDruck_ = ereignis.timestamp();
    letzterDruckOrt_ = ort;
    return zweiter;
}

void ModellWindow::mousePressEvent(QMouseEvent* ereignis) {
    // Escape reaches keyPressEvent only while this area has the focus.
    setFocus();
    if (ereignis->button() == Qt::LeftButton) {
        // Nothing else happens for this press; mouseDoubleClickEvent does the work, pointer and
        // repaint included.
        if (ZweiterDruckEinesDoppelklicks(*ereignis)) return;
        maus_.LinksDruck(Punkte(*ereignis));
    } else if (ereignis->button() == Qt::RightButton) {
        maus_.RechtsDruck(Punkte(*ereignis));
    }
    SetzeZeiger();
    viewport()->update();
}

void ModellWindow::mouseMoveEvent(QMouseEvent* ereignis) {
    if (maus_.Zieht()) {
        // Qt keeps sending moves to the viewport while the button is held, even from outside it,
        // so maus_ is told whether the point is still within.
        maus_.Bewegung(Punkte(*ereignis),
                       viewport()->rect().contains(ereignis->position().toPoint()));
        viewport()->update();
    }
    SetzeZeiger();
}

void ModellWindow::mouseReleaseEvent(QMouseEvent* ereignis) {
    if (ereignis->button() != Qt::LeftButton) return;
    maus_.LinksLos(Punkte(*ereignis));
    SetzeZeiger();
    viewport()->update();
}

void ModellWindow::mouseDoubleClickEvent(QMouseEvent* ereignis) {
    if (ereignis->button() != Qt::LeftButton) return;
    druckGemerkt_ = false; // ein dritter Druck ist wieder ein erster
    maus_.Doppelklick(Punkte(*ereignis));
    SetzeZeiger();
    viewport()->update();
}

void ModellWindow::keyPressEvent(QKeyEvent* ereignis) {
    // Without a running drag, Escape goes on to the base class like other keys.
    if (ereignis->key() == Qt::Key_Escape && maus_.Zieht()) {
        BrichZugAb();
        ereignis->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(ereignis);
}

void ModellWindow::SetzeZeiger() {
    // The move pointer takes precedence over the one held in zustand_.
    viewport()->setCursor(maus_.ZeigtVerschiebezeiger() ? QCursor(Qt::SizeAllCursor)
                                                        : ZeigerFuer(zustand_.Mauszeiger));
}

// The whole viewport is repainted instead of shifting its pixels, because the drag picture is
// fixed to the client area and must not move along with the model.
void ModellWindow::scrollContentsBy(int, int) {
    viewport()->update();
}
