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
// im Bereich (ein lea mit r14 = −2·Bits(kleinste), ein Vergleich mit r15). Sonst der seltene Weg:
// Betrag unter der kleinsten wird +0, alles andere (Überlauf, unendlich, NaN) bricht ab.

#include "equations/Maschinencode.h"

#include "equations/Arithmetik.h"
#include "equations/Codebedarf.h"
#include "equations/Knoten.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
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

// Zweites Byte skalarer SSE-Befehle nach F2 0F.
constexpr std::uint8_t Laden = 0x10, Ablegen = 0x11;

std::uint8_t SseBefehl(SymbolArt op) {
    switch (op) {
    case SymbolArt::Plus:
        return 0x58;
    case SymbolArt::Minus:
        return 0x5C;
    case SymbolArt::Mal:
        return 0x59;
    default:
        return 0x5E;
    }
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
    // Wo die Prüfstellen und Fehlersprünge (rel32 von jne nach Aufrufen) einer
    // Gleichung in den flachen Listen beginnen.
    struct Gleichungsrest {
        std::uint32_t Pruefungen;
        std::uint32_t Fehlerspruenge;
    };
    enum Maske : std::size_t { Betrag, Eins, MinusEins, Masken };

    bool Rechne(const Knoten& k, int d);
    bool Verknuepfung(const Knoten& k, int d);
    bool Funktion(const Knoten& k, int d);
    bool SelbstGerechnet(const Knoten& k, Selbst s, int d);
    void Aufruf(const void* ziel, int d, int argumente);
    void FehlerNachAufruf();
    void Pruefe(int d);
    void SseRegister(std::uint8_t befehl, int ziel, int quelle);
    // Ohne Xbyak für die häufigsten Befehle: Bytes anhängen, call/jmp rel32,
    // skalare SSE-Befehle (F2 0F befehl) mit einem Register oder Speicheroperanden.
    void Roh(const std::uint8_t* b, std::size_t n);
    void Relativ(std::uint8_t befehl, std::size_t ziel);
    static std::size_t SseKopf(std::uint8_t* b, std::uint8_t befehl, int reg, int rm);
    void Sse(std::uint8_t befehl, int reg, int basis, std::int32_t versatz);
    // Wo ein Wert liegt: Basisregister (Nummer: 3 rbx, 13 r13, 0 rax) und Versatz.
    struct Basisort {
        int Register;
        std::int32_t Versatz;
    };
    Basisort Basis(const double* p);
    void SseWert(std::uint8_t befehl, int reg, const double* p);
    void SseBlatt(std::uint8_t befehl, int reg, const Knoten& k);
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
    std::vector<Pruefstelle> pruefungen_;
    std::vector<std::size_t> fehlerspruenge_;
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
    // movq rax, xmm d; lea rax, [r14 + rax*2]; cmp rax, r15; ja rel32
    const auto r = static_cast<std::uint8_t>(d);
    const std::uint8_t b[] = {0x66,
                              r < 8 ? std::uint8_t{0x48} : std::uint8_t{0x4C},
                              0x0F,
                              0x7E,
                              static_cast<std::uint8_t>(0xC0 | (r & 7) << 3),
                              0x49,
                              0x8D,
                              0x04,
                              0x46,
                              0x4C,
                              0x39,
                              0xF8,
                              0x0F,
                              0x87,
                              0,
                              0,
                              0,
                              0};
    Roh(b, sizeof b);
    Pruefstelle p{};
    p.Sprung = getSize() - 4;
    p.Zurueck = getSize();
    p.Reg = d;
    pruefungen_.push_back(p);
}

void Codeerzeuger::FehlerNachAufruf() {
    mov(rax, qword[rbp - 16]);
    cmp(byte[rax], 0);
    std::size_t stelle = 0;
    Springe(0x85, stelle); // jne
    fehlerspruenge_.push_back(stelle);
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

void Codeerzeuger::Roh(const std::uint8_t* b, std::size_t n) {
    if (n == 0) return; // b darf dann auch nullptr sein (ein leeres Feld)
    if (size_ + n > maxSize_) throw Xbyak::Error(Xbyak::ERR_CODE_IS_TOO_BIG);
    std::memcpy(top_ + size_, b, n);
    size_ += n;
}

void Codeerzeuger::Relativ(std::uint8_t befehl, std::size_t ziel) {
    const auto kurz =
        static_cast<std::ptrdiff_t>(ziel) - static_cast<std::ptrdiff_t>(getSize() + 2);
    if (befehl == 0xE9 && kurz >= -128 && kurz <= 127) {
        const std::uint8_t b[2] = {0xEB, static_cast<std::uint8_t>(kurz)}; // jmp rel8
        Roh(b, sizeof b);
        return;
    }
    std::uint8_t b[5] = {befehl};
    const auto abstand = static_cast<std::uint32_t>(ziel - (getSize() + 5));
    std::memcpy(b + 1, &abstand, 4);
    Roh(b, sizeof b);
}

// F2 [REX] 0F befehl nach b; REX, wo reg (ModRM.reg) oder rm (ModRM.rm, Basis)
// über 7 liegt. Liefert die Zahl der Bytes.
std::size_t Codeerzeuger::SseKopf(std::uint8_t* b, std::uint8_t befehl, int reg, int rm) {
    std::size_t n = 0;
    b[n++] = 0xF2;
    const int rex = (reg >= 8 ? 4 : 0) | (rm >= 8 ? 1 : 0);
    if (rex != 0) b[n++] = static_cast<std::uint8_t>(0x40 | rex);
    b[n++] = 0x0F;
    b[n++] = befehl;
    return n;
}

// F2 [REX] 0F befehl ModRM [Versatz]: reg mit [basis + versatz] (basis rbx oder
// r13) oder, bei basis < 0, Rip-relativ (Versatz später gesetzt).
void Codeerzeuger::Sse(std::uint8_t befehl, int reg, int basis, std::int32_t versatz) {
    std::uint8_t b[9];
    std::size_t n = SseKopf(b, befehl, reg, basis);
    const auto r = static_cast<std::uint8_t>((reg & 7) << 3);
    if (basis < 0) {
        b[n++] = static_cast<std::uint8_t>(0x05 | r);
        versatz = 0;
    } else if (versatz == 0 && (basis & 7) != 5) {
        b[n++] = static_cast<std::uint8_t>(r | (basis & 7));
        Roh(b, n);
        return;
    } else if (versatz >= -128 && versatz <= 127) {
        b[n++] = static_cast<std::uint8_t>(0x40 | r | (basis & 7));
        b[n++] = static_cast<std::uint8_t>(versatz);
        Roh(b, n);
        return;
    } else {
        b[n++] = static_cast<std::uint8_t>(0x80 | r | (basis & 7));
    }
    std::memcpy(b + n, &versatz, 4);
    Roh(b, n + 4);
}

Codeerzeuger::Basisort Codeerzeuger::Basis(const double* p) {
    const auto a = reinterpret_cast<std::intptr_t>(p);
    constexpr std::intptr_t reichweite = std::intptr_t{1} << 31;
    for (int b = 0; b <= basen_ && b < 2; ++b) {
        if (b == basen_) basis_[basen_++] = a;
        const std::intptr_t abstand = a - basis_[b];
        if (abstand > -reichweite + 16 && abstand < reichweite - 16)
            return {b == 0 ? 3 : 13, static_cast<std::int32_t>(abstand)};
    }
    // Außer Reichweite beider Basen: die Adresse in rax.
    mov(rax, static_cast<std::uint64_t>(a));
    return {0, 0};
}

void Codeerzeuger::SseWert(std::uint8_t befehl, int reg, const double* p) {
    const Basisort o = Basis(p);
    Sse(befehl, reg, o.Register, o.Versatz);
}

void Codeerzeuger::SseBlatt(std::uint8_t befehl, int reg, const Knoten& k) {
    if (k.Art != SymbolArt::Zahl) {
        SseWert(befehl, reg, Adresse(k));
        return;
    }
    Sse(befehl, reg, -1, 0);
    verweise_.push_back({getSize() - 4, Masken + Zahl(k.Wert)});
}

template <class F> void Codeerzeuger::MitWert(const double* p, F&& emit) {
    const Basisort o = Basis(p);
    const Xbyak::Reg64 basis = o.Register == 3 ? rbx : o.Register == 13 ? r13 : rax;
    emit(qword[basis + Versatz(o.Versatz)]);
}

template <class F> void Codeerzeuger::MitMaske(Maske m, F&& emit) {
    emit(xword[rip]);
    verweise_.push_back({getSize() - 4, m});
}

// F2 [REX] 0F befehl ModRM: ein skalarer SSE-Befehl zwischen zwei Registern.
void Codeerzeuger::SseRegister(std::uint8_t befehl, int ziel, int quelle) {
    std::uint8_t b[5];
    std::size_t n = SseKopf(b, befehl, ziel, quelle);
    b[n++] = static_cast<std::uint8_t>(0xC0 | (ziel & 7) << 3 | (quelle & 7));
    Roh(b, n);
}

// Reihenfolge wie Berechne: bei − und / der rechte Operand zuerst. Ein Blatt
// ist ohne Wirkung und darf als Speicheroperand zuletzt kommen; + und · sind
// vertauschbar (gleiche Bits; NaN bricht ohnehin ab).
bool Codeerzeuger::Verknuepfung(const Knoten& k, int d) {
    const Knoten& l = *k.Argument[0];
    const Knoten& r = *k.Argument[1];
    const SymbolArt op = k.Art;
    const bool vertauschbar = op == SymbolArt::Plus || op == SymbolArt::Mal;
    const std::uint8_t befehl = SseBefehl(op);
    if (IstBlatt(r)) {
        if (Rechne(l, d) && Neutral(op, r)) return true;
        SseBlatt(befehl, d, r);
    } else if (IstBlatt(l) && vertauschbar) {
        if (Rechne(r, d) && Neutral(op, l)) return true;
        SseBlatt(befehl, d, l);
    } else if (IstBlatt(l)) {
        Rechne(r, d);
        SseBlatt(Laden, d + 1, l);
        SseRegister(befehl, d + 1, d);
        movapd(Xmm(d), Xmm(d + 1));
    } else if (vertauschbar) {
        Rechne(l, d);
        Rechne(r, d + 1);
        SseRegister(befehl, d, d + 1);
    } else {
        Rechne(r, d);
        Rechne(l, d + 1);
        SseRegister(befehl, d + 1, d);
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
        SseBlatt(Laden, d, k);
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
    reste_.push_back({static_cast<std::uint32_t>(pruefungen_.size()),
                      static_cast<std::uint32_t>(fehlerspruenge_.size())});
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
        SseWert(Ablegen, 0, g.Ziel);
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
    reste_.push_back({static_cast<std::uint32_t>(pruefungen_.size()),
                      static_cast<std::uint32_t>(fehlerspruenge_.size())});
    m.kalt_.reserve(reste_.size() - 1);
    for (std::size_t g = 0; g + 1 < reste_.size(); ++g) {
        m.kalt_.push_back(static_cast<std::uint32_t>(getSize()));
        for (std::size_t i = reste_[g].Pruefungen; i < reste_[g + 1].Pruefungen; ++i) {
            const Pruefstelle& p = pruefungen_[i];
            Setze(p.Sprung, getSize());
            Relativ(0xE8, pruefe_[p.Reg]); // call
            Relativ(0xE9, p.Zurueck);      // jmp
        }
        const std::size_t von = reste_[g].Fehlerspruenge, bis = reste_[g + 1].Fehlerspruenge;
        if (von < bis) {
            for (std::size_t i = von; i < bis; ++i) Setze(fehlerspruenge_[i], getSize());
            Relativ(0xE8, abbruch_);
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
        const std::uint64_t paar[2] = {w, w};
        Roh(reinterpret_cast<const std::uint8_t*>(paar), sizeof paar);
    }
    // Die Zahlen in einem Zug (x86-64: Bytes wie im Speicher).
    Roh(reinterpret_cast<const std::uint8_t*>(zahlen_.data()), zahlen_.size() * sizeof(double));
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

namespace {
// Ob der Code die Gleichung selbst rechnet; zählt dabei ihren Bedarf in b
// (ohne: ein Aufruf ihres Schritts).
bool SelbstGerechnet(const Knoten* wurzel, Bedarf& b) {
    if (wurzel != nullptr && Registerbedarf(*wurzel, b) <= XmmRegister) return true;
    b = Bedarf{1, 1, true};
    return false;
}

// Je Knoten höchstens ein Blatt mit Adresse, Rechenschritt, Prüfung, seltener
// Weg und Zahl; je Aufruf das Retten aller Register.
std::size_t Hoechstbedarf(const Bedarf& b) {
    return 160 + 112 * b.Knoten + 400 * b.Aufrufe;
}

constexpr std::size_t Grundbedarf = 8192; // Eintritt, Stützen, Schluss
} // namespace

bool Maschinencode::Plan::Nimm(const Knoten* wurzel) {
    Bedarf& b = bedarf_.emplace_back();
    const bool selbst = SelbstGerechnet(wurzel, b);
    selbst_.push_back(selbst);
    schaetzung_ += Hoechstbedarf(b);
    return selbst;
}

bool Maschinencode::Plan::Lohnt(std::size_t hoechstens) const {
    // Der Code wird ein Siebtel bis ein Fünftel der Schätzung groß. Liegt
    // schon ein Achtel von ihr über der Grenze, lohnt der Versuch nicht.
    return schaetzung_ / 8 <= hoechstens;
}

namespace {
// Jedes Programm beginnt auf einer eigenen Cache-Zeile.
constexpr std::size_t Programmausrichtung = 64;

std::size_t Ausgerichtet(std::size_t n) {
    return (n + Programmausrichtung - 1) / Programmausrichtung * Programmausrichtung;
}
} // namespace

std::vector<std::unique_ptr<Maschinencode>>
Maschinencode::Erzeuge(std::span<const Auftrag> auftraege, std::size_t hoechstens) {
    std::vector<std::unique_ptr<Maschinencode>> ergebnis(auftraege.size());
    std::size_t groesse = 0;
    for (const Auftrag& a : auftraege)
        if (!a.Gleichungen.empty() && a.Bauplan->selbst_.size() == a.Gleichungen.size())
            groesse += Ausgerichtet(Grundbedarf + a.Bauplan->schaetzung_);
    if (groesse == 0) return ergebnis;
    std::shared_ptr<AusfuehrbarerSpeicher> speicher = AusfuehrbarerSpeicher::Reserviere(groesse);
    if (!speicher) return ergebnis;
    std::size_t belegt = 0; // Bytes der fertigen Programme, ausgerichtet
    for (std::size_t k = 0; k < auftraege.size(); ++k) {
        const Auftrag& a = auftraege[k];
        const std::span<const Gleichung> gleichungen = a.Gleichungen;
        if (gleichungen.empty() || a.Bauplan->selbst_.size() != gleichungen.size()) continue;
        const std::vector<Bedarf>& bedarf = a.Bauplan->bedarf_;
        const std::vector<bool>& selbst = a.Bauplan->selbst_;
        const Schrittprogramm::Umlenkung keine;
        std::unique_ptr<Maschinencode> m(new Maschinencode());
        try {
            Codeerzeuger c(speicher->Anfang() + belegt, speicher->Groesse() - belegt,
                           a.Umlenken != nullptr ? *a.Umlenken : keine, a.Ziel);
            c.Stuetzen();
            bool zuGross = false;
            for (std::size_t i = 0; i < gleichungen.size() && !zuGross; ++i) {
                c.Gleichung(gleichungen[i], selbst[i], bedarf[i].Ruft);
                zuGross = c.getSize() > hoechstens;
            }
            if (zuGross) continue;
            c.Schluss(*m);
        } catch (const Xbyak::Error&) {
            continue;
        }
        if (m->groesse_ > hoechstens) continue;
        m->ruft_.resize(gleichungen.size());
        for (std::size_t i = 0; i < gleichungen.size(); ++i) m->ruft_[i] = bedarf[i].Ruft;
        belegt += Ausgerichtet(m->groesse_);
        ergebnis[k] = std::move(m);
    }
    // Ein Wechsel der Rechte für alle; lehnt das System ab, rechnet keiner.
    if (belegt == 0 || !speicher->Fertig(belegt)) {
        for (auto& m : ergebnis) m.reset();
        return ergebnis;
    }
    for (auto& m : ergebnis)
        if (m) m->speicher_ = speicher;
    return ergebnis;
}

#else

bool Maschinencode::Verfuegbar() {
    return false;
}

bool Maschinencode::Plan::Nimm(const Knoten*) {
    return false;
}

bool Maschinencode::Plan::Lohnt(std::size_t) const {
    return false;
}

std::vector<std::unique_ptr<Maschinencode>>
Maschinencode::Erzeuge(std::span<const Auftrag> auftraege, std::size_t) {
    return std::vector<std::unique_ptr<Maschinencode>>(auftraege.size());
}

#endif
