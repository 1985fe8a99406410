#include "output/Linienzug.h"

void Linienzug::Haenge(Punkt p) {
    if (!punkte_.empty() && punkte_.back() == p) return;
    punkte_.push_back(p);
}

void Linienzug::NeueSpalte(Punkt p) {
    if (!verdichten_) {
        punkte_.push_back(p);
        return;
    }
    SchliesseSpalte();
    offen_ = true;
    spalte_ = p.X;
    erster_ = letzter_ = tief_ = hoch_ = p.Y;
    tiefAn_ = hochAn_ = 0;
    zahl_ = 1;
}

void Linienzug::SchliesseSpalte() {
    if (!offen_) return;
    offen_ = false;
    Haenge({spalte_, erster_});
    // Die Enden in der Reihenfolge, in der der Zug sie erreicht hat.
    if (tiefAn_ < hochAn_) {
        Haenge({spalte_, tief_});
        Haenge({spalte_, hoch_});
    } else {
        Haenge({spalte_, hoch_});
        Haenge({spalte_, tief_});
    }
    Haenge({spalte_, letzter_});
}

std::vector<Punkt> Linienzug::Fertig() {
    SchliesseSpalte();
    std::vector<Punkt> aus;
    aus.swap(punkte_);
    return aus;
}
