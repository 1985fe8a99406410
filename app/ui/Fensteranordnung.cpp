#include "app/ui/Fensteranordnung.h"

#include "app/Kacheln.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

int OrdneSymbole(QMdiArea& bereich) {
    int x = 0;
    int reihe = 0;
    const QSize flaeche = bereich.viewport()->size();
    for (QMdiSubWindow* fenster : bereich.subWindowList()) {
        if (!fenster->isMinimized() || !fenster->isVisible()) continue;
        const QSize s = fenster->size();
        if (x > 0 && x + s.width() > flaeche.width()) x = 0;
        fenster->move(x, flaeche.height() - s.height());
        x += s.width();
        reihe = std::max(reihe, s.height());
    }
    return reihe;
}

void OrdneNebeneinander(QMdiArea& bereich) {
    const int reihe = OrdneSymbole(bereich);
    // Das oberste Fenster zuerst (die Liste hat es zuletzt).
    auto liste = bereich.subWindowList(QMdiArea::StackingOrder);
    std::reverse(liste.begin(), liste.end());
    QList<QMdiSubWindow*> kacheln;
    for (QMdiSubWindow* fenster : liste)
        if (fenster->isVisible() && !fenster->isMinimized()) kacheln << fenster;
    const QSize flaeche = bereich.viewport()->size();
    int hoehe = flaeche.height();
    if (reihe > 0 && hoehe - reihe > reihe) hoehe -= reihe;
    const auto plaetze = Nebeneinander(static_cast<int>(kacheln.size()), flaeche.width(), hoehe);
    for (qsizetype i = 0; i < kacheln.size(); ++i) {
        const Kasten& k = plaetze[static_cast<std::size_t>(i)];
        QMdiSubWindow* fenster = kacheln.at(i);
        if (fenster->isMaximized()) fenster->showNormal();
        fenster->setGeometry(k.Links, k.Oben, k.Rechts - k.Links, k.Unten - k.Oben);
    }
}
