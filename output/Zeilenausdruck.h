#pragma once
// Der Zeilenausdruck der Textfenster (Wertetabelle, Gleichungen): ihre Zeilen in
// der Schrift des Druckers über so viele Seiten, wie sie brauchen, mit Druckdialog.

#include "output/Zeilenspeicher.h"
#include "platform/Ausdruck.h"

// Die Schrift des Druckers für Zeilen: fest, etwa 10 Punkt (in 0,1 mm).
Schrift Druckerschrift();

class Zeilenausdruck : public Ausdruck {
public:
    // Die Zeilen gehören dem Fenster; gezählt werden sie bei SetzeDruckparameter.
    Zeilenausdruck(std::string titel, const Zeilenspeicher& zeilen);

    void SetzeDruckparameter(Zeichenflaeche& f, Druckseite seite) override;
    Druckdialoginfo Dialoginfo() const override;
    void BeginneDokument(int von, int bis, bool auswahl) override;
    // Immer: der Seitenbereich beendet den Auftrag.
    bool HatSeite(int) const override { return true; }
    void DruckeSeite(Zeichenflaeche& f, int seite) override;

    // Zahlen der Parameter; Zeilen zählen weiter als 32767 (lange Wertetabellen).
    int ZeilenJeSeite() const { return zeilenJeSeite_; }
    int Zeilenhoehe() const { return zeilenhoehe_; }
    int Zeichenbreite() const { return zeichenbreite_; }

private:
    const Zeilenspeicher& zeilen_;
    std::size_t zeilenzahl_ = 0;
    int zeilenJeSeite_ = 1;
    int zeilenhoehe_ = 1;
    int zeichenbreite_ = 0;
    std::size_t ersteZeile_ = 0;
    std::size_t letzteZeile_ = 0; // eine hinter der letzten
};
