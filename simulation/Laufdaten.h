#pragma once
// Was ein Lauf Schritt für Schritt braucht, dicht im Speicher und in
// Rechenfolge: die Werte der Hilfsgrößen, Flüsse und Zustände in einem Feld,
// die Arbeitsfelder der Zustände daneben und die Schritte aller Gleichungen in
// zwei Blöcken, deren Blätter in das Wertefeld zeigen. Die Modellobjekte
// bleiben so aus der Schleife; ihre Felder bekommen die Werte vor jeder
// Ausgabe, vor jeder Meldung und am Ende zurück.

#include "equations/Schrittprogramm.h"
#include "model/ObjektListe.h"
#include "model/Objekte.h"

#include <cstddef>
#include <vector>

// Arbeitsfelder eines Zustands (wie in ZustandObjekt; Altwert steht bei allen
// Objekten in Laufdaten::Altwerte).
struct Zustandsfelder {
    double Hilfswert = 0.0;
    double K1 = 0.0;
    double K2 = 0.0;
    double K3 = 0.0;
    double K4 = 0.0;
};

class Laufdaten {
public:
    // Nach der Vorbereitung: Hilfsgrößen (Art 4), dann Flüsse (Art 6), dann
    // Zustände (Art 8), je in Listenreihenfolge und nur mit Baum (ohne Baum
    // wurde nichts vorbereitet; so ein Objekt wird nie gerechnet). Übernimmt
    // die Felder der Objekte. Gilt, solange Objekte und Bäume bestehen. Mit
    // maschinencode rechnen die Programme in Maschinencode, wo es ihn gibt; die
    // Bilanzen dann als Raten, wenn nicht euler.
    explicit Laufdaten(const ObjektListe& objekte, bool euler = true, bool maschinencode = false);
    Laufdaten(const Laufdaten&) = delete;
    Laufdaten& operator=(const Laufdaten&) = delete;

    std::size_t Hilfsgroessen = 0;
    std::size_t Fluesse = 0;
    // Platz im Wertefeld: Hilfsgrößen, Flüsse, Zustände.
    std::vector<SimuObjekt*> Objekte;
    std::vector<double> Werte;
    std::vector<double> Altwerte;
    // Je Zustand (ab Platz Hilfsgroessen + Fluesse).
    std::vector<ZustandObjekt*> Zustaende;
    std::vector<Zustandsfelder> Felder;
    // Hilfsgrößen, dann Flüsse: Ziel ist ihr Wert.
    Schrittprogramm Rechnung;
    // Je Zustand die Bilanzgleichung: Ziel ist sein Hilfswert, die Raten von
    // Runge-Kutta gehen um Versatz(K) daneben.
    Schrittprogramm Bilanzen;
    static std::ptrdiff_t Versatz(double Zustandsfelder::*k);

    std::size_t ErsterZustand() const { return Hilfsgroessen + Fluesse; }

    // Objekte mit VerzoegerungBenutzt: ihr Verlauf bekommt je Schritt den Wert.
    void HaengeVerlaeufeAn();
    // Wert jedes Objekts aus dem Feld (vor einer Ausgabe).
    void SchreibeWerte() const;
    // Nur die Werte der Objekte an diesen Plätzen.
    void SchreibeWerte(const std::vector<std::size_t>& plaetze) const;
    // Platz eines Objekts im Wertefeld; Objekte.size(), wenn es keinen hat.
    std::size_t Platz(const SimuObjekt* o) const;
    // Alle Arbeitsfelder (vor Meldungen, nach Fehlern, am Ende).
    void SchreibeAlles() const;

private:
    struct Verlaufsquelle {
        const double* Wert;
        std::vector<double>* Verlauf;
    };
    std::vector<Verlaufsquelle> verlaeufe_;
};
