#include "simulation/Simulation.h"

#include "equations/Arithmetik.h"
#include "model/Reell.h"
#include "simulation/Vorbereitung.h"

#include <cmath>
#include <new>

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

private:
    bool Schritt(std::int32_t k);
    bool EulerCauchy();
    bool RungeKutta();
    bool Rate(const Einstieg& bilanz, double& k);
    // K := Rate · Dt für jeden Zustand.
    bool Raten(double ZustandObjekt::*k);
    // Geschützte Arithmetik wie die Operatoren des Auswerters; der seltene Überlauf
    // wird außerhalb der Schleifen gemeldet.
    bool Sicher(double& x) {
        if (ImNormalbereich(x) || PruefeReell(x)) [[likely]]
            return true;
        return Ueberlauf();
    }
    [[gnu::cold, gnu::noinline]] bool Ueberlauf();
    void Ende(std::uint8_t code);
    void LeereVerlaeufe();

    Modell& M;
    Uebersetzer& Ue;
    Meldung& Melder;
    Ausgaben& Aus;
    Wartecursor& Cursor;
    Laufstand Stand;
    Laufobjekte Objekte;
    std::uint8_t Code = 0;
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
        Ende(0);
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
        Objekte = SammleLaufobjekte(M.Objekte);
        const std::int64_t schritte = std::int64_t{Stand.N} + 1;
        for (std::int64_t j = 1; j <= schritte; ++j) {
            if (!Schritt(static_cast<std::int32_t>(j - 1))) {
                Ende(Code);
                return Laufergebnis::Abgebrochen;
            }
        }
    } catch (const std::bad_alloc&) {
        Aus.AusgabenVerwerfen(Stand);
        Melder.Zeige(KeinSpeicher, SimulationTitel, MeldungSymbol::Stopp);
        Ende(0);
        return Laufergebnis::Abgebrochen;
    }
    Cursor.Wiederherstellen();
    Aus.AusgabenAbschliessen(Stand);
    LeereVerlaeufe();
    return Laufergebnis::Abgeschlossen;
}

// Ein Schritt zur Zeit ZEIT mit dem Index k.
bool Lauf::Schritt(std::int32_t k) {
    if (!BerechneWerteUndFluesse(Objekte, Ue)) {
        Code = Ue.RechenFehler;
        return false;
    }
    if (!(M.Numerik.Euler ? EulerCauchy() : RungeKutta())) return false;
    // Eintrag k des Verlaufs ist der Wert von Schritt k.
    for (SimuObjekt* o : Objekte.MitVerlauf) o->Verlauf.push_back(o->Wert);
    Aus.SchrittAusgeben(Stand, k);
    for (ZustandObjekt* z : Objekte.Zustaende) {
        z->Altwert = z->Wert;
        z->Wert = z->Hilfswert;
        z->Hilfswert = 0.0;
    }
    // ZEIT wächst durch Addition, nicht als Startzeit + k · Dt.
    Stand.Zeit = Stand.Zeit + M.Numerik.Dt;
    Ue.SetzeVariable(Ue.ZeitEintrag, Stand.Zeit);
    return true;
}

// Die Bilanzgleichung liefert mit Euler gleich den neuen Wert.
bool Lauf::EulerCauchy() {
    for (const Laufauswertung& a : Objekte.Bilanzen) {
        *a.Ziel = Ue.Auswerten(a.Baum);
        if (Ue.RechenFehler != 0) {
            Code = Ue.RechenFehler;
            return false;
        }
    }
    return true;
}

// Ein Überlauf der Runge-Kutta-Arithmetik wird hier gemeldet (einmal) und beendet
// den Lauf mit dem Code 0.
bool Lauf::Ueberlauf() {
    Melder.Zeige(RungeKuttaUeberlauf, RungeKuttaTitel, MeldungSymbol::Stopp);
    Code = 0;
    return false;
}

// k := Änderungsrate · Dt
bool Lauf::Rate(const Einstieg& bilanz, double& k) {
    const double rate = Ue.Auswerten(bilanz);
    if (Ue.RechenFehler != 0) {
        Code = Ue.RechenFehler;
        return false;
    }
    k = rate * M.Numerik.Dt;
    return Sicher(k);
}

bool Lauf::Raten(double ZustandObjekt::*k) {
    const std::size_t n = Objekte.Zustaende.size();
    for (std::size_t i = 0; i < n; ++i)
        if (!Rate(Objekte.Bilanzen[i].Baum, Objekte.Zustaende[i]->*k)) return false;
    return true;
}

// Klassisches Runge-Kutta vierter Ordnung, alle Stufen zur Zeit t des Schritts:
// y(t + Dt) = y + (K1 + 2·K2 + 2·K3 + K4) / 6 mit K1 = f(y)·Dt, K2 = f(y + K1/2)·Dt,
// K3 = f(y + K2/2)·Dt, K4 = f(y + K3)·Dt. Am Ende stehen alle Objekte wieder auf
// den Werten der Zeit t, die Zustände tragen den neuen Wert im Hilfswert.
bool Lauf::RungeKutta() {
    for (SimuObjekt* o : Objekte.WerteUndFluesse) o->Altwert = o->Wert;
    const std::size_t n = Objekte.Zustaende.size();
    for (std::size_t i = 0; i < n; ++i) {
        ZustandObjekt* z = Objekte.Zustaende[i];
        z->Altwert = z->Wert;
        if (!Rate(Objekte.Bilanzen[i].Baum, z->K1)) return false;
    }
    const auto zwischenstand = [this](double ZustandObjekt::*k, bool halb) {
        for (ZustandObjekt* z : Objekte.Zustaende) {
            double schritt = z->*k;
            if (halb) {
                schritt = schritt / 2;
                if (!Sicher(schritt)) return false;
            }
            double wert = z->Altwert + schritt;
            if (!Sicher(wert)) return false;
            z->Wert = wert;
        }
        if (!BerechneWerteUndFluesse(Objekte, Ue)) {
            Code = Ue.RechenFehler;
            return false;
        }
        return true;
    };
    if (!zwischenstand(&ZustandObjekt::K1, true) || !Raten(&ZustandObjekt::K2)) return false;
    if (!zwischenstand(&ZustandObjekt::K2, true) || !Raten(&ZustandObjekt::K3)) return false;
    if (!zwischenstand(&ZustandObjekt::K3, false) || !Raten(&ZustandObjekt::K4)) return false;
    for (ZustandObjekt* z : Objekte.Zustaende) {
        double k2 = 2 * z->K2;
        if (!Sicher(k2)) return false;
        double summe = z->K1 + k2;
        if (!Sicher(summe)) return false;
        double k3 = 2 * z->K3;
        if (!Sicher(k3)) return false;
        summe = summe + k3;
        if (!Sicher(summe)) return false;
        summe = summe + z->K4;
        if (!Sicher(summe)) return false;
        summe = summe / 6;
        if (!Sicher(summe)) return false;
        double neu = z->Altwert + summe;
        if (!Sicher(neu)) return false;
        z->Hilfswert = neu;
        z->Wert = z->Altwert;
    }
    for (SimuObjekt* o : Objekte.WerteUndFluesse) o->Wert = o->Altwert;
    return true;
}

// Ende nach einem Fehler. Code 0: die Meldung ist schon gezeigt (Übersetzen,
// Runge-Kutta-Überlauf), es wird nichts verworfen.
void Lauf::Ende(std::uint8_t code) {
    if (code != 0) {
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
    Lauf lauf(modell, uebersetzer, meldung, ausgaben, wartecursor);
    return lauf.Fuehre();
}
