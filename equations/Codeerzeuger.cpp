// Die Erzeugung des Maschinencodes. Was je Gleichung und Knoten vorkommt,
// schreibt der Erzeuger als Bytes selbst (die Bytes, die Xbyak für dieselben
// Befehle schreibt); Xbyak setzt nur die festen Teile (Stützen, Eintritt,
// Rückkehr). Aufbau eines Codes:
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

// SSE2-Befehle: Präfix (F2 skalar, 66 gepackt), 0F, Befehlsbyte; hier nach
// ihrem Namen im Assembler.
constexpr std::uint8_t Skalar = 0xF2, Gepackt = 0x66;
constexpr std::uint8_t Laden = 0x10, Ablegen = 0x11; // movsd
constexpr std::uint8_t Sqrtsd = 0x51, Mulsd = 0x59, Subsd = 0x5C, Minsd = 0x5D, Maxsd = 0x5F,
                       Cmpsd = 0xC2;
constexpr std::uint8_t Movapd = 0x28, Andpd = 0x54, Andnpd = 0x55, Orpd = 0x56, Xorpd = 0x57;
// Prädikate von cmpsd.
enum Praedikat : std::uint8_t {
    IstGleich = 0,
    IstKleiner = 1,
    IstKleinerGleich = 2,
    IstUngleich = 4
};
// Nummern der Allzweckregister (ModRM/REX).
constexpr int Rax = 0, Rcx = 1, Rbp = 5, Rsi = 6, Rdi = 7;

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

    // Eine je Rechenschritt mit Prüfung: klein, denn ein großes Modell hat Tausende.
    struct Pruefstelle {
        std::uint32_t Zurueck; // hinter ja; dessen rel32 steht in den 4 Bytes davor
        std::uint8_t Reg;
        std::size_t Sprung() const { return std::size_t{Zurueck} - 4; }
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
    // Ohne Xbyak für alles, was je Gleichung und Knoten vorkommt (Xbyak nur
    // für Eintritt, Rückkehr und Stützen): Bytes anhängen, call/jmp rel32,
    // SSE2-Befehle mit Registern oder einem Speicheroperanden, mov mit 64 Bit.
    template <std::size_t N> void Roh(const std::uint8_t (&b)[N], std::size_t n = N);
    void RohBlock(const std::uint8_t* b, std::size_t n);
    void Relativ(std::uint8_t befehl, std::size_t ziel);
    static std::size_t SseKopf(std::uint8_t* b, std::uint8_t praefix, std::uint8_t befehl, int reg,
                               int rm);
    static std::size_t Speicherteil(std::uint8_t* b, std::size_t n, int reg, int basis,
                                    std::int32_t versatz, bool plusRcx);
    void Sse(std::uint8_t befehl, int reg, int basis, std::int32_t versatz,
             std::uint8_t praefix = Skalar, bool plusRcx = false);
    void SseRegister(std::uint8_t befehl, int ziel, int quelle, std::uint8_t praefix = Skalar);
    void GepacktRegister(std::uint8_t befehl, int ziel, int quelle) {
        SseRegister(befehl, ziel, quelle, Gepackt);
    }
    void Kopiere(int ziel, int quelle) { GepacktRegister(Movapd, ziel, quelle); }
    void Vergleiche(Praedikat p, int ziel, int quelle);
    void MitMaske(std::uint8_t befehl, int reg, Maske m);
    void Mov64(int reg, std::uint64_t wert);
    void RufeRax();
    // Wo ein Wert liegt: Basisregister (Nummer: 3 rbx, 13 r13, 0 rax) und Versatz.
    struct Basisort {
        int Register;
        std::int32_t Versatz;
    };
    Basisort Basis(const double* p);
    void SseWert(std::uint8_t befehl, int reg, const double* p);
    void SseBlatt(std::uint8_t befehl, int reg, const Knoten& k);
    const double* Adresse(const Knoten& k) const;
    std::size_t Zahl(double wert);
    void Springe(std::uint8_t bedingung, std::size_t& stelle);
    void Setze(std::size_t stelle, std::size_t ziel) {
        const auto abstand = static_cast<std::uint32_t>(ziel - (stelle + 4));
        std::memcpy(top_ + stelle, &abstand, 4);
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
    const std::uint8_t b[] = {0x0F, bedingung, 0, 0, 0, 0}; // jcc rel32
    Roh(b);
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
    Roh(b);
    pruefungen_.push_back({static_cast<std::uint32_t>(getSize()), r});
}

void Codeerzeuger::FehlerNachAufruf() {
    static constexpr std::uint8_t b[] = {0x48, 0x8B, 0x45, 0xF0, // mov rax, [rbp − 16]
                                         0x80, 0x38, 0x00};      // cmp byte [rax], 0
    Roh(b);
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

// Kopiert immer alle N Bytes (feste Länge: ein paar Befehle statt memcpy) und
// rückt um die n gültigen weiter; der Rest wird danach überschrieben.
template <std::size_t N> void Codeerzeuger::Roh(const std::uint8_t (&b)[N], std::size_t n) {
    if (size_ + N > maxSize_) throw Xbyak::Error(Xbyak::ERR_CODE_IS_TOO_BIG);
    std::memcpy(top_ + size_, b, N);
    size_ += n;
}

void Codeerzeuger::RohBlock(const std::uint8_t* b, std::size_t n) {
    if (n == 0) return; // b darf dann auch nullptr sein (ein leeres Feld)
    if (size_ + n > maxSize_) throw Xbyak::Error(Xbyak::ERR_CODE_IS_TOO_BIG);
    std::memcpy(top_ + size_, b, n);
    size_ += n;
}

void Codeerzeuger::Mov64(int reg, std::uint64_t wert) {
    // mov r64, imm64: REX.W [B], B8 + Register, 8 Bytes Wert.
    std::uint8_t b[10] = {static_cast<std::uint8_t>(reg >= 8 ? 0x49 : 0x48),
                          static_cast<std::uint8_t>(0xB8 | (reg & 7))};
    std::memcpy(b + 2, &wert, 8);
    Roh(b);
}

void Codeerzeuger::RufeRax() {
    static constexpr std::uint8_t b[] = {0xFF, 0xD0}; // call rax
    Roh(b);
}

void Codeerzeuger::Relativ(std::uint8_t befehl, std::size_t ziel) {
    const auto kurz =
        static_cast<std::ptrdiff_t>(ziel) - static_cast<std::ptrdiff_t>(getSize() + 2);
    if (befehl == 0xE9 && kurz >= -128 && kurz <= 127) {
        const std::uint8_t b[2] = {0xEB, static_cast<std::uint8_t>(kurz)}; // jmp rel8
        Roh(b);
        return;
    }
    std::uint8_t b[5] = {befehl};
    const auto abstand = static_cast<std::uint32_t>(ziel - (getSize() + 5));
    std::memcpy(b + 1, &abstand, 4);
    Roh(b);
}

// Präfix [REX] 0F befehl nach b; REX, wo reg (ModRM.reg) oder rm (ModRM.rm,
// Basis) über 7 liegt. Liefert die Zahl der Bytes.
std::size_t Codeerzeuger::SseKopf(std::uint8_t* b, std::uint8_t praefix, std::uint8_t befehl,
                                  int reg, int rm) {
    std::size_t n = 0;
    b[n++] = praefix;
    const int rex = (reg >= 8 ? 4 : 0) | (rm >= 8 ? 1 : 0);
    if (rex != 0) b[n++] = static_cast<std::uint8_t>(0x40 | rex);
    b[n++] = 0x0F;
    b[n++] = befehl;
    return n;
}

// ModRM [SIB] [Versatz] für reg mit [basis + versatz], mit plusRcx mit [basis +
// rcx + versatz] (basis eine Registernummer, nicht rsp oder r12: die bräuchten
// ein SIB-Byte als Basis), bei basis < 0 Rip-relativ (Versatz später gesetzt),
// nach b ab n. Liefert das neue n.
std::size_t Codeerzeuger::Speicherteil(std::uint8_t* b, std::size_t n, int reg, int basis,
                                       std::int32_t versatz, bool plusRcx) {
    const auto r = static_cast<std::uint8_t>((reg & 7) << 3);
    if (basis < 0) {
        b[n++] = static_cast<std::uint8_t>(0x05 | r);
        return n + 4;
    }
    const auto rm = static_cast<std::uint8_t>(plusRcx ? 4 : basis & 7);
    // Ohne Versatz kein Byte dafür, außer bei rbp und r13 (dort hieße mod 00 Rip
    // beziehungsweise keine Basis).
    const std::uint8_t mod = versatz == 0 && (basis & 7) != 5    ? 0x00
                             : versatz >= -128 && versatz <= 127 ? 0x40
                                                                 : 0x80;
    b[n++] = static_cast<std::uint8_t>(mod | r | rm);
    if (plusRcx) b[n++] = static_cast<std::uint8_t>(Rcx << 3 | (basis & 7));
    if (mod == 0x40) {
        b[n++] = static_cast<std::uint8_t>(versatz);
    } else if (mod == 0x80) {
        std::memcpy(b + n, &versatz, 4);
        n += 4;
    }
    return n;
}

// Präfix [REX] 0F befehl ModRM [SIB] [Versatz]: reg mit [basis (+ rcx) +
// versatz] oder, bei basis < 0, Rip-relativ (wie Speicherteil).
void Codeerzeuger::Sse(std::uint8_t befehl, int reg, int basis, std::int32_t versatz,
                       std::uint8_t praefix, bool plusRcx) {
    std::uint8_t b[10] = {};
    const std::size_t n = SseKopf(b, praefix, befehl, reg, basis);
    Roh(b, Speicherteil(b, n, reg, basis, versatz, plusRcx));
}

// cmpsd ziel, quelle, Prädikat: das Prädikat als Byte hinter ModRM.
void Codeerzeuger::Vergleiche(Praedikat p, int ziel, int quelle) {
    SseRegister(Cmpsd, ziel, quelle);
    const std::uint8_t b[] = {p};
    Roh(b);
}

// befehl reg, [rip + Maske] (gepackt, 16 Bytes; der Versatz kommt im Schluss).
void Codeerzeuger::MitMaske(std::uint8_t befehl, int reg, Maske m) {
    Sse(befehl, reg, -1, 0, Gepackt);
    verweise_.push_back({getSize() - 4, m});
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
    Mov64(Rax, static_cast<std::uint64_t>(a));
    return {Rax, 0};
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

// Präfix [REX] 0F befehl ModRM: ein SSE-Befehl zwischen zwei Registern.
void Codeerzeuger::SseRegister(std::uint8_t befehl, int ziel, int quelle, std::uint8_t praefix) {
    std::uint8_t b[5] = {};
    std::size_t n = SseKopf(b, praefix, befehl, ziel, quelle);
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
        Kopiere(d, d + 1);
    } else if (vertauschbar) {
        Rechne(l, d);
        Rechne(r, d + 1);
        SseRegister(befehl, d, d + 1);
    } else {
        Rechne(r, d);
        Rechne(l, d + 1);
        SseRegister(befehl, d + 1, d);
        Kopiere(d, d + 1);
    }
    Pruefe(d);
    return true;
}

// Argumente in xmm d … d+argumente−1, Ergebnis nach xmm d; die Werte darunter
// überleben den Aufruf im Rahmen.
void Codeerzeuger::Aufruf(const void* ziel, int d, int argumente) {
    for (int r = 0; r < d; ++r) Sse(Ablegen, r, Rbp, Rettplatz(r));
    if (d != 0)
        for (int j = 0; j < argumente; ++j) Kopiere(j, d + j);
    static constexpr std::uint8_t rdiAusR12[] = {0x4C, 0x89, 0xE7}; // mov rdi, r12
    Roh(rdiAusR12);
    Mov64(Rax, reinterpret_cast<std::uint64_t>(ziel));
    RufeRax();
    if (d != 0) Kopiere(d, 0);
    for (int r = 0; r < d; ++r) Sse(Laden, r, Rbp, Rettplatz(r));
}

bool Codeerzeuger::SelbstGerechnet(const Knoten& k, Selbst s, int d) {
    const int x = d;
    switch (s) {
    case Selbst::Max: {
        // b > a ? b : a ist maxsd(b, a).
        const bool ga = Rechne(*k.Argument[0], d);
        const bool gb = Rechne(*k.Argument[1], d + 1);
        SseRegister(Maxsd, d + 1, x);
        Kopiere(x, d + 1);
        return ga && gb;
    }
    case Selbst::Min: {
        // a < b ? a : b ist minsd(a, b).
        const bool ga = Rechne(*k.Argument[0], d);
        const bool gb = Rechne(*k.Argument[1], d + 1);
        SseRegister(Minsd, x, d + 1);
        return ga && gb;
    }
    case Selbst::Abs:
        Rechne(*k.Argument[0], d);
        MitMaske(Andpd, x, Betrag);
        return false;
    case Selbst::Sign: {
        Rechne(*k.Argument[0], d);
        const int t = d + 1, n = d + 2;
        GepacktRegister(Xorpd, t, t);
        Vergleiche(IstKleiner, t, x); // 0 < x
        MitMaske(Andpd, t, Eins);
        GepacktRegister(Xorpd, n, n);
        Vergleiche(IstKleiner, x, n); // x < 0
        MitMaske(Andpd, x, MinusEins);
        GepacktRegister(Orpd, x, t);
        return true;
    }
    case Selbst::Sqr:
        Rechne(*k.Argument[0], d);
        SseRegister(Mulsd, x, x);
        Pruefe(d);
        return true;
    case Selbst::Sqrt:
        // Ein negatives Argument gibt NaN: die Prüfung bricht ab.
        Rechne(*k.Argument[0], d);
        SseRegister(Sqrtsd, x, x);
        Pruefe(d);
        return true;
    default:
        break;
    }
    // Auswahl mit Maske: (m & dann) | (~m & sonst), Argumente in Textfolge.
    for (std::size_t j = 0; j < Argumentzahl(k.Art); ++j)
        Rechne(*k.Argument[j], d + static_cast<int>(j));
    const int a = d, b = d + 1, c = d + 2, e = d + 3;
    if (s == Selbst::Switch) {
        // c = 0 ? a : b
        GepacktRegister(Xorpd, e, e);
        Vergleiche(IstGleich, e, c);
        GepacktRegister(Andpd, a, e);
        GepacktRegister(Andnpd, e, b);
        GepacktRegister(Orpd, a, e);
        return false;
    }
    if (s == Selbst::Clip) {
        // c >= d ? a : b, also d <= c
        Vergleiche(IstKleinerGleich, e, c);
        GepacktRegister(Andpd, a, e);
        GepacktRegister(Andnpd, e, b);
        GepacktRegister(Orpd, a, e);
        return false;
    }
    // WENN(a rel b; dann; sonst)
    int m = a;
    switch (k.Relation) {
    case Vergleich::Gleich:
        Vergleiche(IstGleich, a, b);
        break;
    case Vergleich::Kleiner:
        Vergleiche(IstKleiner, a, b);
        break;
    case Vergleich::KleinerGleich:
        Vergleiche(IstKleinerGleich, a, b);
        break;
    case Vergleich::Ungleich:
        Vergleiche(IstUngleich, a, b);
        break;
    case Vergleich::Groesser:
        Vergleiche(IstKleiner, b, a);
        m = b;
        break;
    case Vergleich::GroesserGleich:
        Vergleiche(IstKleinerGleich, b, a);
        m = b;
        break;
    }
    GepacktRegister(Andpd, c, m);
    GepacktRegister(Andnpd, m, e);
    GepacktRegister(Orpd, m, c);
    if (m != a) Kopiere(a, m);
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
        Mov64(Rsi, reinterpret_cast<std::uint64_t>(&k));
        Aufruf(reinterpret_cast<const void*>(&Verzoegerung), d, 2);
        break;
    case SymbolArt::Tabellenfunktion:
        Rechne(arg(0), d);
        Mov64(Rsi, reinterpret_cast<std::uint64_t>(k.Punkte));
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
            // mov esi, imm32
            std::uint8_t b[5] = {0xBE};
            const auto relation = static_cast<std::uint32_t>(k.Relation);
            std::memcpy(b + 1, &relation, 4);
            Roh(b);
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
        GepacktRegister(Xorpd, d + 1, d + 1);
        SseRegister(Subsd, d + 1, d);
        Kopiere(d, d + 1);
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

// Die Felder des Maschinenstands, die der Code liest, mit einem Byte Versatz.
static_assert(offsetof(Maschinenstand, Zustand) < 128 && offsetof(Maschinenstand, Anfang) < 128 &&
              offsetof(Maschinenstand, Faktor) < 128 && offsetof(Maschinenstand, Versatz) < 128);

void Codeerzeuger::Gleichung(const Maschinencode::Gleichung& g, bool selbst, bool ruft) {
    anfaenge_.push_back(static_cast<std::uint32_t>(getSize()));
    reste_.push_back({static_cast<std::uint32_t>(pruefungen_.size()),
                      static_cast<std::uint32_t>(fehlerspruenge_.size())});
    gleichungszahlen_.clear();
    // Der Maschinenstand liegt in [rbp − 8]; seine Felder mit einem Byte Versatz.
    static constexpr std::uint8_t stand[] = {0x48, 0x8B, 0x45, 0xF8}; // mov rax, [rbp − 8]
    if (ruft) {
        // Zufallszustand vor der Gleichung, für das Nachrechnen nach einem Abbruch.
        // mov rcx, [rax + Zustand]; mov ecx, [rcx]; mov [rax + Anfang], ecx
        static constexpr std::uint8_t zustand[] = {
            0x48, 0x8B, 0x48, offsetof(Maschinenstand, Zustand), 0x8B,
            0x09, 0x89, 0x48, offsetof(Maschinenstand, Anfang)};
        Roh(stand);
        Roh(zustand);
    }
    if (selbst) {
        Rechne(*g.Wurzel, 0);
    } else {
        Mov64(Rdi, reinterpret_cast<std::uint64_t>(g.Start));
        static constexpr std::uint8_t rsiAusR12[] = {0x4C, 0x89, 0xE6}; // mov rsi, r12
        Roh(rsiAusR12);
        Mov64(Rax, reinterpret_cast<std::uint64_t>(g.F));
        RufeRax();
        FehlerNachAufruf();
    }
    if (ablage_ == Ablage::Wert) {
        SseWert(Ablegen, 0, g.Ziel);
        return;
    }
    Roh(stand);
    Sse(Mulsd, 0, Rax, offsetof(Maschinenstand, Faktor));
    Pruefe(0);
    Roh(stand);
    static constexpr std::uint8_t versatz[] = {0x48, 0x8B, 0x48, // mov rcx, [rax + Versatz]
                                               offsetof(Maschinenstand, Versatz)};
    Roh(versatz);
    // movsd [basis + rcx + abstand], xmm0 (die Basis kann rax sein, dann ohne Abstand).
    const Basisort o = Basis(g.Ziel);
    Sse(Ablegen, 0, o.Register, o.Versatz, Skalar, true);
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
            Setze(p.Sprung(), getSize());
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
        RohBlock(reinterpret_cast<const std::uint8_t*>(paar), sizeof paar);
    }
    // Die Zahlen in einem Zug (x86-64: Bytes wie im Speicher).
    RohBlock(reinterpret_cast<const std::uint8_t*>(zahlen_.data()),
             zahlen_.size() * sizeof(double));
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
    const auto brauchbar = [](const Auftrag& a) {
        return !a.Gleichungen.empty() && a.Bauplan->selbst_.size() == a.Gleichungen.size();
    };
    std::size_t groesse = 0;
    for (const Auftrag& a : auftraege)
        if (brauchbar(a)) groesse += Ausgerichtet(Grundbedarf + a.Bauplan->schaetzung_);
    if (groesse == 0) return ergebnis;
    std::shared_ptr<AusfuehrbarerSpeicher> speicher = AusfuehrbarerSpeicher::Reserviere(groesse);
    if (!speicher) return ergebnis;
    std::size_t belegt = 0; // Bytes der fertigen Programme, ausgerichtet
    for (std::size_t k = 0; k < auftraege.size(); ++k) {
        const Auftrag& a = auftraege[k];
        const std::span<const Gleichung> gleichungen = a.Gleichungen;
        if (!brauchbar(a)) continue;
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
