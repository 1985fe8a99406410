// Das verdichtete Programm: ein Schritt je Operator oder Funktion, Blätter
// eingebettet. Jeder Rechenschritt ist geschützt wie bei Berechne; ein Fehler
// landet in RechenFehler, den Auswerten danach prüft.

#include "equations/Arithmetik.h"
#include "equations/Gleichungsbaum.h"

#include <cmath>

namespace {

template <bool IstBlatt>
inline double Hole(const Operand& o, Uebersetzer& u) {
    if constexpr (IstBlatt)
        return *o.Blatt;
    else
        return o.Teil->F(*o.Teil, u);
}

inline double Rechne(SymbolArt art, double a, double b, std::uint8_t& f) {
    switch (art) {
    case SymbolArt::Plus: return GPlus(a, b, f);
    case SymbolArt::Minus: return GMinus(a, b, f);
    case SymbolArt::Mal: return GMal(a, b, f);
    default: return GDurch(a, b, f);
    }
}

// Rechter Operand von "-" und "/" zuerst, wie bei Berechne.
template <SymbolArt Op, bool LinksBlatt, bool RechtsBlatt>
double Binaer(const Schritt& s, Uebersetzer& u) {
    std::uint8_t f = 0;
    double x;
    if constexpr (Op == SymbolArt::Hoch) {
        const double a = Hole<LinksBlatt>(s.Arg[0], u);
        if (a <= 0.0) [[unlikely]] {
            u.RechenFehler = 3;
            return Fehlerwert;
        }
        const double b = Hole<RechtsBlatt>(s.Arg[1], u);
        x = GPotenz(a, b, f);
    } else if constexpr (Op == SymbolArt::Minus || Op == SymbolArt::Durch) {
        const double b = Hole<RechtsBlatt>(s.Arg[1], u);
        const double a = Hole<LinksBlatt>(s.Arg[0], u);
        x = Rechne(Op, a, b, f);
    } else {
        const double a = Hole<LinksBlatt>(s.Arg[0], u);
        const double b = Hole<RechtsBlatt>(s.Arg[1], u);
        x = Rechne(Op, a, b, f);
    }
    if (f != 0) [[unlikely]]
        u.RechenFehler = f;
    return x;
}

template <SymbolArt Op>
Ausfuehrung BinaerForm(bool linksBlatt, bool rechtsBlatt) {
    if (linksBlatt) return rechtsBlatt ? &Binaer<Op, true, true> : &Binaer<Op, true, false>;
    return rechtsBlatt ? &Binaer<Op, false, true> : &Binaer<Op, false, false>;
}

Ausfuehrung BinaerAusfuehrung(SymbolArt art, bool linksBlatt, bool rechtsBlatt) {
    switch (art) {
    case SymbolArt::Plus: return BinaerForm<SymbolArt::Plus>(linksBlatt, rechtsBlatt);
    case SymbolArt::Minus: return BinaerForm<SymbolArt::Minus>(linksBlatt, rechtsBlatt);
    case SymbolArt::Mal: return BinaerForm<SymbolArt::Mal>(linksBlatt, rechtsBlatt);
    case SymbolArt::Durch: return BinaerForm<SymbolArt::Durch>(linksBlatt, rechtsBlatt);
    default: return BinaerForm<SymbolArt::Hoch>(linksBlatt, rechtsBlatt);
    }
}

template <bool IstBlatt>
double Negation(const Schritt& s, Uebersetzer& u) {
    return Negiert(Hole<IstBlatt>(s.Arg[0], u));
}

// Kette (((x op1 b1) op2 b2) …) mit Blättern b; deren Lesereihenfolge ist
// gleichgültig, die Rechenfolge ist die des Baums.
double KettePlus(const Schritt& s, Uebersetzer& u) {
    const KettenGlied* g = s.Glieder;
    const std::uint32_t n = s.AnzahlGlieder;
    double x = Wert(s.Arg[0], u);
    std::uint8_t f = 0;
    for (std::uint32_t i = 0; i < n; ++i) x = GPlus(x, *g[i].Blatt, f);
    if (f != 0) [[unlikely]]
        u.RechenFehler = f;
    return x;
}

double KetteGemischt(const Schritt& s, Uebersetzer& u) {
    const KettenGlied* g = s.Glieder;
    const std::uint32_t n = s.AnzahlGlieder;
    double x = Wert(s.Arg[0], u);
    std::uint8_t f = 0;
    for (std::uint32_t i = 0; i < n; ++i) x = Rechne(g[i].Art, x, *g[i].Blatt, f);
    if (f != 0) [[unlikely]]
        u.RechenFehler = f;
    return x;
}

// Fremde Routinen (über LerneFunktion… registriert): Aufruf über den Eintrag.
double Allgemein1(const Schritt& s, Uebersetzer& u) {
    const double a = Wert(s.Arg[0], u);
    return s.Eintrag->Routine1Arg(u, a);
}

double Allgemein2(const Schritt& s, Uebersetzer& u) {
    const double a = Wert(s.Arg[0], u);
    const double b = Wert(s.Arg[1], u);
    return s.Eintrag->Routine2Arg(u, a, b);
}

double Allgemein3(const Schritt& s, Uebersetzer& u) {
    const double a = Wert(s.Arg[0], u);
    const double b = Wert(s.Arg[1], u);
    const double c = Wert(s.Arg[2], u);
    return s.Eintrag->Routine3Arg(u, a, b, c);
}

double Allgemein4(const Schritt& s, Uebersetzer& u) {
    const double a = Wert(s.Arg[0], u);
    const double b = Wert(s.Arg[1], u);
    const double c = Wert(s.Arg[2], u);
    const double d = Wert(s.Arg[3], u);
    return s.Eintrag->Routine4Arg(u, a, b, c, d);
}

double AllgemeinWenn(const Schritt& s, Uebersetzer& u) {
    const double a = Wert(s.Arg[0], u);
    const double b = Wert(s.Arg[1], u);
    const double dann = Wert(s.Arg[2], u);
    const double sonst = Wert(s.Arg[3], u);
    return s.Eintrag->WennRoutine(u, a, b, dann, sonst, s.Relation);
}

double AllgemeinTabelle(const Schritt& s, Uebersetzer& u) {
    const double x = Wert(s.Arg[0], u);
    return s.Eintrag->TabellenRoutine(u, x, s.Punkte);
}

double AllgemeinVerzoegerung(const Schritt& s, Uebersetzer& u) {
    const double init = Wert(s.Arg[1], u);
    const double verzoegerung = Wert(s.Arg[0], u);
    return s.Eintrag->VerzoegerungsRoutine(u, init, verzoegerung, u.ZeitEintrag->Wert,
                                           u.DtEintrag->Wert, s.Verlauf);
}

Ausfuehrung AllgemeineAusfuehrung(SymbolArt art) {
    switch (art) {
    case SymbolArt::Funktion1: return &Allgemein1;
    case SymbolArt::Funktion2: return &Allgemein2;
    case SymbolArt::Funktion3: return &Allgemein3;
    case SymbolArt::Funktion4: return &Allgemein4;
    case SymbolArt::Wenn: return &AllgemeinWenn;
    case SymbolArt::Tabellenfunktion: return &AllgemeinTabelle;
    default: return &AllgemeinVerzoegerung;
    }
}

bool IstBlatt(const Knoten& k) {
    return k.Art == SymbolArt::Zahl || k.Art == SymbolArt::Variable ||
           k.Art == SymbolArt::Modellvariable;
}

bool IstKettenOp(SymbolArt art) {
    return art == SymbolArt::Plus || art == SymbolArt::Minus || art == SymbolArt::Mal ||
           art == SymbolArt::Durch;
}

// Zahl der Kettenglieder von oben: Operatoren mit einem Blatt rechts.
std::uint32_t Kettenlaenge(const Knoten& k) {
    std::uint32_t n = 0;
    for (const Knoten* p = &k; IstKettenOp(p->Art) && IstBlatt(*p->Argument[1]);
         p = p->Argument[0].get())
        ++n;
    return n;
}

// Zählt die Knoten; false bei einer Zahl außerhalb des Bereichs.
bool Zaehle(const Knoten& k, std::size_t& anzahl) {
    ++anzahl;
    if (k.Art == SymbolArt::Zahl && !(std::fabs(k.Wert) <= GroessteReelle)) return false;
    for (const auto& arg : k.Argument)
        if (arg && !Zaehle(*arg, anzahl)) return false;
    return true;
}

} // namespace

void Schnellprogramm::Baue(const Knoten& wurzel) {
    std::size_t anzahl = 0;
    Nutzbar = Zaehle(wurzel, anzahl);
    if (!Nutzbar) return;
    schritte_.reserve(anzahl);
    glieder_.reserve(anzahl);
    Wurzel = Verdichte(wurzel);
}

Operand Schnellprogramm::Kette(const Knoten& knoten, std::uint32_t laenge) {
    std::vector<const Knoten*> ops;
    const Knoten* p = &knoten;
    for (std::uint32_t i = 0; i < laenge; ++i, p = p->Argument[0].get()) ops.push_back(p);
    Schritt s;
    s.Arg[0] = Verdichte(*p);
    const std::size_t anfang = glieder_.size();
    bool nurPlus = true;
    for (auto it = ops.rbegin(); it != ops.rend(); ++it) {
        const Knoten& op = **it;
        const Knoten& rechts = *op.Argument[1];
        glieder_.push_back(KettenGlied{
            op.Art, rechts.Art == SymbolArt::Zahl ? &rechts.Wert : rechts.WertVerweis});
        nurPlus = nurPlus && op.Art == SymbolArt::Plus;
    }
    s.Glieder = glieder_.data() + anfang;
    s.AnzahlGlieder = laenge;
    s.F = nurPlus ? &KettePlus : &KetteGemischt;
    schritte_.push_back(s);
    return Operand{nullptr, &schritte_.back()};
}

Operand Schnellprogramm::Verdichte(const Knoten& k) {
    if (IstBlatt(k)) return Operand{k.Art == SymbolArt::Zahl ? &k.Wert : k.WertVerweis, nullptr};
    Schritt s;
    switch (k.Art) {
    case SymbolArt::Negation:
        s.Arg[0] = Verdichte(*k.Argument[0]);
        s.F = s.Arg[0].Blatt != nullptr ? &Negation<true> : &Negation<false>;
        break;
    case SymbolArt::Plus:
    case SymbolArt::Minus:
    case SymbolArt::Mal:
    case SymbolArt::Durch:
    case SymbolArt::Hoch: {
        if (const std::uint32_t laenge = Kettenlaenge(k); laenge >= 2) return Kette(k, laenge);
        s.Arg[0] = Verdichte(*k.Argument[0]);
        s.Arg[1] = Verdichte(*k.Argument[1]);
        s.F = BinaerAusfuehrung(k.Art, s.Arg[0].Blatt != nullptr, s.Arg[1].Blatt != nullptr);
        break;
    }
    default: {
        // Funktionen, Wenn, Tabellenfunktion, Verzoegerung
        for (std::size_t i = 0; i < k.Argument.size(); ++i)
            if (k.Argument[i]) s.Arg[i] = Verdichte(*k.Argument[i]);
        s.Eintrag = k.Eintrag;
        s.Relation = k.Relation;
        s.Punkte = k.Punkte;
        s.Verlauf = k.Verlauf;
        s.F = EingebauteAusfuehrung(k);
        if (s.F == nullptr) s.F = AllgemeineAusfuehrung(k.Art);
        break;
    }
    }
    schritte_.push_back(s);
    return Operand{nullptr, &schritte_.back()};
}
