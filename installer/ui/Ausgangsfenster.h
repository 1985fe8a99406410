#pragma once
// Das Ausgangsbild unten rechts auf dem Hintergrund: ein Klick darauf beendet
// den Installer (erst wenn die Installation vorbei ist).

#include <QPixmap>
#include <QWidget>

class Ausgangsfenster : public QWidget {
    Q_OBJECT
public:
    // Setzt sich mit der Größe des Bilds an (breite - Bildbreite - 48, hoehe - Bildhöhe - 16).
    Ausgangsfenster(int breite, int hoehe, QWidget* eltern);

    void Freigeben(bool frei) { frei_ = frei; }
    bool Gedrueckt() const { return gedrueckt_; }

signals:
    void Geklickt();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;

private:
    QPixmap bild_;
    bool frei_ = false;
    bool gedrueckt_ = false;
};
