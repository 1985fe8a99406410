#include "platform/ui/Zentriere.h"

#include "platform/ui/Fensterrand.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

QRect Zentrierlage(const QRect& bildschirm, QSize client, const QMargins& raender) {
    const int w = client.width();
    const int h = client.height();
    const int rahmen = raender.left() + raender.right();    // 2F
    const int senkrecht = raender.top() + raender.bottom(); // C + 2F
    return {bildschirm.x() + (bildschirm.width() - w) / 2,
            bildschirm.y() + (bildschirm.height() - h) / 2 - senkrecht / 2, w + rahmen,
            h + senkrecht};
}

void Zentriere(QWidget& dialog) {
    QPointer<QWidget> ziel(&dialog);
    // move() setzt bei Fenstern die äußere Ecke.
    auto setze = [ziel](QMargins rand) {
        if (!ziel) return;
        QScreen* schirm = ziel->screen();
        if (schirm == nullptr) schirm = QGuiApplication::primaryScreen();
        if (schirm == nullptr) return;
        ziel->move(Zentrierlage(schirm->geometry(), ziel->size(), rand).topLeft());
    };
    // Bis das System den Rand kennt, gilt der Stil; dann rückt der Dialog einmal nach.
    if (!MitRand(dialog, setze)) setze(GeschaetzterRand(dialog));
}
