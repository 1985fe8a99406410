#include "equations/Codebedarf.h"

#include "equations/Routinen.h"

#include <algorithm>
#include <cmath>

Selbst Eigen(const Knoten& k) {
    const Symboleintrag* e = k.Eintrag;
    if (e == nullptr) return Selbst::Nein;
    switch (k.Art) {
    case SymbolArt::Funktion1:
        if (e->Routine1Arg == &Routinen::Abs) return Selbst::Abs;
        if (e->Routine1Arg == &Routinen::Sign) return Selbst::Sign;
        if (e->Routine1Arg == &Routinen::Sqr) return Selbst::Sqr;
        if (e->Routine1Arg == &Routinen::Sqrt) return Selbst::Sqrt;
        return Selbst::Nein;
    case SymbolArt::Funktion2:
        if (e->Routine2Arg == &Routinen::Max) return Selbst::Max;
        if (e->Routine2Arg == &Routinen::Min) return Selbst::Min;
        return Selbst::Nein;
    case SymbolArt::Funktion3:
        return e->Routine3Arg == &Routinen::Switch ? Selbst::Switch : Selbst::Nein;
    case SymbolArt::Funktion4:
        return e->Routine4Arg == &Routinen::Clip ? Selbst::Clip : Selbst::Nein;
    case SymbolArt::Wenn:
        return e->WennRoutine == &Routinen::Wenn ? Selbst::Wenn : Selbst::Nein;
    default:
        return Selbst::Nein;
    }
}

std::size_t Argumentzahl(SymbolArt art) {
    switch (art) {
    case SymbolArt::Funktion1:
    case SymbolArt::Tabellenfunktion:
        return 1;
    case SymbolArt::Funktion2:
    case SymbolArt::Verzoegerung:
        return 2;
    case SymbolArt::Funktion3:
        return 3;
    default:
        return 4;
    }
}

namespace {

int Argumentregister(const Knoten& k, std::size_t anzahl, Bedarf& b) {
    int r = static_cast<int>(anzahl);
    for (std::size_t j = 0; j < anzahl; ++j) {
        if (!k.Argument[j]) return Unmoeglich;
        r = std::max(r, Registerbedarf(*k.Argument[j], b) + static_cast<int>(j));
    }
    return r;
}

} // namespace

int Registerbedarf(const Knoten& k, Bedarf& b) {
    ++b.Knoten;
    const auto arg = [&k](std::size_t i) -> const Knoten& { return *k.Argument[i]; };
    switch (k.Art) {
    case SymbolArt::Zahl:
        return std::fabs(k.Wert) <= GroessteReelle ? 1 : Unmoeglich;
    case SymbolArt::Variable:
    case SymbolArt::Modellvariable:
        return k.WertVerweis != nullptr ? 1 : Unmoeglich;
    case SymbolArt::Negation:
        return std::max(Registerbedarf(arg(0), b), 2);
    case SymbolArt::Plus:
    case SymbolArt::Mal:
    case SymbolArt::Minus:
    case SymbolArt::Durch: {
        // Ein Blatt ist ein Speicheroperand; bei − und / kommt rechts zuerst,
        // ein linkes Blatt braucht dann ein Register mehr.
        const int l = Registerbedarf(arg(0), b);
        const int r = Registerbedarf(arg(1), b);
        const bool vertauschbar = k.Art == SymbolArt::Plus || k.Art == SymbolArt::Mal;
        if (l >= Unmoeglich || r >= Unmoeglich) return Unmoeglich;
        if (IstBlatt(arg(1))) return l;
        if (IstBlatt(arg(0))) return vertauschbar ? r : std::max(r, 2);
        return vertauschbar ? std::max(l, r + 1) : std::max(r, l + 1);
    }
    case SymbolArt::Hoch:
        ++b.Aufrufe;
        return std::max(Registerbedarf(arg(0), b), Registerbedarf(arg(1), b) + 1);
    case SymbolArt::Funktion1:
    case SymbolArt::Funktion2:
    case SymbolArt::Funktion3:
    case SymbolArt::Funktion4:
    case SymbolArt::Wenn:
    case SymbolArt::Tabellenfunktion:
    case SymbolArt::Verzoegerung: {
        if (k.Eintrag == nullptr) return Unmoeglich;
        if (k.Art == SymbolArt::Verzoegerung) {
            // Erst der Anfangswert (in d), dann die Verzögerung (in d + 1).
            ++b.Aufrufe;
            b.Ruft = true;
            if (!k.Argument[0] || !k.Argument[1]) return Unmoeglich;
            return std::max(Registerbedarf(arg(1), b), Registerbedarf(arg(0), b) + 1);
        }
        const Selbst s = Eigen(k);
        int r = Argumentregister(k, Argumentzahl(k.Art), b);
        if (s == Selbst::Nein) {
            ++b.Aufrufe;
            b.Ruft = true;
        }
        if (s == Selbst::Sign) r = std::max(r, 3);
        if (s == Selbst::Wenn || s == Selbst::Switch || s == Selbst::Clip) r = std::max(r, 4);
        return r;
    }
    default:
        return Unmoeglich;
    }
}
