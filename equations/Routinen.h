#pragma once
// Die Routinen der eingebauten Funktionen. Sie stehen hier inline, damit das
// verdichtete Programm sie einbetten kann. Ein Fehlschlag setzt RechenFehler
// (ersetzt einen früheren Code) und liefert Fehlerwert.

#include "equations/Arithmetik.h"
#include "equations/Uebersetzer.h"
#include "model/Reell.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Routinen {

inline double Fehlschlag(Uebersetzer& u, Laufzeitfehler code) {
    u.RechenFehler = code;
    return Fehlerwert;
}

// Ergebnis im Bereich der Reellen (kleine Beträge und −0 werden 0), sonst code.
inline double Pruefe(Uebersetzer& u, double x, Laufzeitfehler code = Laufzeitfehler::Ueberlauf) {
    if (PruefeReell(x)) [[likely]]
        return x;
    return Fehlschlag(u, code);
}

inline double Sin(Uebersetzer& u, double x) {
    return Pruefe(u, std::sin(x));
}
inline double Cos(Uebersetzer& u, double x) {
    return Pruefe(u, std::cos(x));
}

inline double Tan(Uebersetzer& u, double x) {
    const double c = std::cos(x);
    if (c == 0.0) return Fehlschlag(u, Laufzeitfehler::DivisionDurchNull);
    return Pruefe(u, std::sin(x) / c);
}

inline double Arctan(Uebersetzer& u, double x) {
    return Pruefe(u, std::atan(x), Laufzeitfehler::DivisionDurchNull);
}

// (e^x − e^−x) / 2 mit der geschützten Exponentialfunktion.
inline double SinhWert(double x, Laufzeitfehler& f) {
    const double a = GExp(x, f);
    const double b = GExp(-x, f);
    return GDurch(GMinus(a, b, f), 2.0, f);
}

inline double CoshWert(double x, Laufzeitfehler& f) {
    const double a = GExp(x, f);
    const double b = GExp(-x, f);
    return GDurch(GPlus(a, b, f), 2.0, f);
}

inline double Sinh(Uebersetzer& u, double x) {
    Laufzeitfehler f = Laufzeitfehler::Keiner;
    const double r = SinhWert(x, f);
    return f != Laufzeitfehler::Keiner ? Fehlschlag(u, Laufzeitfehler::Ueberlauf) : r;
}

inline double Cosh(Uebersetzer& u, double x) {
    Laufzeitfehler f = Laufzeitfehler::Keiner;
    const double r = CoshWert(x, f);
    return f != Laufzeitfehler::Keiner ? Fehlschlag(u, Laufzeitfehler::Ueberlauf) : r;
}

// COSH zuerst, dann SINH; TANH(100) scheitert, weil beide überlaufen.
inline double Tanh(Uebersetzer& u, double x) {
    Laufzeitfehler f = Laufzeitfehler::Keiner;
    const double c = CoshWert(x, f);
    if (f != Laufzeitfehler::Keiner) return Fehlschlag(u, Laufzeitfehler::Ueberlauf);
    const double s = SinhWert(x, f);
    if (f != Laufzeitfehler::Keiner) return Fehlschlag(u, Laufzeitfehler::Ueberlauf);
    const double r = GDurch(s, c, f);
    return f != Laufzeitfehler::Keiner ? Fehlschlag(u, Laufzeitfehler::Ueberlauf) : r;
}

inline double Ln(Uebersetzer& u, double x) {
    if (x <= 0.0) return Fehlschlag(u, Laufzeitfehler::AusserhalbDesBereichs);
    return Pruefe(u, std::log(x));
}

inline double Exp(Uebersetzer& u, double x) {
    Laufzeitfehler f = Laufzeitfehler::Keiner;
    const double r = GExp(x, f);
    return f != Laufzeitfehler::Keiner ? Fehlschlag(u, Laufzeitfehler::Ueberlauf) : r;
}

inline double Sqr(Uebersetzer& u, double x) {
    return Pruefe(u, x * x);
}

inline double Sqrt(Uebersetzer& u, double x) {
    if (x < 0.0) return Fehlschlag(u, Laufzeitfehler::AusserhalbDesBereichs);
    return Pruefe(u, std::sqrt(x));
}

inline double Abs(Uebersetzer&, double x) {
    return std::fabs(x);
}

inline double Sign(Uebersetzer&, double x) {
    if (x > 0.0) return 1.0;
    if (x < 0.0) return -1.0;
    return 0.0;
}

// x · r mit r gleichverteilt in [0, 1); ein Zug je Aufruf.
inline double Noise(Uebersetzer& u, double x) {
    const double r = u.Zufallszahl();
    return Pruefe(u, x * r);
}

inline double Int(Uebersetzer& u, double x) {
    return Pruefe(u, std::trunc(x));
}

inline double Max(Uebersetzer&, double a, double b) {
    return b > a ? b : a;
}
inline double Min(Uebersetzer&, double a, double b) {
    return a < b ? a : b;
}

// a · (ZEIT − b) ab der Zeit b.
inline double Ramp(Uebersetzer& u, double a, double b) {
    const double zeit = u.ZeitEintrag->Wert;
    if (!(zeit > b)) return 0.0;
    Laufzeitfehler f = Laufzeitfehler::Keiner;
    const double r = GMal(a, GMinus(zeit, b, f), f);
    return f != Laufzeitfehler::Keiner ? Fehlschlag(u, Laufzeitfehler::Ueberlauf) : r;
}

// Ganzzahlige Operanden von MOD; außerhalb von 32 Bit: Code 1.
inline bool Ganzzahlen(Uebersetzer& u, double a, double b, std::int32_t& ga, std::int32_t& gb) {
    if (!SchneideGanz32(a, ga) || !SchneideGanz32(b, gb)) {
        u.RechenFehler = Laufzeitfehler::Ueberlauf;
        return false;
    }
    if (gb == 0) {
        u.RechenFehler = Laufzeitfehler::DivisionDurchNull;
        return false;
    }
    return true;
}

// Rest von INT(a) / INT(b) mit dem Vorzeichen von a: (q − INT(q)) · B, gerundet.
inline double Mod(Uebersetzer& u, double a, double b) {
    std::int32_t ga = 0;
    std::int32_t gb = 0;
    if (!Ganzzahlen(u, a, b, ga, gb)) return Fehlerwert;
    const double q = static_cast<double>(ga) / static_cast<double>(gb);
    return Pruefe(u, Runde((q - std::trunc(q)) * static_cast<double>(gb)));
}

// INT(INT(a) / INT(b)) auf Reellen, ohne Umweg über 32 Bit.
inline double Div(Uebersetzer& u, double a, double b) {
    Laufzeitfehler f = Laufzeitfehler::Keiner;
    const double ga = Geprueft(std::trunc(a), f);
    const double gb = Geprueft(std::trunc(b), f);
    if (f != Laufzeitfehler::Keiner) return Fehlschlag(u, Laufzeitfehler::Ueberlauf);
    if (gb == 0.0) return Fehlschlag(u, Laufzeitfehler::DivisionDurchNull);
    const double r = Geprueft(std::trunc(GDurch(ga, gb, f)), f);
    return f != Laufzeitfehler::Keiner ? Fehlschlag(u, Laufzeitfehler::Ueberlauf) : r;
}

// Pulse der Höhe h bei t0, t0 + p, t0 + 2p, …: h, solange ZEIT weniger als
// einen halben Schritt hinter einer Pulszeit liegt (der erste auch einen
// Schritt davor).
inline double Pulse(Uebersetzer& u, double h, double t0, double p) {
    const double zeit = u.ZeitEintrag->Wert;
    const double dt = u.DtEintrag->Wert;
    Laufzeitfehler f = Laufzeitfehler::Keiner;
    const double grenze = GMinus(t0, dt, f);
    if (f != Laufzeitfehler::Keiner) return Fehlschlag(u, Laufzeitfehler::Ueberlauf);
    if (zeit <= grenze) return 0.0;
    if (p == 0.0) return Fehlschlag(u, Laufzeitfehler::DivisionDurchNull);
    const double q = GDurch(GMinus(zeit, t0, f), p, f);
    std::int32_t n = 0;
    if (f != Laufzeitfehler::Keiner || !SchneideGanz32(q, n))
        return Fehlschlag(u, Laufzeitfehler::Ueberlauf);
    const double puls = GPlus(GMal(static_cast<double>(n), p, f), t0, f);
    const double spaet = GMinus(zeit, GDurch(dt, 2.0, f), f);
    if (f != Laufzeitfehler::Keiner) return Fehlschlag(u, Laufzeitfehler::Ueberlauf);
    return puls > spaet ? h : 0.0;
}

inline double Switch(Uebersetzer&, double a, double b, double c) {
    return c == 0.0 ? a : b;
}
inline double Clip(Uebersetzer&, double a, double b, double c, double d) {
    return c >= d ? a : b;
}

inline double Wenn(Uebersetzer&, double a, double b, double dann, double sonst, Vergleich v) {
    bool gilt = false;
    switch (v) {
    case Vergleich::Gleich:
        gilt = a == b;
        break;
    case Vergleich::Groesser:
        gilt = a > b;
        break;
    case Vergleich::Kleiner:
        gilt = a < b;
        break;
    case Vergleich::GroesserGleich:
        gilt = a >= b;
        break;
    case Vergleich::KleinerGleich:
        gilt = a <= b;
        break;
    case Vergleich::Ungleich:
        gilt = a != b;
        break;
    }
    return gilt ? dann : sonst;
}

// Lineare Interpolation über n Punkte, X(k) und Y(k) liefern Punkt k; außerhalb
// gilt der nächste Endpunkt, keine Punkte geben 0. Für die Punktliste und für
// die im Lauf eingebetteten Punkte dieselben Operationen.
template <class X, class Y>
[[gnu::always_inline]] inline double TabelleUeber(Uebersetzer& u, double x, std::size_t n, X xk,
                                                  Y yk) {
    if (n == 0) return 0.0;
    // Erster Punkt mit X > x, sonst der letzte. Bis zu acht Punkte ohne Sprung
    // und mit fester Zahl von Durchläufen: in einem großen Modell wechselt von
    // Aufruf zu Aufruf, wo die Suche endet, ein Abbruch wäre kaum vorherzusagen.
    // Jenseits des letzten Punkts steht für die Suche noch einmal der letzte.
    std::size_t i = n - 1;
    if (n <= 8) {
        // k = 6, 5, … 0 ausgeschrieben
        i = 7;
        [&]<std::size_t... K>(std::index_sequence<K...>) {
            ((i = xk(std::min(6 - K, n - 1)) > x ? 6 - K : i), ...);
        }
        (std::make_index_sequence<7>{});
        i = std::min(i, n - 1);
    } else {
        // Lange Tabellen: Abbruch beim ersten Treffer spart mehr, als ein
        // falsch vorhergesagter Sprung kostet.
        i = 0;
        while (i < n && !(xk(i) > x)) ++i;
        if (i == n) i = n - 1;
    }
    if (i == 0) return Pruefe(u, yk(0));
    if (x > xk(n - 1)) return Pruefe(u, yk(n - 1));
    const double ax = xk(i - 1), ay = yk(i - 1), bx = xk(i), by = yk(i);
    Laufzeitfehler f = Laufzeitfehler::Keiner;
    const double steigung = GDurch(GMinus(ay, by, f), GMinus(ax, bx, f), f);
    const double r = GPlus(ay, GMal(GMinus(x, ax, f), steigung, f), f);
    return f != Laufzeitfehler::Keiner ? Fehlschlag(u, Laufzeitfehler::Ueberlauf) : r;
}

inline double Tabelle(Uebersetzer& u, double x, const PunktListe* punkte) {
    if (punkte == nullptr) return 0.0;
    const Tabellenpunkt* p = punkte->Punkte.data();
    return TabelleUeber(
        u, x, punkte->Punkte.size(), [p](std::size_t k) { return p[k].X; },
        [p](std::size_t k) { return p[k].Y; });
}

// Wert des Objekts vor "verzoegerung" Zeiteinheiten: Eintrag k des Verlaufs
// mit k = Runde((ZEIT − Startzeit − verzoegerung) / DT); davor init.
inline double Alterwert(Uebersetzer& u, double init, double verzoegerung, double zeit, double dt,
                        const std::vector<double>* verlauf) {
    if (verzoegerung < dt) return Fehlschlag(u, Laufzeitfehler::VerzoegerungZuKurz);
    Laufzeitfehler f = Laufzeitfehler::Keiner;
    const double vergangen = GMinus(zeit, u.Startzeit(), f);
    if (f != Laufzeitfehler::Keiner) return Fehlschlag(u, Laufzeitfehler::Ueberlauf);
    if (vergangen < verzoegerung) return init;
    const double schritte = GDurch(GMinus(vergangen, verzoegerung, f), dt, f);
    std::int32_t k = 0;
    if (f != Laufzeitfehler::Keiner || !RundeGanz32(schritte, k))
        return Fehlschlag(u, Laufzeitfehler::Ueberlauf);
    if (verlauf == nullptr || k < 0 || static_cast<std::size_t>(k) >= verlauf->size())
        return Fehlschlag(u, Laufzeitfehler::Ueberlauf);
    return (*verlauf)[static_cast<std::size_t>(k)];
}

} // namespace Routinen
