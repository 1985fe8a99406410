#include "platform/Ausdruck.h"

void Ausdruck::SetzeDruckparameter(Zeichenflaeche&, Druckseite seite) {
    seite_ = seite;
}

void Ausdruck::BeginneDokument(int, int, bool) {}

Fensterausdruck::Fensterausdruck(std::string titel, int einheit, Zeichner zeichne)
    : Ausdruck(std::move(titel)), einheit_(einheit), zeichne_(std::move(zeichne)) {}

void Fensterausdruck::DruckeSeite(Zeichenflaeche& f, int) {
    zeichne_(f, seite_);
}

namespace {

// Eine Seite: beginnen und drucken; false beendet den Auftrag.
bool Blatt(Ausdruck& a, int seite, const std::function<Zeichenflaeche*(int)>& neueSeite,
           int& blaetter) {
    Zeichenflaeche* f = neueSeite(seite);
    if (f == nullptr) return false;
    a.DruckeSeite(*f, seite);
    ++blaetter;
    return true;
}

} // namespace

int DruckeSeiten(Ausdruck& a, const Druckbereich& bereich,
                 const std::function<Zeichenflaeche*(int)>& neueSeite) {
    int blaetter = 0;
    const int kopien = bereich.Kopien < 1 ? 1 : bereich.Kopien;
    // Sortiert: das ganze Exemplar je Kopie; sonst jede Seite so oft hintereinander.
    const int aussen = bereich.Sortiert ? kopien : 1;
    const int innen = bereich.Sortiert ? 1 : kopien;
    for (int k = 0; k < aussen; ++k) {
        for (int seite = bereich.Von; seite <= bereich.Bis && a.HatSeite(seite); ++seite) {
            for (int j = 0; j < innen; ++j)
                if (!Blatt(a, seite, neueSeite, blaetter)) return -1;
            if (seite == bereich.Bis) break; // kein Überlauf bei Bis = INT_MAX
        }
    }
    return blaetter;
}
