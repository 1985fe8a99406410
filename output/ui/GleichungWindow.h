#pragma once
// Das Gleichungsfenster: die Gleichungsliste des Modells, einmal beim Öffnen
// gebaut; spätere Änderungen des Modells ändern sie nicht.

#include "output/Zeilenspeicher.h"
#include "platform/ui/Befehlsziel.h"

#include <QMdiSubWindow>

class Meldung;
class ObjektListe;
class Zeilenansicht;

class GleichungWindow : public QMdiSubWindow, public Befehlsziel {
    Q_OBJECT
public:
    GleichungWindow(const QString& titel, const ObjektListe& objekte, Meldung& meldung,
                    QWidget* eltern = nullptr);

    // Drucken und Kopieren.
    bool Befehl(int id) override;

    // Die Zeilen, wie Kopieren und Drucken sie ausgeben.
    const Zeilenspeicher& Zeilen() const { return zeilen_; }
    Zeilenansicht* Ansicht() const { return ansicht_; }

private:
    Zeilenspeicher zeilen_;
    Meldung& meldung_;
    Zeilenansicht* ansicht_ = nullptr;
};
