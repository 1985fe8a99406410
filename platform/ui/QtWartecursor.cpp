/*
 * Counts its own pushes onto Qt's override cursor stack, so restoring and destruction pop no more
 * than those.
 */
#include "platform/ui/QtWartecursor.h"

#include <QApplication>

QtWartecursor::~QtWartecursor() {
    while (gezeigt_ > 0) Wiederherstellen();
}

void QtWartecursor::Zeige() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++gezeigt_;
}

void QtWartecursor::Wiederherstellen() {
    if (gezeigt_ == 0) return;
    QApplication::restoreOverrideCursor();
    --gezeigt_;
}
