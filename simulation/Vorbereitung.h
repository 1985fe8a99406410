#pragma once
// Prüfen und Vorbereiten des Modells vor einem Lauf, und die Auswertung der
// Hilfsgrößen und Flüsse eines Schritts.

#include "equations/Uebersetzer.h"
#include "model/ObjektListe.h"
#include "model/Objekte.h"
#include "platform/Meldung.h"
#include "simulation/Laufdaten.h"

#include <string>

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

// Alle Hilfsgrößen, dann alle Flüsse mit den aktuellen Werten des Laufs. false
// beim ersten Rechenfehler: RechenFehler hält den Code, das Objekt (auch sein
// Feld in lauf) den Ersatzwert, spätere sind nicht gerechnet.
bool BerechneWerteUndFluesse(Laufdaten& lauf, Uebersetzer& uebersetzer);
