// Der Bau der verdichteten Schritte aus dem Knotenbaum und der Block, in dem
// sie liegen.

#include "equations/Schrittbau.h"

#include "equations/Arithmetik.h"

#include <algorithm>
#include <bit>
#include <cmath>

// --- Entwurf -----------------------------------------------------------------

Ort Entwurf::Neu(Ausfuehrung f) {
    // The place is an index and not an address, because woerter_ may reallocate while it grows;
    // Fertig turns the references written into the block into addresses.
    const Ort ort = Ort::Innen(woerter_.size());
    Wort w;
    w.F = f;
    woerter_.push_back(w);
    return ort;
}

void Entwurf::Schreibe(const Ort& ort, std::uintptr_t form) {
    Wort w;
    if (ort.ImBlock) {
        // Notes the word so that Fertig can relocate it. The index sits above the three form bits:
        // index 5 with form 2 gives 42. A form must therefore stay below 8.
        verweise_.push_back(woerter_.size());
        w.Bits = (ort.Stelle << 3) | form;
    } else {
        const auto zeiger = reinterpret_cast<std::uintptr_t>(ort.Adresse);
        // An outside address can share its word with the form only if its low three bits are zero;
        // otherwise the flag is cleared and writing goes on.
        if ((zeiger & 7u) != 0) ausgerichtet_ = false;
        w.Bits = zeiger | form;
    }
    woerter_.push_back(w);
}

void Entwurf::SchreibeZeiger(const void* p) {
    Wort w;
    w.Bits = reinterpret_cast<std::uintptr_t>(p);
    woerter_.push_back(w);
}

void Entwurf::Schreibe(const Operand& o, Form als) {
    if (als == Form::ImWort) {
        // With ImWort the form travels in the low bits of the first word, and the operand takes
        // two words in every case: a leaf or step is padded, so what follows lies at a fixed
        // distance.
        Schreibe(o.Links, static_cast<std::uintptr_t>(o.Art));
        if (o.Art == Form::Blatt || o.Art == Form::Schritt)
            Schreibe(Wort{});
        else
            Schreibe(o.Rechts);
        return;
    }
    Schreibe(o.Links);
    if (als != Form::Blatt && als != Form::Schritt) Schreibe(o.Rechts);
}

Ort Entwurf::Konstante(double wert) {
    // Compares bits and not values, so 0.0 and -0.0 keep separate words, while identical constants
    // share one.
    for (std::size_t platz : konstanten_)
        if (std::bit_cast<std::uint64_t>(woerter_[platz].Zahl) ==
            std::bit_cast<std::uint64_t>(wert))
            return Ort::Innen(platz);
    Wort w;
    w.Zahl = wert;
    konstanten_.push_back(woerter_.size());
    woerter_.push_back(w);
    return Ort::Innen(konstanten_.back());
}

std::vector<Wort> Entwurf::Fertig() {
    std::vector<Wort> block = std::move(woerter_);
    woerter_.clear();
    const auto anfang = reinterpret_cast<std::uintptr_t>(block.data());
    // Only now is the buffer's address final. The word 42 splits into index 5 and form 2 and
    // becomes the address of block[5] with 2 in its low bits. The vector may be moved afterwards,
    // but in a copy the references would still point into the old block.
    for (std::size_t i : verweise_) {
        const std::uintptr_t w = block[i].Bits;
        block[i].Bits = (anfang + (w >> 3) * sizeof(Wort)) | (w & 7u);
    }
    verweise_.clear();
    return block;
}

// --- Verdichten ----------------------------------------------------------------

namespace {

bool IstBlatt(const Knoten& k) {
    return k.Art == SymbolArt::Zahl || k.Art == SymbolArt::Variable ||
           k.Art == SymbolArt::Modellvariable;
}

bool IstVerknuepfung(SymbolArt art) {
    return art == SymbolArt::Plus || art == SymbolArt::Minus || art == SymbolArt::Mal ||
           art == SymbolArt::Durch;
}

Form Verknuepfung(SymbolArt art) {
    switch (art) {
    case SymbolArt::Plus:
        return Form::Plus;
    case SymbolArt::Minus:
        return Form::Minus;
    case SymbolArt::Mal:
        return Form::Mal;
    default:
        return Form::Durch;
    }
}

// Kettenglied aus einer Verknüpfung mit dem Blatt rechts oder links.
Glied Gliedart(SymbolArt art, bool blattLinks) {
    switch (art) {
    case SymbolArt::Plus:
        return Glied::Plus;
    case SymbolArt::Minus:
        // The side matters only for - and /: 5 - x becomes MinusLinks and x - 5 becomes Minus,
        // while + and * give the same result either way.
        return blattLinks ? Glied::MinusLinks : Glied::Minus;
    case SymbolArt::Mal:
        return Glied::Mal;
    default:
        return blattLinks ? Glied::DurchLinks : Glied::Durch;
    }
}

// Eine Zahl der Gleichung, die x nicht ändert: x + 0, x − 0, x · 1, x / 1
// sind genau x, wenn x schon geprüft ist (im Bereich, keine −0).
bool Neutral(Glied g, const Knoten& blatt) {
    // A variable may hold 0 or 1 now and something else on the next run, so only numbers count.
    if (blatt.Art != SymbolArt::Zahl) return false;
    const auto bits = std::bit_cast<std::uint64_t>(blatt.Wert);
    if (g == Glied::Plus || g == Glied::Minus) return bits == std::bit_cast<std::uint64_t>(0.0);
    if (g == Glied::Mal || g == Glied::Durch) return bits == std::bit_cast<std::uint64_t>(1.0);
    return false;
}

// false bei einer Zahl außerhalb des Bereichs (Berechne meldet sie beim Rechnen).
bool ZahlenImBereich(const Knoten& k) {
    if (k.Art == SymbolArt::Zahl && !(std::fabs(k.Wert) <= GroessteReelle)) return false;
    for (const auto& arg : k.Argument)
        if (arg && !ZahlenImBereich(*arg)) return false;
    return true;
}

// Walks the tree recursively and holds only references, so both the Entwurf and the redirection
// must outlive it.
class Verdichter {
public:
    Verdichter(Entwurf& e, const Schrittprogramm::Umlenkung& umlenken)
        : e_(e), umlenken_(umlenken) {}

    Operand Verdichte(const Knoten& k);

private:
    Operand Blatt(const Knoten& k);
    Operand Binaer(SymbolArt op, const Operand& l, const Operand& r);
    Operand Kette(const Knoten& k);
    static Operand Schritt(Ort ort) { return Operand{Form::Schritt, ort, Ort{}}; }

    Entwurf& e_;
    const Schrittprogramm::Umlenkung& umlenken_;
};

Operand Verdichter::Blatt(const Knoten& k) {
    // A number is copied into the block, whereas a variable is referenced by its address; only
    // model variables can be redirected.
    if (k.Art == SymbolArt::Zahl) return Operand{Form::Blatt, e_.Konstante(k.Wert), Ort{}};
    const double* wert = k.WertVerweis;
    if (k.Art == SymbolArt::Modellvariable && umlenken_) wert = umlenken_(wert);
    return Operand{Form::Blatt, Ort::Aussen(wert), Ort{}};
}

Operand Verdichter::Binaer(SymbolArt op, const Operand& l, const Operand& r) {
    // Both operands must be finished before Neu: a constant or substep added later would land
    // between this step's function and its operand words.
    const Ort ort = e_.Neu(BinaerAusfuehrung(op, l.Art, r.Art));
    e_.Schreibe(l, l.Art);
    e_.Schreibe(r, r.Art);
    return Schritt(ort);
}

// Verknüpfungen mit je einem Blatt, von oben nach unten, werden ein Schritt:
// unten beginnt der Wert (ein Teilschritt oder zwei Blätter), jedes Glied
// verknüpft ihn mit seinem Blatt. Nur der Anfang kann Wirkungen haben (NOISE,
// Fehler); die Blätter sind ohne Wirkung, ihre Lesereihenfolge gleichgültig.
Operand Verdichter::Kette(const Knoten& k) {
    std::vector<Glied> glieder;
    std::vector<const Knoten*> blaetter;
    const Knoten* p = &k;
    while (IstVerknuepfung(p->Art)) {
        const bool links = IstBlatt(*p->Argument[0]);
        const bool rechts = IstBlatt(*p->Argument[1]);
        // Two leaves form the start value; with no leaf, p becomes a step of its own. For 10 - (a
        // * b + c) the walk collects 10 with MinusLinks and c with Plus, and stops at a * b.
        if (links == rechts) break;
        glieder.push_back(Gliedart(p->Art, links));
        blaetter.push_back(links ? p->Argument[0] : p->Argument[1]);
        p = links ? p->Argument[1] : p->Argument[0];
    }
    if (glieder.size() < 2) {
        const Operand l = Verdichte(*k.Argument[0]);
        const Operand r = Verdichte(*k.Argument[1]);
        return Binaer(k.Art, l, r);
    }
    const Operand anfang = Verdichte(*p);
    // Rechenfolge: von unten nach oben. Neutrale Glieder fallen weg, sobald
    // der Wert geprüft ist: nach einer Verknüpfung zweier Blätter oder einem
    // Glied, nicht nach einem Teilschritt (MAX, WENN, Negation geben ihren
    // Wert ungeprüft weiter).
    bool geprueft = anfang.Art != Form::Blatt && anfang.Art != Form::Schritt;
    std::vector<Glied> g;
    std::vector<Operand> b;
    // In (MAX(a, b) + 0) * 1 the + 0 stays, because it checks the start value, and the * 1 then
    // drops out. Skipped numbers do not reach Blatt and take no room in the block.
    for (std::size_t i = glieder.size(); i-- > 0;) {
        if (geprueft && Neutral(glieder[i], *blaetter[i])) continue;
        g.push_back(glieder[i]);
        b.push_back(Blatt(*blaetter[i]));
        geprueft = true;
    }
    if (g.empty()) return anfang;
    if (g.size() == 1) {
        switch (g[0]) {
        case Glied::MinusLinks:
            return Binaer(SymbolArt::Minus, b[0], anfang);
        case Glied::DurchLinks:
            return Binaer(SymbolArt::Durch, b[0], anfang);
        case Glied::Plus:
            return Binaer(SymbolArt::Plus, anfang, b[0]);
        case Glied::Minus:
            return Binaer(SymbolArt::Minus, anfang, b[0]);
        case Glied::Mal:
            return Binaer(SymbolArt::Mal, anfang, b[0]);
        case Glied::Durch:
            return Binaer(SymbolArt::Durch, anfang, b[0]);
        }
    }
    return Schritt(BaueKette(e_, anfang, g, b));
}

Operand Verdichter::Verdichte(const Knoten& k) {
    if (IstBlatt(k)) return Blatt(k);
    // No step is written here: the operation stays in the operand, and the function of the step
    // that uses the operand computes it.
    if (IstVerknuepfung(k.Art) && IstBlatt(*k.Argument[0]) && IstBlatt(*k.Argument[1])) {
        const Operand l = Blatt(*k.Argument[0]);
        const Operand r = Blatt(*k.Argument[1]);
        return Operand{Verknuepfung(k.Art), l.Links, r.Links};
    }
    switch (k.Art) {
    case SymbolArt::Negation: {
        const Operand a = Verdichte(*k.Argument[0]);
        const Ort ort = e_.Neu(NegationAusfuehrung(a.Art));
        e_.Schreibe(a, a.Art);
        return Schritt(ort);
    }
    case SymbolArt::Plus:
    case SymbolArt::Minus:
    case SymbolArt::Mal:
    case SymbolArt::Durch:
        return Kette(k);
    case SymbolArt::Hoch: {
        const Operand l = Verdichte(*k.Argument[0]);
        const Operand r = Verdichte(*k.Argument[1]);
        return Binaer(k.Art, l, r);
    }
    default: {
        // Funktionen, Wenn, Tabellenfunktion, Verzoegerung
        Operand arg[4];
        for (std::size_t i = 0; i < k.Argument.size(); ++i)
            if (k.Argument[i]) arg[i] = Verdichte(*k.Argument[i]);
        // The arguments are already built when the builder opens its step. k.Eintrag must be set
        // for every kind of node that gets here.
        const Schrittbau bau = k.Eintrag->Bau != nullptr ? k.Eintrag->Bau : &BaueUeberEintrag;
        return Schritt(bau(e_, k, arg));
    }
    }
}

} // namespace

bool Verdichte(Entwurf& e, const Knoten& wurzel, const Schrittprogramm::Umlenkung& umlenken,
               Ort& start) {
    // On false nothing has been written and start is unchanged.
    if (!ZahlenImBereich(wurzel)) return false;
    e.NeueGleichung();
    Verdichter v(e, umlenken);
    const Operand o = v.Verdichte(wurzel);
    // The caller needs start because operands and constants may lie ahead of the root step. A
    // result that is not a step gets a Lade step to start from.
    start = o.Links;
    if (o.Art != Form::Schritt) {
        start = e.Neu(LadeAusfuehrung(o.Art));
        e.Schreibe(o, o.Art);
    }
    return true;
}
