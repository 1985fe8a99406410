#pragma once
// Der Simulationslauf: Modell prüfen und vorbereiten, dann Schritt für Schritt
// mit Euler-Cauchy oder dem klassischen Runge-Kutta-Verfahren integrieren und
// die Schritte den Ausgaben geben.

#include "equations/Uebersetzer.h"
#include "model/Modell.h"
#include "platform/Meldung.h"
#include "platform/Wartecursor.h"
#include "simulation/Ausgaben.h"
#include "simulation/Numerikpruefung.h"

#include <cstdint>
#include <memory>

enum class Laufergebnis {
    Abgeschlossen,  // alle Schritte gerechnet, AusgabenAbschliessen gerufen
    NichtGestartet, // Numerik unbrauchbar, Modell unvollständig oder zirkulär
    Abgebrochen,    // Übersetzungs- oder Rechenfehler, gemeldet
};

// Schrittzahl n und Ausgabeintervall U aus der Numerik. Werte, mit denen kein Lauf
// rechnen kann (nicht endlich, Dt oder Speicherintervall nicht über 0, n oder U
// außerhalb von 32 Bit), liefern den Fehler, dessen Meldung der Numerikdialog
// dafür zeigt. Startzeit nach Endzeit ist erlaubt (n < 0: kein Schritt).
NumerikFehler PruefeLaufNumerik(const NumerikParameter& numerik, std::int32_t& n, std::int32_t& u);

// Der ganze Lauf. Die Ausgaben werden an festen Stellen gerufen: Vorbereiten vor den
// Startwerten, Beschriften vor dem ersten Schritt, SchrittAusgeben in jedem Schritt,
// Abschliessen nach dem letzten, Verwerfen nach einem Rechenfehler. Jede Meldung
// geht mit Text, Titel und Symbol an meldung; der Wartecursor steht von der Prüfung
// bis zum Ende. Die Objektliste bleibt in Auswertungsreihenfolge.
Laufergebnis Simuliere(Modell& modell, Uebersetzer& uebersetzer, Meldung& meldung,
                       Ausgaben& ausgaben, Wartecursor& wartecursor);

class Laufdaten;

// Ebenso; die Daten des Laufs (Wertefelder, Schritte, Maschinencode) gehen am
// Ende an rest, statt freigegeben zu werden. Für ein Programm, das danach endet
// und sie dem Betriebssystem überlässt: das Freigeben der Codeseiten kostet
// mehr als manch kleiner Lauf.
Laufergebnis Simuliere(Modell& modell, Uebersetzer& uebersetzer, Meldung& meldung,
                       Ausgaben& ausgaben, Wartecursor& wartecursor,
                       std::unique_ptr<Laufdaten>& rest);
