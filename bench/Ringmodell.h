#pragma once
// Das Lastmodell der Lauf-Benchmarks: 200 Zustände in 20 Ringen zu je 10, ein Fluss
// von jedem Zustand zum nächsten im Ring, und je Zustand zwei Hilfsgrößen: eine Rate
// A (SIN, EXP, Potenz, WENN oder MAX/MIN) und daraus die wirksame Rate B (COS,
// Potenz, MIN, WENN, jede zehnte eine Tabelle). Fluss F = S · B. Dazu die
// Wirkungspfeile, wie der Editor sie verlangt. 800 Objekte mit Gleichung.
//
// Dasselbe Modell steht unten als gerade durchlaufendes C++ ohne Prüfungen: die
// Zellen sind Schablonen über ihrem Index, der Compiler entrollt sie zu einer
// Folge von Anweisungen mit festen Konstanten.

#include "model/Modell.h"
#include "model/Objekte.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ringmodell {

inline constexpr int Zellen = 200;
inline constexpr int Ringlaenge = 10;

constexpr int Naechster(int i) {
    return i / Ringlaenge * Ringlaenge + (i % Ringlaenge + 1) % Ringlaenge;
}
constexpr int Voriger(int i) {
    return i / Ringlaenge * Ringlaenge + (i % Ringlaenge + Ringlaenge - 1) % Ringlaenge;
}
constexpr double Startwert(int i) {
    return 100.0 + (i % 7) * 10.0;
}
// Je Zelle eine eigene Phase: gleiche Teilausdrücke in vielen Zellen könnte der
// Compiler im nativen Modell zusammenlegen, der Lauf aber nicht.
constexpr double Phase(int i) {
    return i * 0.01;
}

inline std::string N(const char* vor, int i) {
    return vor + std::to_string(i);
}

// Zahl mit Dezimalkomma, wie ein Benutzer sie schreibt.
inline std::string Z(double x) {
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.2f", x);
    std::string s = puffer;
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

inline std::string GleichungA(int i) {
    const std::string s = N("S", i);
    switch (i % 5) {
    case 0:
        return "0,05+0,01*SIN(ZEIT*0,1+" + Z(Phase(i)) + ")";
    case 1:
        return "EXP(-" + s + "/1000)*0,08";
    case 2:
        return "(" + s + "/100)^0,5*0,04";
    case 3:
        return "WENN(" + s + ">110;0,06;0,03)";
    default:
        return "MAX(0,01;MIN(0,1;" + s + "/2000))";
    }
}

inline std::string GleichungB(int i) {
    const std::string a = N("A", i);
    if (i % 10 == 9) return "TABELLE(" + a + ")((0;0)(0,05;0,05)(0,1;0,12))";
    switch (i % 4) {
    case 0:
        return a + "*(1+0,1*COS(ZEIT*0,05+" + Z(Phase(i)) + "))";
    case 1:
        return a + "^1,2";
    case 2:
        return "MIN(" + a + ";0,08)";
    default:
        return "WENN(ZEIT<100;" + a + ";" + a + "*0,9)";
    }
}

// zellen: wie viele Zellen (die native Folge kennt nur Zellen; andere Zahlen nur
// für Messungen, die das Modell allein brauchen).
inline Modell Baue(double endzeit, bool euler, int zellen = Zellen) {
    Modell m;
    std::vector<ZustandObjekt*> s(static_cast<std::size_t>(zellen));
    for (int i = 0; i < zellen; ++i) {
        const int ring = i / Ringlaenge, platz = i % Ringlaenge;
        s[std::size_t(i)] = m.Objekte.Einfuegen(
            std::make_unique<ZustandObjekt>(80 + platz * 120, 80 + ring * 160, N("S", i)));
        s[std::size_t(i)]->Gleichung = Z(Startwert(i));
        s[std::size_t(i)]->Definiert = true;
    }
    for (int i = 0; i < zellen; ++i) {
        ZustandObjekt* zustand = s[std::size_t(i)];
        const Punkt mitte = zustand->Mitte();
        auto* a =
            m.Objekte.Einfuegen(std::make_unique<WertObjekt>(mitte.X, mitte.Y - 60, N("A", i)));
        a->Gleichung = GleichungA(i);
        auto* b = m.Objekte.Einfuegen(
            std::make_unique<WertObjekt>(mitte.X + 40, mitte.Y - 60, N("B", i)));
        b->Gleichung = GleichungB(i);
        auto* f = m.Objekte.Einfuegen(
            std::make_unique<VentilObjekt>(0, 0, N("F", i), zustand, s[std::size_t(Naechster(i))]));
        f->Gleichung = N("S", i) + "*" + N("B", i);
        a->Definiert = b->Definiert = f->Definiert = true;
        if (i % 5 != 0) m.Objekte.Einfuegen(std::make_unique<WirkPfeilObjekt>(zustand, a));
        m.Objekte.Einfuegen(std::make_unique<WirkPfeilObjekt>(a, b));
        m.Objekte.Einfuegen(std::make_unique<WirkPfeilObjekt>(zustand, f));
        m.Objekte.Einfuegen(std::make_unique<WirkPfeilObjekt>(b, f));
    }
    m.Numerik = NumerikParameter(0, endzeit, 0.1, 1, euler);
    return m;
}

// ---- dasselbe Modell als natives C++ ----

struct Werte {
    std::array<double, Zellen> S{}, A{}, B{}, F{};
};

inline double Tabelle(double x) {
    constexpr double px[3] = {0, 0.05, 0.1}, py[3] = {0, 0.05, 0.12};
    if (x <= px[0]) return py[0];
    if (x >= px[2]) return py[2];
    const int k = x < px[1] ? 1 : 2;
    return py[k - 1] + (x - px[k - 1]) * (py[k] - py[k - 1]) / (px[k] - px[k - 1]);
}

template <int I> inline void Zelle(double t, Werte& w) {
    const double s = w.S[I];
    double a;
    if constexpr (I % 5 == 0)
        a = 0.05 + 0.01 * std::sin(t * 0.1 + Phase(I));
    else if constexpr (I % 5 == 1)
        a = std::exp(-s / 1000) * 0.08;
    else if constexpr (I % 5 == 2)
        a = std::exp(0.5 * std::log(s / 100)) * 0.04;
    else if constexpr (I % 5 == 3)
        a = s > 110 ? 0.06 : 0.03;
    else
        a = std::max(0.01, std::min(0.1, s / 2000));
    double b;
    if constexpr (I % 10 == 9)
        b = Tabelle(a);
    else if constexpr (I % 4 == 0)
        b = a * (1 + 0.1 * std::cos(t * 0.05 + Phase(I)));
    else if constexpr (I % 4 == 1)
        b = std::exp(1.2 * std::log(a));
    else if constexpr (I % 4 == 2)
        b = std::min(a, 0.08);
    else
        b = t < 100 ? a : a * 0.9;
    w.A[I] = a;
    w.B[I] = b;
    w.F[I] = s * b;
}

template <std::size_t... I> inline void AlleZellen(double t, Werte& w, std::index_sequence<I...>) {
    (Zelle<int(I)>(t, w), ...);
}

// Hilfsgrößen und Flüsse aus den Zuständen.
inline void WerteUndFluesse(double t, Werte& w) {
    AlleZellen(t, w, std::make_index_sequence<Zellen>{});
}

// Änderungsrate des Zustands i: Zufluss vom Vorgänger minus eigener Abfluss.
inline double Rate(const Werte& w, int i) {
    return w.F[std::size_t(Voriger(i))] + 0 - w.F[std::size_t(i)];
}

inline void Start(Werte& w) {
    for (int i = 0; i < Zellen; ++i) w.S[std::size_t(i)] = Startwert(i);
}

inline void EulerLauf(Werte& w, int schritte, double dt) {
    Start(w);
    std::array<double, Zellen> neu{};
    double t = 0;
    for (int k = 0; k < schritte; ++k) {
        WerteUndFluesse(t, w);
        for (int i = 0; i < Zellen; ++i)
            neu[std::size_t(i)] = w.S[std::size_t(i)] + dt * Rate(w, i);
        w.S = neu;
        t += dt;
    }
}

inline void RungeKuttaLauf(Werte& w, int schritte, double dt) {
    Start(w);
    std::array<double, Zellen> alt{}, k1{}, k2{}, k3{}, k4{};
    double t = 0;
    for (int k = 0; k < schritte; ++k) {
        WerteUndFluesse(t, w);
        alt = w.S;
        for (int i = 0; i < Zellen; ++i) k1[std::size_t(i)] = Rate(w, i) * dt;
        for (int i = 0; i < Zellen; ++i)
            w.S[std::size_t(i)] = alt[std::size_t(i)] + k1[std::size_t(i)] / 2;
        WerteUndFluesse(t, w);
        for (int i = 0; i < Zellen; ++i) k2[std::size_t(i)] = Rate(w, i) * dt;
        for (int i = 0; i < Zellen; ++i)
            w.S[std::size_t(i)] = alt[std::size_t(i)] + k2[std::size_t(i)] / 2;
        WerteUndFluesse(t, w);
        for (int i = 0; i < Zellen; ++i) k3[std::size_t(i)] = Rate(w, i) * dt;
        for (int i = 0; i < Zellen; ++i)
            w.S[std::size_t(i)] = alt[std::size_t(i)] + k3[std::size_t(i)];
        WerteUndFluesse(t, w);
        for (int i = 0; i < Zellen; ++i) k4[std::size_t(i)] = Rate(w, i) * dt;
        for (int i = 0; i < Zellen; ++i) {
            const std::size_t j = std::size_t(i);
            w.S[j] = alt[j] + (((k1[j] + 2 * k2[j]) + 2 * k3[j]) + k4[j]) / 6;
        }
        t += dt;
    }
}

} // namespace ringmodell
