#pragma once
// Die Gerätepunkte eines Kurvenzugs, wie sie gezeichnet werden. Verdichtet bleiben
// von jeder Folge aufeinanderfolgender Punkte derselben Spalte nur der erste, der
// höchste, der tiefste und der letzte: die senkrechten Stücke zwischen ihnen decken
// dieselben Pixel wie alle Punkte der Folge, die schrägen Stücke zur Nachbarspalte
// bleiben dieselben. So zeichnet ein Lauf mit einer Million Schritten höchstens
// einige Punkte je Spalte, ohne dass sich das Bild ändert.

#include "platform/Geometrie.h"

#include <cstddef>
#include <vector>

class Linienzug {
public:
    explicit Linienzug(bool verdichten) : verdichten_(verdichten) {}

    void Neu(Punkt p) {
        // Meist bleibt der Punkt in der Spalte des vorigen: nur die Enden nachführen.
        if (verdichten_ && offen_ && p.X == spalte_) {
            if (p.Y < tief_) {
                tief_ = p.Y;
                tiefAn_ = zahl_;
            }
            if (p.Y > hoch_) {
                hoch_ = p.Y;
                hochAn_ = zahl_;
            }
            letzter_ = p.Y;
            ++zahl_;
            return;
        }
        NeueSpalte(p);
    }
    // Die Punkte zum Zeichnen; danach ist der Zug leer.
    std::vector<Punkt> Fertig();

private:
    void NeueSpalte(Punkt p);
    void Haenge(Punkt p);
    void SchliesseSpalte();

    std::vector<Punkt> punkte_;
    bool verdichten_;
    bool offen_ = false; // eine Spalte sammelt gerade
    int spalte_ = 0;
    int erster_ = 0;
    int letzter_ = 0;
    int tief_ = 0; // kleinstes y (oben)
    int hoch_ = 0; // größtes y (unten)
    std::size_t tiefAn_ = 0;
    std::size_t hochAn_ = 0;
    std::size_t zahl_ = 0; // Punkte der Spalte bisher
};
