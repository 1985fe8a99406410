#pragma once
// Die Grafik des Tabelleneditors ("GrafikWindow"): umrandet, mit Kreuzzeiger;
// zeigt die elf Skalenwerte und ändert einen davon, wenn die linke Taste ihn
// zieht. Das Gummiband ist eine Überlagerung statt XOR-Zeichnung.

#include "editor/Tabellengrafik.h"

#include <QWidget>

class TabellenGrafik : public QWidget {
    Q_OBJECT
public:
    TabellenGrafik(Skalenwerte& werte, QWidget* eltern);

    // Die Fläche innerhalb des Rands, in der gezeichnet und gezogen wird.
    Grafikmass Mass() const;
    QPoint Ursprung() const { return {1, 1}; }

signals:
    // Nach dem Loslassen: ein Skalenwert hat sich geändert.
    void PunktGesetzt(int index);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    Punkt Innen(const QPoint& p) const;

    Skalenwerte& werte_;
    Punktzug zug_;
};
