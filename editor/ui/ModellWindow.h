#pragma once
// Die Zeichenfläche des Editors: rollt in Schritten von 15 Pixeln über je 100
// Schritte; gezeichnet wird in Modellkoordinaten (Client-Punkt + Rollstand × 15).
// Sie übersetzt Maus und Tasten in Aufrufe der Mausbedienung und zeichnet neu;
// Gummibänder und Fokusrahmen liegen als Überlagerung über dem Modell.

#include "editor/Mausbedienung.h"
#include "editor/ui/QtObjektdialoge.h"
#include "platform/Geometrie.h"

#include <QAbstractScrollArea>

struct Dateizustand;
struct Editorzustand;
class Meldung;
class Modellbearbeitung;
class Uebersetzer;

class ModellWindow : public QAbstractScrollArea {
    Q_OBJECT
public:
    ModellWindow(Editorzustand& zustand, Modellbearbeitung& bearbeitung, Uebersetzer& sprache,
                 Dateizustand& datei, Meldung& meldung, QWidget* eltern);

    static constexpr int Rollschritt = 15;
    static constexpr int Rollbereich = 100;

    // Modellpunkt zu einem Punkt im Client-Bereich (dem Viewport).
    Punkt Modellpunkt(QPoint client) const;
    // Rollstand in Schritten.
    QPoint Rollstand() const;
    void RolleZu(int x, int y);
    // Die Objekte des Modells, das die Fläche zeigt und bearbeitet.
    const ObjektListe& Objekte() const { return bearbeitung_.Objekte(); }

    Mausbedienung& Maus() { return maus_; }
    QtObjektdialoge& Dialoge() { return dialoge_; }
    // Ein laufender Zug endet ohne Folgen (etwa wenn das Modell ersetzt wird).
    void BrichZugAb();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    Mauspunkt Punkte(const QMouseEvent& ereignis) const;
    bool ZweiterDruckEinesDoppelklicks(const QMouseEvent& ereignis);
    void SetzeZeiger();

    Editorzustand& zustand_;
    Modellbearbeitung& bearbeitung_;
    QtObjektdialoge dialoge_;
    Mausbedienung maus_;
    // Letzter Druck der linken Taste, um den zweiten Druck eines Doppelklicks zu erkennen.
    quint64 letzterDruck_ = 0;
    QPoint letzterDruckOrt_;
    bool druckGemerkt_ = false;
};
