#pragma once
// Die Zeichenfläche des Editors: rollt in Schritten von 15 Pixeln über je 100
// Schritte; gezeichnet wird in Modellkoordinaten (Client-Punkt + Rollstand × 15).

#include "platform/Geometrie.h"

#include <QAbstractScrollArea>

struct Editorzustand;
struct Modell;

class ModellWindow : public QAbstractScrollArea {
    Q_OBJECT
public:
    ModellWindow(Editorzustand& zustand, const Modell& modell, QWidget* eltern);

    static constexpr int Rollschritt = 15;
    static constexpr int Rollbereich = 100;

    // Modellpunkt zu einem Punkt im Client-Bereich (dem Viewport).
    Punkt Modellpunkt(QPoint client) const;
    // Rollstand in Schritten.
    QPoint Rollstand() const;
    void RolleZu(int x, int y);
    const Modell& Angezeigt() const { return modell_; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    Editorzustand& zustand_;
    const Modell& modell_;
};
