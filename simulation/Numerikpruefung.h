#pragma once
// Prüfung der Numerik, wie der Numerikdialog sie vornimmt (auch für kelvora-sim).

#include "model/NumerikParameter.h"

#include <string>
#include <string_view>

enum class NumerikFehler {
    Keiner,
    Zahleingabe,       // ein Feld ist keine Zahl
    Zeitintervall,     // Start nach Ende, oder Ende − Start < 2·dt oder < Intervall
    NichtPositiv,      // dt oder Intervall nicht größer als 0
    ZuVieleIntervalle, // mehr als 5000 Speicherintervalle
};

inline constexpr const char* NumerikTitel = "Numerik";

// Meldungstext (UTF-8) zum Fehler; leer für Keiner. Titel "Numerik", Symbol Ausruf.
std::string NumerikMeldung(NumerikFehler fehler);

// Eine Zahl aus einem Eingabefeld: höchstens die ersten 30 Zeichen, "," gilt als ".",
// Leerzeichen davor und dahinter sind erlaubt; Vorzeichen, Ziffern, Bruch, Exponent.
// false, wenn der Text keine endliche Zahl im Bereich der Reellen ist.
bool LiesNumerikZahl(std::string_view text, double& wert);

// Die Regeln nach dem Lesen der Zahlen, in ihrer Reihenfolge. Bei Erfolg wird ein
// Intervall unter dt auf dt gesetzt.
NumerikFehler PruefeNumerikWerte(double startzeit, double endzeit, double dt,
                                 double& speicherintervall);

struct NumerikEingabe {
    std::string Startzeit;
    std::string Endzeit;
    std::string Dt;
    std::string Speicherintervall;
    bool Euler = false;
};

// OK des Dialogs: liest die vier Felder der Reihe nach, prüft und übernimmt.
// Bei einem Fehler bleibt numerik unverändert.
NumerikFehler UebernimmNumerik(const NumerikEingabe& eingabe, NumerikParameter& numerik);

// Dasselbe für Startzeit, Endzeit, Dt und Speicherintervall, wobei ein fehlender
// Text (nullptr) den Wert aus numerik behält (Optionen von kelvora-sim).
NumerikFehler UebernimmNumerikTexte(const std::string* const (&texte)[4],
                                    NumerikParameter& numerik);
