// Die Erzeugung des Maschinencodes (mit Xbyak). Aufbau eines Codes:
//   Abbruch       liefert die Adresse hinter dem Aufruf, der hierher führte
//   Pruefe0 … 15  der seltene Weg der Bereichsprüfung, je xmm-Register
//   Gleichungen   in Rechenfolge, danach Rückkehr mit 0
//   Seltenes      je Gleichung: ihre Prüfstellen, ihr Abbruch nach Aufrufen
//   Eintritt      rettet Register, lädt Basen und Grenzen, springt zur Gleichung
//   Zahlen        Masken und die Zahlen der Gleichungen (Rip-relativ gelesen)
//
// Register: r12 der Uebersetzer, rbx und r13 Basen der Werte (rbx braucht kein
// SIB-Byte: ein Zugriff über rbx ist zwei Bytes kürzer), r14 und r15 die
// Grenzen der Bereichsprüfung, rbp der Rahmen: [rbp−8] der Maschinenstand,
// [rbp−16] der Zeiger auf RechenFehler, darunter die vor Aufrufen geretteten
// xmm. Die Zwischenwerte bilden einen Stapel in xmm0 … xmm15 (Tiefe d in xmm d).
//
// Bereichsprüfung eines Ergebnisses x (wie Geprueft): b = Bits(x)·2 (ohne
// Vorzeichen); b − 2·Bits(kleinste) ≤ 2·(Bits(größte) − Bits(kleinste)) heißt
// im Bereich (ein lea mit r14 = −2·Bits(kleinste), ein Vergleich mit r15). Sonst der seltene Weg: Betrag unter der kleinsten wird +0, alles
// andere (Überlauf, unendlich, NaN) bricht ab.

#include "equations/Maschinencode.h"

#include "equations/Arithmetik.h"
#include "equations/Codebedarf.h"
#include "equations/Knoten.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>

// Nur für 64-Bit-x86 (auch ein 32-Bit-Bau auf einem x86-64-Rechner rechnet ohne).
#if KELVORA_MASCHINENCODE && defined(__x86_64__)
#include <xbyak/xbyak.h>

namespace {

// ALTERWERT wie in Berechne: ZEIT und DT aus dem Uebersetzer, Verlauf am Knoten.
double Verzoegerung(Uebersetzer& u, double init, double verzoegerung, const Knoten* k) {
    return k->Eintrag->VerzoegerungsRoutine(u, init, verzoegerung, u.ZeitEintrag->Wert,
                                            u.DtEintrag->Wert, k->Verlauf);
}

// a^b wie Berechne; ein Fehler gibt NaN (die Prüfung danach bricht ab).
double Potenz(double a, double b) {
    if (!(a > 0.0)) return std::numeric_limits<double>::quiet_NaN();
    Laufzeitfehler f = Laufzeitfehler::Keiner;
    const double r = GPotenz(a, b, f);
    return f == Laufzeitfehler::Keiner ? r : std::numeric_limits<double>::quiet_NaN();
}

// Eine Zahl, die x nicht ändert, wenn x schon geprüft ist (x + 0, x · 1, …).
bool Neutral(SymbolArt op, const Knoten& blatt) {
    if (blatt.Art != SymbolArt::Zahl) return false;
    const auto bits = std::bit_cast<std::uint64_t>(blatt.Wert);
    if (op == SymbolArt::Plus || op == SymbolArt::Minus)
        return bits == std::bit_cast<std::uint64_t>(0.0);
    return bits == std::bit_cast<std::uint64_t>(1.0);
}

} // namespace

using Xbyak::Address;
using Speicheroperand = Xbyak::Operand;
using Xbyak::Xmm;

class Codeerzeuger : public Xbyak::CodeGenerator {
public:
    Codeerzeuger(std::uint8_t* speicher, std::size_t groesse,
                 const Schrittprogramm::Umlenkung& umlenken, Ablage ablage)
        : CodeGenerator(groesse, speicher), umlenken_(umlenken), ablage_(ablage) {
        setDefaultJmpNEAR(true);
    }

    void Stuetzen();
    void Gleichung(const Maschinencode::Gleichung& g, bool selbst, bool ruft);
    // Rückkehr nach der letzten Gleichung, Seltenes, Eintritt, Zahlen.
    void Schluss(Maschinencode& m);

private:
    // Rahmen: Stand, Fehlerzeiger, 15 gerettete Register; rsp ist danach auf 16
    // ausgerichtet (beim Eintritt 8 daneben, sechs Register gerettet).
    static constexpr int Rahmen = 8 + 8 + 8 * 15;
    static int Rettplatz(int r) { return -24 - 8 * r; }
    // Xbyak nimmt Versätze als size_t (negative im Zweierkomplement).
    static std::size_t Versatz(std::intptr_t v) { return static_cast<std::size_t>(v); }

    struct Pruefstelle {
        std::size_t Sprung;  // Stelle des rel32 von ja
        std::size_t Zurueck; // hinter ja
        int Reg;
    };
    struct Verweis {
        std::size_t Stelle; // rel32 eines Rip-relativen Zugriffs
        std::size_t Platz;  // Index der Zahl (ab Masken)
    };
    struct Gleichungsrest {
        std::vector<Pruefstelle> Pruefungen;
        std::vector<std::size_t> Fehlerspruenge; // rel32 von jne nach Aufrufen
    };
    enum Maske : std::size_t { Betrag, Eins, MinusEins, Masken };

    bool Rechne(const Knoten& k, int d);
    bool Verknuepfung(const Knoten& k, int d);
    bool Funktion(const Knoten& k, int d);
    bool SelbstGerechnet(const Knoten& k, Selbst s, int d);
    void Aufruf(const void* ziel, int d, int argumente);
    void FehlerNachAufruf();
    void Pruefe(int d);
    void Rechenschritt(SymbolArt op, const Xmm& x, const Speicheroperand& o);
    // Ein Blatt als Speicheroperand an emit (ein Befehl ohne Direktwert danach).
    template <class F> void MitBlatt(const Knoten& k, F&& emit);
    template <class F> void MitMaske(Maske m, F&& emit);
    template <class F> void MitWert(const double* p, F&& emit);
    const double* Adresse(const Knoten& k) const;
    std::size_t Zahl(double wert);
    void Springe(std::uint8_t bedingung, std::size_t& stelle);
    void Setze(std::size_t stelle, std::size_t ziel) {
        rewrite(stelle, static_cast<std::uint32_t>(ziel - (stelle + 4)), 4);
    }
    void Zurueck();

    const Schrittprogramm::Umlenkung& umlenken_;
    Ablage ablage_;
    std::size_t abbruch_ = 0;
    std::size_t pruefe_[XmmRegister] = {};
    std::intptr_t basis_[2] = {};
    int basen_ = 0;
    std::vector<Gleichungsrest> reste_;
    std::vector<Verweis> verweise_;
    std::vector<double> zahlen_;
    std::vector<std::pair<std::uint64_t, std::size_t>> gleichungszahlen_;
    std::vector<std::uint32_t> anfaenge_;
};

void Codeerzeuger::Zurueck() {
    mov(rsp, rbp);
    pop(r15);
    pop(r14);
    pop(r13);
    pop(r12);
    pop(rbx);
    pop(rbp);
    ret();
}

void Codeerzeuger::Stuetzen() {
    abbruch_ = getSize();
    pop(rax);
    Zurueck();
    const auto kleinste = std::bit_cast<std::uint64_t>(KleinsteReelle);
    for (int r = 0; r < XmmRegister; ++r) {
        align(16);
        pruefe_[r] = getSize();
        movq(rax, Xmm(r));
        btr(rax, 63);
        mov(rcx, kleinste);
        cmp(rax, rcx);
        jae(reinterpret_cast<const void*>(getCode() + abbruch_));
        xorpd(Xmm(r), Xmm(r));
        ret();
    }
}

void Codeerzeuger::Springe(std::uint8_t bedingung, std::size_t& stelle) {
    db(0x0F);
    db(bedingung);
    dd(0);
    stelle = getSize() - 4;
}

void Codeerzeuger::Pruefe(int d) {
    movq(rax, Xmm(d));
    lea(rax, ptr[r14 + rax * 2]);
    cmp(rax, r15);
    Pruefstelle p{};
    Springe(0x87, p.Sprung); // ja
    p.Zurueck = getSize();
    p.Reg = d;
    reste_.back().Pruefungen.push_back(p);
}

void Codeerzeuger::FehlerNachAufruf() {
    mov(rax, qword[rbp - 16]);
    cmp(byte[rax], 0);
    std::size_t stelle = 0;
    Springe(0x85, stelle); // jne
    reste_.back().Fehlerspruenge.push_back(stelle);
}

std::size_t Codeerzeuger::Zahl(double wert) {
    const auto bits = std::bit_cast<std::uint64_t>(wert);
    for (const auto& [b, platz] : gleichungszahlen_)
        if (b == bits) return platz;
    zahlen_.push_back(wert);
    gleichungszahlen_.emplace_back(bits, zahlen_.size() - 1);
    return zahlen_.size() - 1;
}

const double* Codeerzeuger::Adresse(const Knoten& k) const {
    if (k.Art == SymbolArt::Modellvariable && umlenken_) return umlenken_(k.WertVerweis);
    return k.WertVerweis;
}

template <class F> void Codeerzeuger::MitWert(const double* p, F&& emit) {
    const auto a = reinterpret_cast<std::intptr_t>(p);
    constexpr std::intptr_t reichweite = std::intptr_t{1} << 31;
    for (int b = 0; b <= basen_ && b < 2; ++b) {
        if (b == basen_) basis_[basen_++] = a;
        const std::intptr_t abstand = a - basis_[b];
        if (abstand > -reichweite + 16 && abstand < reichweite - 16) {
            emit(qword[(b == 0 ? rbx : r13) + Versatz(abstand)]);
            return;
        }
    }
    mov(rax, static_cast<std::uint64_t>(a));
    emit(qword[rax]);
}

template <class F> void Codeerzeuger::MitBlatt(const Knoten& k, F&& emit) {
    if (k.Art != SymbolArt::Zahl) {
        MitWert(Adresse(k), emit);
        return;
    }
    emit(qword[rip]);
    verweise_.push_back({getSize() - 4, Masken + Zahl(k.Wert)});
}

template <class F> void Codeerzeuger::MitMaske(Maske m, F&& emit) {
    emit(xword[rip]);
    verweise_.push_back({getSize() - 4, m});
}

void Codeerzeuger::Rechenschritt(SymbolArt op, const Xmm& x, const Speicheroperand& o) {
    switch (op) {
    case SymbolArt::Plus:
        addsd(x, o);
        break;
    case SymbolArt::Minus:
        subsd(x, o);
        break;
    case SymbolArt::Mal:
        mulsd(x, o);
        break;
    default:
        divsd(x, o);
        break;
    }
}

// Reihenfolge wie Berechne: bei − und / der rechte Operand zuerst. Ein Blatt
// ist ohne Wirkung und darf als Speicheroperand zuletzt kommen; + und · sind
// vertauschbar (gleiche Bits; NaN bricht ohnehin ab).
bool Codeerzeuger::Verknuepfung(const Knoten& k, int d) {
    const Knoten& l = *k.Argument[0];
    const Knoten& r = *k.Argument[1];
    const SymbolArt op = k.Art;
    const bool vertauschbar = op == SymbolArt::Plus || op == SymbolArt::Mal;
    const auto mit = [&](const Speicheroperand& o) { Rechenschritt(op, Xmm(d), o); };
    if (IstBlatt(r)) {
        if (Rechne(l, d) && Neutral(op, r)) return true;
        MitBlatt(r, mit);
    } else if (IstBlatt(l) && vertauschbar) {
        if (Rechne(r, d) && Neutral(op, l)) return true;
        MitBlatt(l, mit);
    } else if (IstBlatt(l)) {
        Rechne(r, d);
        MitBlatt(l, [&](const Speicheroperand& o) { movsd(Xmm(d + 1), o); });
        Rechenschritt(op, Xmm(d + 1), Xmm(d));
        movapd(Xmm(d), Xmm(d + 1));
    } else if (vertauschbar) {
        Rechne(l, d);
        Rechne(r, d + 1);
        Rechenschritt(op, Xmm(d), Xmm(d + 1));
    } else {
        Rechne(r, d);
        Rechne(l, d + 1);
        Rechenschritt(op, Xmm(d + 1), Xmm(d));
        movapd(Xmm(d), Xmm(d + 1));
    }
    Pruefe(d);
    return true;
}

// Argumente in xmm d … d+argumente−1, Ergebnis nach xmm d; die Werte darunter
// überleben den Aufruf im Rahmen.
void Codeerzeuger::Aufruf(const void* ziel, int d, int argumente) {
    for (int r = 0; r < d; ++r) movsd(qword[rbp + Versatz(Rettplatz(r))], Xmm(r));
    if (d != 0)
        for (int j = 0; j < argumente; ++j) movapd(Xmm(j), Xmm(d + j));
    mov(rdi, r12);
    mov(rax, reinterpret_cast<std::uint64_t>(ziel));
    call(rax);
    if (d != 0) movapd(Xmm(d), xmm0);
    for (int r = 0; r < d; ++r) movsd(Xmm(r), qword[rbp + Versatz(Rettplatz(r))]);
}

bool Codeerzeuger::SelbstGerechnet(const Knoten& k, Selbst s, int d) {
    const Xmm x(d);
    switch (s) {
    case Selbst::Max: {
        // b > a ? b : a ist maxsd(b, a).
        const bool ga = Rechne(*k.Argument[0], d);
        const bool gb = Rechne(*k.Argument[1], d + 1);
        maxsd(Xmm(d + 1), x);
        movapd(x, Xmm(d + 1));
        return ga && gb;
    }
    case Selbst::Min: {
        // a < b ? a : b ist minsd(a, b).
        const bool ga = Rechne(*k.Argument[0], d);
        const bool gb = Rechne(*k.Argument[1], d + 1);
        minsd(x, Xmm(d + 1));
        return ga && gb;
    }
    case Selbst::Abs:
        Rechne(*k.Argument[0], d);
        MitMaske(Betrag, [&](const Speicheroperand& o) { andpd(x, o); });
        return false;
    case Selbst::Sign: {
        Rechne(*k.Argument[0], d);
        const Xmm t(d + 1), n(d + 2);
        xorpd(t, t);
        cmpltsd(t, x); // 0 < x
        MitMaske(Eins, [&](const Speicheroperand& o) { andpd(t, o); });
        xorpd(n, n);
        cmpltsd(x, n); // x < 0
        MitMaske(MinusEins, [&](const Speicheroperand& o) { andpd(x, o); });
        orpd(x, t);
        return true;
    }
    case Selbst::Sqr:
        Rechne(*k.Argument[0], d);
        mulsd(x, x);
        Pruefe(d);
        return true;
    case Selbst::Sqrt:
        // Ein negatives Argument gibt NaN: die Prüfung bricht ab.
        Rechne(*k.Argument[0], d);
        sqrtsd(x, x);
        Pruefe(d);
        return true;
    default:
        break;
    }
    // Auswahl mit Maske: (m & dann) | (~m & sonst), Argumente in Textfolge.
    for (std::size_t j = 0; j < Argumentzahl(k.Art); ++j)
        Rechne(*k.Argument[j], d + static_cast<int>(j));
    const Xmm a(d), b(d + 1), c(d + 2), e(d + 3);
    if (s == Selbst::Switch) {
        // c = 0 ? a : b
        xorpd(e, e);
        cmpeqsd(e, c);
        andpd(a, e);
        andnpd(e, b);
        orpd(a, e);
        return false;
    }
    if (s == Selbst::Clip) {
        // c >= d ? a : b, also d <= c
        cmplesd(e, c);
        andpd(a, e);
        andnpd(e, b);
        orpd(a, e);
        return false;
    }
    // WENN(a rel b; dann; sonst)
    Xmm m = a;
    switch (k.Relation) {
    case Vergleich::Gleich:
        cmpeqsd(a, b);
        break;
    case Vergleich::Kleiner:
        cmpltsd(a, b);
        break;
    case Vergleich::KleinerGleich:
        cmplesd(a, b);
        break;
    case Vergleich::Ungleich:
        cmpneqsd(a, b);
        break;
    case Vergleich::Groesser:
        cmpltsd(b, a);
        m = b;
        break;
    case Vergleich::GroesserGleich:
        cmplesd(b, a);
        m = b;
        break;
    }
    andpd(c, m);
    andnpd(m, e);
    orpd(m, c);
    if (m.getIdx() != a.getIdx()) movapd(a, m);
    return false;
}

bool Codeerzeuger::Funktion(const Knoten& k, int d) {
    const Selbst s = Eigen(k);
    if (s != Selbst::Nein) return SelbstGerechnet(k, s, d);
    const Symboleintrag& e = *k.Eintrag;
    const auto arg = [&k](std::size_t i) -> const Knoten& { return *k.Argument[i]; };
    switch (k.Art) {
    case SymbolArt::Verzoegerung:
        // Erst der Anfangswert, dann die Verzögerung.
        Rechne(arg(1), d);
        Rechne(arg(0), d + 1);
        mov(rsi, reinterpret_cast<std::uint64_t>(&k));
        Aufruf(reinterpret_cast<const void*>(&Verzoegerung), d, 2);
        break;
    case SymbolArt::Tabellenfunktion:
        Rechne(arg(0), d);
        mov(rsi, reinterpret_cast<std::uint64_t>(k.Punkte));
        Aufruf(reinterpret_cast<const void*>(e.TabellenRoutine), d, 1);
        break;
    default: {
        const std::size_t n = Argumentzahl(k.Art);
        for (std::size_t j = 0; j < n; ++j) Rechne(arg(j), d + static_cast<int>(j));
        const void* ziel = nullptr;
        switch (k.Art) {
        case SymbolArt::Funktion1:
            ziel = reinterpret_cast<const void*>(e.Routine1Arg);
            break;
        case SymbolArt::Funktion2:
            ziel = reinterpret_cast<const void*>(e.Routine2Arg);
            break;
        case SymbolArt::Funktion3:
            ziel = reinterpret_cast<const void*>(e.Routine3Arg);
            break;
        case SymbolArt::Funktion4:
            ziel = reinterpret_cast<const void*>(e.Routine4Arg);
            break;
        default:
            ziel = reinterpret_cast<const void*>(e.WennRoutine);
            mov(esi, static_cast<std::uint32_t>(k.Relation));
            break;
        }
        Aufruf(ziel, d, static_cast<int>(n));
        break;
    }
    }
    FehlerNachAufruf();
    return false;
}

bool Codeerzeuger::Rechne(const Knoten& k, int d) {
    switch (k.Art) {
    case SymbolArt::Zahl:
    case SymbolArt::Variable:
    case SymbolArt::Modellvariable:
        MitBlatt(k, [&](const Speicheroperand& o) { movsd(Xmm(d), o); });
        return false;
    case SymbolArt::Negation: {
        // 0 − x: keine negative Null.
        const bool g = Rechne(*k.Argument[0], d);
        xorpd(Xmm(d + 1), Xmm(d + 1));
        subsd(Xmm(d + 1), Xmm(d));
        movapd(Xmm(d), Xmm(d + 1));
        return g;
    }
    case SymbolArt::Plus:
    case SymbolArt::Minus:
    case SymbolArt::Mal:
    case SymbolArt::Durch:
        return Verknuepfung(k, d);
    case SymbolArt::Hoch:
        Rechne(*k.Argument[0], d);
        Rechne(*k.Argument[1], d + 1);
        Aufruf(reinterpret_cast<const void*>(&Potenz), d, 2);
        Pruefe(d);
        return true;
    default:
        return Funktion(k, d);
    }
}

void Codeerzeuger::Gleichung(const Maschinencode::Gleichung& g, bool selbst, bool ruft) {
    anfaenge_.push_back(static_cast<std::uint32_t>(getSize()));
    reste_.emplace_back();
    gleichungszahlen_.clear();
    if (ruft) {
        // Zufallszustand vor der Gleichung, für das Nachrechnen nach einem Abbruch.
        mov(rax, qword[rbp - 8]);
        mov(rcx, qword[rax + offsetof(Maschinenstand, Zustand)]);
        mov(ecx, dword[rcx]);
        mov(dword[rax + offsetof(Maschinenstand, Anfang)], ecx);
    }
    if (selbst) {
        Rechne(*g.Wurzel, 0);
    } else {
        mov(rdi, reinterpret_cast<std::uint64_t>(g.Start));
        mov(rsi, r12);
        mov(rax, reinterpret_cast<std::uint64_t>(g.F));
        call(rax);
        FehlerNachAufruf();
    }
    if (ablage_ == Ablage::Wert) {
        MitWert(g.Ziel, [&](const Address& a) { movsd(a, xmm0); });
        return;
    }
    mov(rax, qword[rbp - 8]);
    mulsd(xmm0, qword[rax + offsetof(Maschinenstand, Faktor)]);
    Pruefe(0);
    mov(rax, qword[rbp - 8]);
    mov(rcx, qword[rax + offsetof(Maschinenstand, Versatz)]);
    MitWert(g.Ziel, [&](const Address& a) {
        // a ist [basis + abstand] oder [rax]; der Versatz kommt in rcx dazu.
        const Xbyak::RegExp e = a.getRegExp();
        movsd(qword[e + rcx], xmm0);
    });
}

void Codeerzeuger::Schluss(Maschinencode& m) {
    xor_(eax, eax);
    Zurueck();
    m.kaltBeginn_ = getSize();
    for (const Gleichungsrest& rest : reste_) {
        m.kalt_.push_back(static_cast<std::uint32_t>(getSize()));
        for (const Pruefstelle& p : rest.Pruefungen) {
            Setze(p.Sprung, getSize());
            call(reinterpret_cast<const void*>(getCode() + pruefe_[p.Reg]));
            jmp(reinterpret_cast<const void*>(getCode() + p.Zurueck));
        }
        if (!rest.Fehlerspruenge.empty()) {
            for (std::size_t s : rest.Fehlerspruenge) Setze(s, getSize());
            call(reinterpret_cast<const void*>(getCode() + abbruch_));
        }
    }
    align(16);
    const std::size_t eintritt = getSize();
    push(rbp);
    push(rbx);
    push(r12);
    push(r13);
    push(r14);
    push(r15);
    mov(rbp, rsp);
    sub(rsp, Rahmen);
    mov(r12, rdi);
    mov(qword[rbp - 8], rsi);
    mov(rax, qword[rsi + offsetof(Maschinenstand, Fehler)]);
    mov(qword[rbp - 16], rax);
    mov(rbx, static_cast<std::uint64_t>(basis_[0]));
    mov(r13, static_cast<std::uint64_t>(basis_[1]));
    const auto unten = std::bit_cast<std::uint64_t>(KleinsteReelle);
    const auto oben = std::bit_cast<std::uint64_t>(GroessteReelle);
    mov(r14, (~unten + 1) << 1); // −2·Bits(kleinste)
    mov(r15, (oben - unten) << 1);
    jmp(rdx);

    align(16);
    const std::size_t zahlen = getSize();
    const std::uint64_t masken[Masken] = {~(std::uint64_t{1} << 63),
                                          std::bit_cast<std::uint64_t>(1.0),
                                          std::bit_cast<std::uint64_t>(-1.0)};
    for (std::uint64_t w : masken) {
        dq(w);
        dq(w);
    }
    for (double z : zahlen_) dq(std::bit_cast<std::uint64_t>(z));
    for (const Verweis& v : verweise_)
        Setze(v.Stelle,
              zahlen + (v.Platz < Masken ? 16 * v.Platz : 16 * Masken + 8 * (v.Platz - Masken)));
    m.anfaenge_ = std::move(anfaenge_);
    m.eintritt_ = getCode() + eintritt;
    m.code_ = getCode();
    m.groesse_ = getSize();
}

bool Maschinencode::Verfuegbar() {
    return true;
}

std::unique_ptr<Maschinencode> Maschinencode::Erzeuge(std::span<const Gleichung> gleichungen,
                                                      const Schrittprogramm::Umlenkung& umlenken,
                                                      Ablage ablage, std::size_t hoechstens) {
    if (gleichungen.empty()) return nullptr;
    std::vector<Bedarf> bedarf(gleichungen.size());
    std::vector<bool> selbst(gleichungen.size());
    std::size_t groesse = 8192;
    for (std::size_t i = 0; i < gleichungen.size(); ++i) {
        const Gleichung& g = gleichungen[i];
        Bedarf& b = bedarf[i];
        selbst[i] = g.Wurzel != nullptr && Registerbedarf(*g.Wurzel, b) <= XmmRegister;
        if (!selbst[i]) b = Bedarf{1, 1, true};
        // Je Knoten höchstens ein Blatt mit Adresse, Rechenschritt, Prüfung,
        // seltener Weg und Zahl; je Aufruf das Retten aller Register.
        groesse += 160 + 112 * b.Knoten + 400 * b.Aufrufe;
    }
    auto speicher = AusfuehrbarerSpeicher::Reserviere(groesse);
    if (!speicher) return nullptr;
    std::unique_ptr<Maschinencode> m(new Maschinencode());
    try {
        Codeerzeuger c(speicher->Anfang(), speicher->Groesse(), umlenken, ablage);
        c.Stuetzen();
        for (std::size_t i = 0; i < gleichungen.size(); ++i) {
            c.Gleichung(gleichungen[i], selbst[i], bedarf[i].Ruft);
            if (c.getSize() > hoechstens) return nullptr;
        }
        c.Schluss(*m);
    } catch (const Xbyak::Error&) {
        return nullptr;
    }
    if (m->groesse_ > hoechstens || !speicher->Fertig(m->groesse_)) return nullptr;
    m->ruft_.resize(gleichungen.size());
    for (std::size_t i = 0; i < gleichungen.size(); ++i) m->ruft_[i] = bedarf[i].Ruft;
    m->speicher_ = std::move(speicher);
    return m;
}

#else

bool Maschinencode::Verfuegbar() {
    return false;
}

std::unique_ptr<Maschinencode> Maschinencode::Erzeuge(std::span<const Gleichung>,
                                                      const Schrittprogramm::Umlenkung&, Ablage,
                                                      std::size_t) {
    return nullptr;
}

#endif
