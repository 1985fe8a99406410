#pragma once
// Der schnelle Weg des Auswertens: die verdichteten Schritte einer oder vieler
// Gleichungen, dicht in einem Block von Wörtern.
//
// Ein Schritt ist seine Funktion (Wort 0) mit seinen Operanden dahinter.
// Blätter (Zahl, Variable, Modellvariable) sind Zeiger auf ihre Werte; die
// Zahlen der Gleichungen stehen mit im Block. Eine Verknüpfung zweier Blätter
// (A*B, C+1) rechnet der Elternschritt, eine Kette von Verknüpfungen mit je
// einem Blatt (S + DT*(F1 + 0 - F2)) ist ein Schritt. Die Schritte rechnen
// ohne die Abbrüche nach einem Fehler: tritt einer auf, wird die Gleichung
// Knoten für Knoten nachgerechnet (Uebersetzer::Berechne), mit demselben
// Zufallszustand. Ohne Fehler rechnen beide dieselben Operationen auf dieselben
// Werte in derselben Reihenfolge: gleiche Bits, gleiche Züge von NOISE.
//
// Ein Lauf legt alle Gleichungen in Rechenfolge in einen Block und lässt die
// Blätter der Modellwerte in sein dichtes Wertefeld zeigen (Umlenkung).
//
// Operanden und ihre Wörter (Form):
//   Blatt                  1  Zeiger auf den Wert
//   Schritt                1  Zeiger auf den Teilschritt
//   Plus, Minus, Mal, Durch 2 linkes Blatt, rechtes Blatt (im Schritt verknüpft)
//   ImWort                 2  Zeiger mit der Form in den unteren 3 Bits, dann das
//                             rechte Blatt einer Verknüpfung (sonst 0)
//
// Wortbelegung der Schritte (Wort 0 ist die Funktion; "…" = so viele Wörter,
// wie die Form des Operanden braucht):
//   Lade<F>, Negation<F>   1… Operand (F)
//   Binaer<Op, L, R>       1… links (L), danach rechts (R)
//   KetteFest<G1, G2[, G3]> 1–2 Anfang (ImWort), 3… je Glied sein Blatt
//   KettePlus              1–2 Anfang, 3 Zahl n der Glieder, 4… n Blätter
//   KetteSumme, KetteGemischt
//                          1–2 Anfang, 3 n, 4… n Blätter, Gliedart in den unteren Bits
//   KetteBilanz            1–2 Anfang, 3 Zahl s der Summenglieder, 4… s Blätter
//                          mit Gliedart, dann das Blatt für ·, das Blatt für +
//   F1<R, A>               1… a (A)
//   F2<R, A, B>            1… a (A), danach b (B)
//   F3<R>                  1–2 a, 3–4 b, 5–6 c (ImWort)
//   F4<R>, FWenn<V>        1–2 a, 3–4 b, 5–6 c, 7–8 d (ImWort)
//   FTabelle               1–2 x, 3 Punkte
//   FTabelleEingebettet    1–2 x, 3 Zahl n der Punkte, 4… je Punkt X, Y (im Lauf)
//   FAlterwert             1–2 Verzögerung, 3–4 Anfangswert, 5 Verlauf
//   Fremd1 … Fremd4        1 Eintrag, 2… die Argumente (ImWort)
//   FremdWenn              1 Eintrag, 2–9 a, b, dann, sonst, 10 Relation
//   FremdTabelle           1 Eintrag, 2–3 x, 4 Punkte
//   FremdVerzoegerung      1 Eintrag, 2–3 Verzögerung, 4–5 Anfangswert, 6 Verlauf
//   Scheitert              (keine; eine Zahl jenseits des Bereichs: nur Knoten)

#include "equations/Arithmetik.h"
#include "equations/Uebersetzer.h"
#include "model/Ausdrucksbaum.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

union Wort;
using Ausfuehrung = double (*)(const Wort* schritt, Uebersetzer& u);

union Wort {
    Ausfuehrung F;
    double Zahl;
    std::uintptr_t Bits;

    constexpr Wort() : Bits(0) {}
};

template <typename T> [[gnu::always_inline]] inline const T* Als(const Wort& w) {
    return reinterpret_cast<const T*>(w.Bits);
}

enum class Form : std::uint8_t { Blatt, Schritt, Plus, Minus, Mal, Durch, ImWort };

template <Form F>
inline constexpr std::size_t Breite = (F == Form::Blatt || F == Form::Schritt) ? 1 : 2;

[[gnu::always_inline]] inline double Rufe(const Wort* schritt, Uebersetzer& u) {
    return schritt[0].F(schritt, u);
}

inline double Verknuepft(Form f, double a, double b, Uebersetzer& u) {
    switch (f) {
    case Form::Plus:
        return GPlus(a, b, u.RechenFehler);
    case Form::Minus:
        return GMinus(a, b, u.RechenFehler);
    case Form::Mal:
        return GMal(a, b, u.RechenFehler);
    default:
        return GDurch(a, b, u.RechenFehler);
    }
}

// Der Wert eines Operanden der Form F; bei ImWort steht die Form im Wort
// (Blätter zuerst: die häufigste Form).
template <Form F> [[gnu::always_inline]] inline double Lies(const Wort* o, Uebersetzer& u) {
    if constexpr (F == Form::Blatt) {
        return *Als<double>(o[0]);
    } else if constexpr (F == Form::Schritt) {
        return Rufe(Als<Wort>(o[0]), u);
    } else if constexpr (F == Form::ImWort) {
        const std::uintptr_t w = o[0].Bits;
        const auto form = static_cast<Form>(w & 7u);
        const std::uintptr_t zeiger = w & ~std::uintptr_t{7};
        if (form == Form::Blatt) [[likely]]
            return *reinterpret_cast<const double*>(zeiger);
        if (form == Form::Schritt) return Rufe(reinterpret_cast<const Wort*>(zeiger), u);
        return Verknuepft(form, *reinterpret_cast<const double*>(zeiger), *Als<double>(o[1]), u);
    } else {
        return Verknuepft(F, *Als<double>(o[0]), *Als<double>(o[1]), u);
    }
}

class Entwurf;
class Maschinencode;
enum class Ablage : std::uint8_t;

// Die Schritte einer oder vieler Gleichungen in einem Block, in der Reihenfolge
// des Anhängens.
class Schrittprogramm {
public:
    // Wohin ein Blatt zeigt, das einen Modellwert liest (Zeiger aus dem
    // Knoten hinein, Zeiger im Programm heraus); gebraucht nur bis Schliesse.
    using Umlenkung = std::function<const double*(const double*)>;

    Schrittprogramm();
    explicit Schrittprogramm(Umlenkung umlenkung);
    ~Schrittprogramm();
    Schrittprogramm(Schrittprogramm&&) noexcept;
    Schrittprogramm& operator=(Schrittprogramm&&) noexcept;

    // Platz für so viele Gleichungen (nur, damit die Listen nicht wachsen müssen).
    void Reserviere(std::size_t gleichungen) {
        eintraege_.reserve(gleichungen);
        baeume_.reserve(gleichungen);
    }
    // Hängt baum an (einen Baum des Uebersetzers); sein Wert geht beim Rechnen
    // nach ziel (nullptr: nur zurückgeben).
    void Nimm(const Ausdrucksbaum& baum, double* ziel);
    // Nach der letzten Gleichung: baut die Schritte in einen Block. Mit
    // maschinencode rechnen RechneAlle (Ablage Wert) oder RechneRaten (Ablage
    // Rate) in Maschinencode, wo es ihn gibt (Maschinencode.h) und er klein
    // genug für den Cache bleibt (sonst rechnen die Schritte schneller); dann
    // gibt es Schritte nur für die Gleichungen, die der Code ruft.
    void Schliesse(bool maschinencode = false);
    void Schliesse(bool maschinencode, Ablage ablage);
    // Schliesst mehrere Programme wie Schliesse je Programm; ihr Maschinencode
    // liegt in einem Bereich, der nur einmal ausführbar wird (jede Abbildung und
    // jeder Wechsel der Rechte kostet).
    struct Abschluss {
        Schrittprogramm* Programm;
        Ablage Ziel;
    };
    static void SchliesseZusammen(std::span<const Abschluss> programme, bool maschinencode);

    std::size_t Anzahl() const { return eintraege_.size(); }
    const Maschinencode* Maschine() const { return maschine_.get(); }
    bool MitMaschinencode() const { return maschine_ != nullptr; }

    // Gleichung i. Vor dem Aufruf ist RechenFehler 0. Nach einem Fehler des
    // schnellen Wegs ruft sie vorher() (der Aufrufer bringt die Werte, die die
    // Knoten lesen, auf den Stand) und rechnet Knoten für Knoten nach.
    template <class Vorher>
    [[gnu::always_inline]] double Rechne(std::size_t i, Uebersetzer& u, Vorher&& vorher) const {
        const Eintrag& e = eintraege_[i];
        const std::uint32_t zustand = u.Zufallszustand;
        const double x = Rufe(e.Start, u);
        if (u.RechenFehler == Laufzeitfehler::Keiner) [[likely]]
            return x;
        vorher();
        return Nachrechnen(*baeume_[i], u, zustand);
    }

    // Alle Gleichungen der Reihe nach, jede in ihr Ziel. false nach dem ersten
    // Fehler: dessen Ziel hält den Ersatzwert, spätere sind nicht gerechnet.
    template <class Vorher> bool RechneAlle(Uebersetzer& u, Vorher&& vorher) const {
        if (maschine_ && !raten_) {
            for (std::size_t i = 0;; ++i) {
                std::uint32_t zustand = 0;
                i = Maschinenlauf(i, u, zustand);
                if (i == eintraege_.size()) return true;
                vorher();
                *eintraege_[i].Ziel = Nachrechnen(*baeume_[i], u, zustand);
                if (u.RechenFehler != Laufzeitfehler::Keiner) return false;
            }
        }
        // Zeiger statt Indizes: der Aufruf eines Schritts zwingt sonst, Anfang
        // und Ende der Liste je Gleichung neu zu lesen.
        const Eintrag* const ende = eintraege_.data() + eintraege_.size();
        for (const Eintrag* e = eintraege_.data(); e != ende; ++e) {
            const std::uint32_t zustand = u.Zufallszustand;
            const double x = Rufe(e->Start, u);
            if (u.RechenFehler != Laufzeitfehler::Keiner) [[unlikely]] {
                vorher();
                *e->Ziel = Nachrechnen(*baeume_[static_cast<std::size_t>(e - eintraege_.data())], u,
                                       zustand);
                if (u.RechenFehler != Laufzeitfehler::Keiner) return false;
                continue;
            }
            *e->Ziel = x;
        }
        return true;
    }

    // Die Raten von Runge-Kutta: für die Gleichungen ab "ab" Wert · faktor
    // (geprüft wie eine Operation) an Ziel + versatz (Bytes), bis zur ersten,
    // deren Wert oder Produkt nicht glatt geht. Liefert ihren Index (Anzahl():
    // alle glatt); dann sind RechenFehler 0 und der Zufallszustand wie vor ihr,
    // und der Aufrufer rechnet sie selbst.
    std::size_t RechneRaten(std::size_t ab, Uebersetzer& u, std::ptrdiff_t versatz,
                            double faktor) const;

private:
    // Was ein Durchlauf je Gleichung liest (16 Bytes: bei großen Modellen
    // zählt jede Cache-Zeile); die Funktion steht im ersten Wort des Schritts.
    struct Eintrag {
        const Wort* Start = nullptr;
        double* Ziel = nullptr;
    };
    [[gnu::cold, gnu::noinline]] static double Nachrechnen(const Ausdrucksbaum& baum,
                                                           Uebersetzer& u, std::uint32_t zustand);
    std::size_t Maschinenlauf(std::size_t ab, Uebersetzer& u, std::uint32_t& zustand) const;

    // Verdichtet die Gleichungen (nur die nötigen, ohne noetig alle) in einen
    // neuen Block; die übrigen bekommen einen Schritt, der sofort scheitert.
    void BaueSchritte(const Umlenkung& umlenkung, const std::vector<bool>* noetig);

    // Bis Schliesse; hinter einem Zeiger, denn jede übersetzte Gleichung trägt
    // ein Schrittprogramm (ohne Umlenkung) mit sich.
    std::unique_ptr<Umlenkung> umlenkung_;
    std::vector<Wort> woerter_;
    std::vector<Eintrag> eintraege_;
    std::vector<const Ausdrucksbaum*> baeume_; // je Gleichung, nur zum Nachrechnen
    std::unique_ptr<Maschinencode> maschine_;
    bool tabellenEinbetten_ = false; // nur in Läufen: keine Tabelle ändert sich darin
    bool raten_ = false;
};
