/*
 * Sizes a window by its outer dimensions although its frame margins may be unknown until it is
 * exposed. MitRand calls back at once if they are known, otherwise an event filter on the system
 * window does so at the first expose. Until then SetzeAussenmass works with an estimate taken from
 * the style.
 */
#include "platform/ui/Fensterrand.h"

#include <QEvent>
#include <QPointer>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace {

class WartetAufRand : public QObject {
public:
    WartetAufRand(QWindow& fenster, std::function<void(QMargins)> tu)
        : QObject(&fenster), tu_(std::move(tu)) {
        fenster.installEventFilter(this);
    }

    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        auto* fenster = static_cast<QWindow*>(objekt);
        if (ereignis->type() == QEvent::Expose && fenster->isExposed() && tu_) {
            // Emptying tu_ before the call keeps it to one run, even if the callback causes
            // another expose before deleteLater takes effect.
            auto tu = std::move(tu_);
            tu_ = nullptr;
            fenster->removeEventFilter(this);
            deleteLater();
            tu(fenster->frameMargins());
        }
        return false;
    }

private:
    std::function<void(QMargins)> tu_;
};

} // namespace

bool MitRand(QWidget& fenster, std::function<void(QMargins)> tu) {
    fenster.winId(); // das Fenster des Systems
    QWindow* system = fenster.windowHandle();
    if (system == nullptr) return false;
    const QMargins rand = system->frameMargins();
    if (!rand.isNull() || system->isExposed()) {
        tu(rand);
        return true;
    }
    new WartetAufRand(*system, std::move(tu));
    return false;
}

QMargins GeschaetzterRand(QWidget& fenster) {
    QStyle* stil = fenster.style();
    const int f = stil->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &fenster);
    const int c = stil->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &fenster);
    // With f = 4 and c = 20, an outer 400 x 300 leaves 392 x 272 inside.
    return {f, c + f, f, f};
}

void SetzeAussenmass(QWidget& fenster, QSize aussen) {
    // The callback can run much later, when the widget may be gone.
    QPointer<QWidget> ziel(&fenster);
    auto setze = [ziel, aussen](QMargins rand) {
        if (!ziel || (ziel->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return;
        ziel->resize(aussen.shrunkBy(rand));
    };
    if (!MitRand(fenster, setze)) setze(GeschaetzterRand(fenster));
}
