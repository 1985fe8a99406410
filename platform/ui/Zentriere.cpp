#include "platform/ui/Zentriere.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

QRect Zentrierlage(const QRect& bildschirm, QSize client, const QMargins& raender) {
    const int w = client.width();
    const int h = client.height();
    const int rahmen = raender.left() + raender.right();    // 2F
    const int senkrecht = raender.top() + raender.bottom(); // C + 2F
    return {bildschirm.x() + (bildschirm.width() - w) / 2,
            bildschirm.y() + (bildschirm.height() - h) / 2 - senkrecht / 2, w + rahmen,
            h + senkrecht};
}

namespace {

QRect Schirm(QWidget& dialog) {
    QScreen* schirm = dialog.screen();
    if (schirm == nullptr) schirm = QGuiApplication::primaryScreen();
    return schirm != nullptr ? schirm->geometry() : QRect();
}

// Sobald das Fenster zu sehen ist, kennt das System seine Ränder; weichen sie
// von den geschätzten ab, rückt der Dialog einmal nach.
class Nachzentrierer : public QObject {
public:
    Nachzentrierer(QWidget& dialog, QMargins geschaetzt)
        : QObject(dialog.windowHandle()), dialog_(&dialog), geschaetzt_(geschaetzt) {}

    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        auto* fenster = static_cast<QWindow*>(objekt);
        if (ereignis->type() == QEvent::Expose && fenster->isExposed()) {
            const QMargins echt = fenster->frameMargins();
            if (dialog_ && echt != geschaetzt_)
                dialog_->move(Zentrierlage(Schirm(*dialog_), dialog_->size(), echt).topLeft());
            fenster->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> dialog_;
    QMargins geschaetzt_;
};

} // namespace

void Zentriere(QWidget& dialog) {
    // Erst das Fenster des Systems kennt seine Ränder (unter X11 oft erst, wenn
    // es zu sehen ist); bis dahin schätzt der Stil Titelleiste und Rahmen.
    dialog.winId();
    QWindow* fenster = dialog.windowHandle();
    QMargins raender = fenster != nullptr ? fenster->frameMargins() : QMargins();
    if (raender.isNull()) {
        QStyle* stil = dialog.style();
        const int f = stil->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &dialog);
        const int c = stil->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog);
        raender = {f, c + f, f, f};
        if (fenster != nullptr) fenster->installEventFilter(new Nachzentrierer(dialog, raender));
    }
    // move() setzt bei Fenstern die äußere Ecke.
    dialog.move(Zentrierlage(Schirm(dialog), dialog.size(), raender).topLeft());
}
