/*
 * Builds a splash window and shows it for a given time, blocking the caller. ZeigeStartbild first
 * handles events briefly so that the window can appear, then sleeps for the rest; without the
 * picture it returns at once.
 */
#include "app/ui/Startbild.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QThread>

std::unique_ptr<QWidget> BaueStartbild() {
    QPixmap bild(QStringLiteral(":/bilder/Start.xpm"));
    if (bild.isNull()) return nullptr;
    auto fenster = std::make_unique<QLabel>();
    fenster->setObjectName(QStringLiteral("Start"));
    fenster->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    fenster->setPixmap(bild);
    fenster->setFixedSize(bild.size());
    if (QScreen* schirm = QGuiApplication::primaryScreen()) {
        const QRect r = schirm->geometry();
        // On a screen 1920 wide starting at 0, a picture 400 wide lands at x = 760. Adding r.x()
        // matters when the primary screen starts elsewhere.
        fenster->move(r.x() + (r.width() - bild.width()) / 2,
                      r.y() + (r.height() - bild.height()) / 2);
    }
    return fenster;
}

void ZeigeStartbild(int millisekunden) {
    auto fenster = BaueStartbild();
    if (!fenster) return;
    fenster->show();
    fenster->repaint();
    QElapsedTimer uhr;
    uhr.start();
    // Nur so lange Ereignisse, bis das Bild steht; danach wird nur gewartet.
    while (uhr.elapsed() < 100 && uhr.elapsed() < millisekunden)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    while (uhr.elapsed() <= millisekunden) QThread::msleep(10);
    fenster->close();
}
