#pragma once
// Das Zeitdiagramm: ein Kindfenster mit einem Diagramm aus vier Kurven, das bis zum
// nächsten Lauf leer bleibt. Das Phasendiagramm ist eine Spielart davon.

#include "output/Ausgabefenster.h"
#include "output/Diagrammfenster.h"
#include "platform/ui/Befehlsziel.h"

#include <QMdiSubWindow>

class XTWindow : public QMdiSubWindow, public Diagrammziel, public Befehlsziel {
    Q_OBJECT
public:
    // Die Optionen gelten für das ganze Leben des Fensters.
    XTWindow(const QString& titel, bool autoSkala, bool gleicheSkala, bool farbe, bool linienbreite,
             QWidget* eltern = nullptr);

    Diagrammfenster& Diagrammbild() override { return bild_; }
    // Ganz neu zeichnen (nach einem Lauf).
    void NeuZeichnen() override;
    // Das Bild des Fensters auf eine Fläche in 0,1 mm, deren bedruckbarer Bereich
    // breite × hoehe groß ist (Ursprung in seiner Ecke); ohne Anfangsmarke.
    void ZeichneDruckseite(Zeichenflaeche& f, int breite, int hoehe);
    // Die Klientfläche, in die das Diagramm zeichnet.
    QWidget* Flaeche() const { return widget(); }

    // Drucken ("Zeitkurve", auch das Phasendiagramm) und Kopieren als Bild.
    bool Befehl(int id) override;

private:
    Diagrammfenster bild_;
};

class XPhasWindow : public XTWindow {
    Q_OBJECT
public:
    // Immer automatisch, gemeinsame Skala, farbig, dünn; markiert den Anfang der Bahn.
    explicit XPhasWindow(const QString& titel, QWidget* eltern = nullptr);
};
