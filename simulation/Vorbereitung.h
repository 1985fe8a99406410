#pragma once
// Prüfen und Vorbereiten des Modells vor einem Lauf, und die Auswertung der
// Hilfsgrößen und Flüsse eines Schritts.

#include "equations/Uebersetzer.h"
#include "model/ObjektListe.h"
#include "model/Objekte.h"
#include "platform/Meldung.h"

#include <string>
#include <vector>

inline constexpr const char* SimulationTitel = "Simulation";

// Vollständigkeit und Auswertungsreihenfolge. false: der Lauf darf nicht beginnen,
// die Meldung ist gezeigt.
bool PruefeModell(ObjektListe& objekte, Meldung& meldung);

// Bindet alle Namen, dann übersetzt es alle Gleichungen. false: eine Gleichung
// ließ sich nicht übersetzen, die Meldung ist gezeigt.
bool UebersetzeModell(ObjektListe& objekte, Uebersetzer& uebersetzer, Meldung& meldung);

// Die erzeugte Gleichung, die einen Zustand fortschreibt: mit Euler der neue Wert,
// mit Runge-Kutta die Änderungsrate.
std::string Bilanzgleichung(const ZustandObjekt& zustand, bool euler);

// Startwerte und Bilanzgleichungen aller Zustände. false mit RechenFehler != 0:
// ein Startwert ließ sich nicht berechnen (der Lauf meldet es); false mit
// RechenFehler 0: eine Bilanzgleichung ließ sich nicht übersetzen (gemeldet).
bool BereiteZustaendeVor(ObjektListe& objekte, bool euler, Uebersetzer& uebersetzer,
                         Meldung& meldung);

// Eine Auswertung eines Schritts: der Baum und wohin sein Wert geht.
struct Laufauswertung {
    Einstieg Baum;
    double* Ziel = nullptr;
};

// Die Objekte eines Laufs nach Rollen, je in Listenreihenfolge; einmal nach der
// Vorbereitung gesammelt, damit die Schritte keine Typnamen vergleichen und die
// Bäume dicht hintereinander finden. Gilt, solange die Bäume bestehen.
struct Laufobjekte {
    std::vector<SimuObjekt*> Hilfsgroessen;   // TypName "WertObjekt"
    std::vector<SimuObjekt*> Fluesse;         // TypName "VentilObjekt"
    std::vector<ZustandObjekt*> Zustaende;    // TypName "ZustandObjekt"
    std::vector<SimuObjekt*> WerteUndFluesse; // Art 4 oder 6
    std::vector<SimuObjekt*> MitVerlauf;      // VerzoegerungBenutzt gesetzt
    // Hilfsgrößen, dann Flüsse: Ziel ist der Wert.
    std::vector<Laufauswertung> Rechnung;
    // Je Zustand (wie Zustaende) die Bilanzgleichung: Ziel ist der Hilfswert.
    std::vector<Laufauswertung> Bilanzen;
};
Laufobjekte SammleLaufobjekte(const ObjektListe& objekte);

// Alle Hilfsgrößen, dann alle Flüsse mit den aktuellen Werten. false beim ersten
// Rechenfehler (RechenFehler hält den Code, das Objekt den Ersatzwert).
bool BerechneWerteUndFluesse(const Laufobjekte& lauf, Uebersetzer& uebersetzer);
