#include "platform/ui/Bildkopie.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

void KopiereBild(QWidget& klient) {
    QClipboard* ablage = QGuiApplication::clipboard();
    if (ablage == nullptr) return;
    QImage bild = klient.grab().toImage();
    // Bei hoher Pixeldichte liefert grab() mehr Pixel; das Bild hat die Klientgröße.
    if (bild.size() != klient.size())
        bild = bild.scaled(klient.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    bild.setDevicePixelRatio(1);
    ablage->setImage(bild);
}
