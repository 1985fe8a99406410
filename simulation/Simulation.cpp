#include "simulation/Simulation.h"

#include "equations/Arithmetik.h"
#include "model/Reell.h"
#include "simulation/Ausgabetakt.h"
#include "simulation/Vorbereitung.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

namespace {

constexpr const char* RungeKuttaTitel = "Runge-Kutta-Verfahren";
constexpr const char* RungeKuttaUeberlauf =
    "Überlauf: Bei der Berechnung sind zu große Werte entstanden!\n\rÜberprüfen Sie das Modell.";
// Für den Fall, dass Verlauf oder Ausgaben keinen Speicher mehr bekommen.
constexpr const char* KeinSpeicher =
    "Nicht genügend Speicher für die Simulation!\n\r\n\rVerkleinern Sie das Modell oder die "
    "Zahl der Schritte.";

class Lauf {
public:
    Lauf(Modell& modell, Uebersetzer& uebersetzer, Meldung& meldung, Ausgaben& ausgaben,
         Wartecursor& wartecursor)
        : M(modell), Ue(uebersetzer), Melder(meldung), Aus(ausgaben),
          Cursor(wartecursor), Stand{modell.Objekte, modell.Numerik} {}

    Laufergebnis Fuehre();
    std::unique_ptr<Laufdaten> GibDaten() { return std::move(D); }

private:
    bool Schritt(std::int32_t k);
    bool EulerCauchy();
    bool RungeKutta();
    // Ein Zwischenstand: Zustand := Altwert + K (halb: K / 2), dann Werte und Flüsse.
    bool Zwischenstand(double Zustandsfelder::*k, bool halb);
    // K := Änderungsrate · Dt für jeden Zustand.
    template <class Vorher> bool Raten(double Zustandsfelder::*k, Vorher&& vorher);
    bool Raten(double Zustandsfelder::*k) {
        return Raten(k, [](std::size_t, std::size_t) {});
    }
    bool Rate(std::size_t i, double& k);
    // Geschützte Arithmetik wie die Operatoren des Auswerters; der seltene Überlauf
    // wird außerhalb der Schleifen gemeldet.
    bool Sicher(double& x) {
        if (ImNormalbereich(x) || PruefeReell(x)) [[likely]]
            return true;
        return Ueberlauf();
    }
    [[gnu::cold, gnu::noinline]] bool Ueberlauf();
    // Vor einer Rechnung Knoten für Knoten und vor Meldungen: die Objekte auf den Stand.
    void Sichere() const {
        if (D) D->SchreibeAlles();
    }
    void Ende(Laufzeitfehler code);
    void LeereVerlaeufe();

    Modell& M;
    Uebersetzer& Ue;
    Meldung& Melder;
    Ausgaben& Aus;
    Wartecursor& Cursor;
    Laufstand Stand;
    std::unique_ptr<Laufdaten> D;
    Laufzeitfehler Code = Laufzeitfehler::Keiner;
    // Liest die Ausgabe nur in gespeicherten Schritten alles: was sie sonst liest.
    const Ausgabetakt* Takt = nullptr;
    std::vector<std::size_t> ImmerGelesen;
};

Laufergebnis Lauf::Fuehre() {
    const NumerikParameter& nu = M.Numerik;
    // Eine Datei kann Numerik tragen, die der Dialog nie zuließe und mit der kein Lauf
    // rechnen kann (dt 0, unendliche Werte, n über 32 Bit): ablehnen, bevor etwas geschieht.
    const NumerikFehler numerik = PruefeLaufNumerik(nu, Stand.N, Stand.U);
    if (numerik != NumerikFehler::Keiner) {
        Melder.Zeige(NumerikMeldung(numerik), NumerikTitel, MeldungSymbol::Ausruf);
        return Laufergebnis::NichtGestartet;
    }
    if (!PruefeModell(M.Objekte, Melder)) return Laufergebnis::NichtGestartet;
    Cursor.Zeige();
    if (!UebersetzeModell(M.Objekte, Ue, Melder)) {
        Ende(Laufzeitfehler::Keiner);
        return Laufergebnis::Abgebrochen;
    }
    Ue.SetzeVariable(Ue.DtEintrag, nu.Dt);
    Ue.SetzeVariable(Ue.ZeitEintrag, nu.Startzeit);
    // Hier bekommt ZEIT ihren ersten Wert; ALTERWERT zählt seine Verzögerung ab ihm.
    Ue.SetzeStartzeit(nu.Startzeit);
    Stand.Zeit = nu.Startzeit;
    try {
        Aus.AusgabenVorbereiten(Stand);
        if (!BereiteZustaendeVor(M.Objekte, nu.Euler, Ue, Melder)) {
            Ende(Ue.RechenFehler);
            return Laufergebnis::Abgebrochen;
        }
        Aus.AusgabenBeschriften(Stand);
        D = std::make_unique<Laufdaten>(M.Objekte, nu.Euler, Ue.MitMaschinencode);
        Takt = dynamic_cast<const Ausgabetakt*>(&Aus);
        if (Takt)
            for (const SimuObjekt* o : Takt->ImmerGelesen())
                if (const std::size_t p = D->Platz(o); p < D->Objekte.size())
                    ImmerGelesen.push_back(p);
        const std::int64_t schritte = std::int64_t{Stand.N} + 1;
        for (std::int64_t j = 1; j <= schritte; ++j) {
            if (!Schritt(static_cast<std::int32_t>(j - 1))) {
                Ende(Code);
                return Laufergebnis::Abgebrochen;
            }
        }
    } catch (const std::bad_alloc&) {
        Sichere();
        Aus.AusgabenVerwerfen(Stand);
        Melder.Zeige(KeinSpeicher, SimulationTitel, MeldungSymbol::Stopp);
        Ende(Laufzeitfehler::Keiner);
        return Laufergebnis::Abgebrochen;
    }
    Sichere();
    Cursor.Wiederherstellen();
    Aus.AusgabenAbschliessen(Stand);
    LeereVerlaeufe();
    return Laufergebnis::Abgeschlossen;
}

// Ein Schritt zur Zeit ZEIT mit dem Index k.
bool Lauf::Schritt(std::int32_t k) {
    if (!BerechneWerteUndFluesse(*D, Ue)) {
        Code = Ue.RechenFehler;
        return false;
    }
    if (!(M.Numerik.Euler ? EulerCauchy() : RungeKutta())) return false;
    // Eintrag k des Verlaufs ist der Wert von Schritt k.
    D->HaengeVerlaeufeAn();
    if (Takt == nullptr || k % Stand.U == 0)
        D->SchreibeWerte();
    else
        D->SchreibeWerte(ImmerGelesen);
    Aus.SchrittAusgeben(Stand, k);
    const std::size_t z0 = D->ErsterZustand();
    for (std::size_t i = 0; i < D->Zustaende.size(); ++i) {
        D->Altwerte[z0 + i] = D->Werte[z0 + i];
        D->Werte[z0 + i] = D->Felder[i].Hilfswert;
        D->Felder[i].Hilfswert = 0.0;
    }
    // ZEIT wächst durch Addition, nicht als Startzeit + k · Dt.
    Stand.Zeit = Stand.Zeit + M.Numerik.Dt;
    Ue.SetzeVariable(Ue.ZeitEintrag, Stand.Zeit);
    return true;
}

// Die Bilanzgleichung liefert mit Euler gleich den neuen Wert (in den Hilfswert).
bool Lauf::EulerCauchy() {
    if (D->Bilanzen.RechneAlle(Ue, [this] { Sichere(); })) return true;
    Code = Ue.RechenFehler;
    return false;
}

// Ein Überlauf der Runge-Kutta-Arithmetik wird hier gemeldet (einmal) und beendet
// den Lauf ohne Laufzeitfehler.
bool Lauf::Ueberlauf() {
    Sichere();
    Melder.Zeige(RungeKuttaUeberlauf, RungeKuttaTitel, MeldungSymbol::Stopp);
    Code = Laufzeitfehler::Keiner;
    return false;
}

// k := Änderungsrate · Dt
bool Lauf::Rate(std::size_t i, double& k) {
    const double rate = D->Bilanzen.Rechne(i, Ue, [this] { Sichere(); });
    if (Ue.RechenFehler != Laufzeitfehler::Keiner) {
        Code = Ue.RechenFehler;
        return false;
    }
    k = rate * M.Numerik.Dt;
    return Sicher(k);
}

// Die Raten gehen in einem Zug, bis eine nicht glatt geht; die rechnet Rate
// (mit Meldung), dann geht es hinter ihr weiter. vorher(i, bis): vor den Raten i … bis.
template <class Vorher> bool Lauf::Raten(double Zustandsfelder::*k, Vorher&& vorher) {
    const std::size_t n = D->Zustaende.size();
    const std::ptrdiff_t versatz = Laufdaten::Versatz(k);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t bis = D->Bilanzen.RechneRaten(i, Ue, versatz, M.Numerik.Dt);
        vorher(i, std::min(bis + 1, n));
        if (bis == n) return true;
        if (!Rate(bis, D->Felder[bis].*k)) return false;
        i = bis;
    }
    return true;
}

bool Lauf::Zwischenstand(double Zustandsfelder::*k, bool halb) {
    const std::size_t z0 = D->ErsterZustand();
    for (std::size_t i = 0; i < D->Zustaende.size(); ++i) {
        double schritt = D->Felder[i].*k;
        if (halb) {
            schritt = schritt / 2;
            if (!Sicher(schritt)) return false;
        }
        double wert = D->Altwerte[z0 + i] + schritt;
        if (!Sicher(wert)) return false;
        D->Werte[z0 + i] = wert;
    }
    if (!BerechneWerteUndFluesse(*D, Ue)) {
        Code = Ue.RechenFehler;
        return false;
    }
    return true;
}

// Klassisches Runge-Kutta vierter Ordnung, alle Stufen zur Zeit t des Schritts:
// y(t + Dt) = y + (K1 + 2·K2 + 2·K3 + K4) / 6 mit K1 = f(y)·Dt, K2 = f(y + K1/2)·Dt,
// K3 = f(y + K2/2)·Dt, K4 = f(y + K3)·Dt. Am Ende stehen alle Objekte wieder auf
// den Werten der Zeit t, die Zustände tragen den neuen Wert im Hilfswert.
bool Lauf::RungeKutta() {
    std::vector<double>& werte = D->Werte;
    std::vector<double>& alt = D->Altwerte;
    const std::size_t z0 = D->ErsterZustand();
    for (std::size_t i = 0; i < z0; ++i) alt[i] = werte[i];
    // Der Altwert eines Zustands wird vor seiner Rate K1 gesetzt (nach einem
    // Fehler bleiben spätere unberührt).
    const auto altwerte = [&](std::size_t von, std::size_t bis) {
        for (std::size_t i = von; i < bis; ++i) alt[z0 + i] = werte[z0 + i];
    };
    if (!Raten(&Zustandsfelder::K1, altwerte)) return false;
    if (!Zwischenstand(&Zustandsfelder::K1, true) || !Raten(&Zustandsfelder::K2)) return false;
    if (!Zwischenstand(&Zustandsfelder::K2, true) || !Raten(&Zustandsfelder::K3)) return false;
    if (!Zwischenstand(&Zustandsfelder::K3, false) || !Raten(&Zustandsfelder::K4)) return false;
    for (std::size_t i = 0; i < D->Zustaende.size(); ++i) {
        Zustandsfelder& z = D->Felder[i];
        double k2 = 2 * z.K2;
        if (!Sicher(k2)) return false;
        double summe = z.K1 + k2;
        if (!Sicher(summe)) return false;
        double k3 = 2 * z.K3;
        if (!Sicher(k3)) return false;
        summe = summe + k3;
        if (!Sicher(summe)) return false;
        summe = summe + z.K4;
        if (!Sicher(summe)) return false;
        summe = summe / 6;
        if (!Sicher(summe)) return false;
        double neu = alt[z0 + i] + summe;
        if (!Sicher(neu)) return false;
        z.Hilfswert = neu;
        werte[z0 + i] = alt[z0 + i];
    }
    for (std::size_t i = 0; i < z0; ++i) werte[i] = alt[i];
    return true;
}

// Ende nach einem Fehler. Ohne Laufzeitfehler ist die Meldung schon gezeigt
// (Übersetzen, Runge-Kutta-Überlauf), es wird nichts verworfen.
void Lauf::Ende(Laufzeitfehler code) {
    Sichere();
    if (code != Laufzeitfehler::Keiner) {
        Aus.AusgabenVerwerfen(Stand);
        Melder.Zeige(RechenfehlerMeldung(code), SimulationTitel, MeldungSymbol::Stopp);
    }
    Cursor.Wiederherstellen();
    LeereVerlaeufe();
}

void Lauf::LeereVerlaeufe() {
    for (const auto& o : M.Objekte) {
        if (!o->VerzoegerungBenutzt) continue;
        o->Verlauf.clear();
        o->Verlauf.shrink_to_fit();
        o->VerzoegerungBenutzt = false;
    }
}

} // namespace

NumerikFehler PruefeLaufNumerik(const NumerikParameter& numerik, std::int32_t& n, std::int32_t& u) {
    if (!std::isfinite(numerik.Startzeit) || !std::isfinite(numerik.Endzeit) ||
        !std::isfinite(numerik.Dt) || !std::isfinite(numerik.Speicherintervall))
        return NumerikFehler::Zahleingabe;
    if (numerik.Dt <= 0 || numerik.Speicherintervall <= 0) return NumerikFehler::NichtPositiv;
    std::int32_t schritte = 0;
    std::int32_t intervall = 0;
    if (!RundeGanz32((numerik.Endzeit - numerik.Startzeit) / numerik.Dt, schritte) ||
        !RundeGanz32(numerik.Speicherintervall / numerik.Dt, intervall))
        return NumerikFehler::Zeitintervall;
    n = schritte;
    u = intervall < 1 ? 1 : intervall;
    return NumerikFehler::Keiner;
}

Laufergebnis Simuliere(Modell& modell, Uebersetzer& uebersetzer, Meldung& meldung,
                       Ausgaben& ausgaben, Wartecursor& wartecursor) {
    std::unique_ptr<Laufdaten> daten;
    return Simuliere(modell, uebersetzer, meldung, ausgaben, wartecursor, daten);
}

Laufergebnis Simuliere(Modell& modell, Uebersetzer& uebersetzer, Meldung& meldung,
                       Ausgaben& ausgaben, Wartecursor& wartecursor,
                       std::unique_ptr<Laufdaten>& rest) {
    Lauf lauf(modell, uebersetzer, meldung, ausgaben, wartecursor);
    const Laufergebnis ergebnis = lauf.Fuehre();
    rest = lauf.GibDaten();
    return ergebnis;
}
