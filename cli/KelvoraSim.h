#pragma once
// kelvora-sim: ein Modell ohne Fenster rechnen und die gespeicherten Schritte als
// CSV ausgeben. Alles außer dem Programmstart, damit Tests und Benchmarks es im
// selben Prozess aufrufen können.

#include <ostream>
#include <span>
#include <string>

inline constexpr int SimErfolg = 0;       // Lauf vollständig (oder konvertiert, Hilfe)
inline constexpr int SimLauffehler = 1;   // Modell oder Lauf fehlerhaft
inline constexpr int SimAufruffehler = 2; // Datei nicht les- oder schreibbar, falscher Aufruf

// Der Text von --hilfe.
std::string KelvoraSimHilfe();

// Was mit dem gelesenen Modell geschieht, wenn KelvoraSim zurückkehrt: Aufrufer
// im selben Prozess geben es frei; das Programm selbst endet gleich danach und
// überlässt den Speicher dem Betriebssystem, das ihn auf einmal zurücknimmt
// (Zehntausende Objekte einzeln freizugeben kostet Millisekunden).
enum class Modellende { Freigeben, DemSystemUeberlassen };

// argumente ohne den Programmnamen; aus ist die Standardausgabe (UTF-8), fehler
// die Standardfehlerausgabe. Liefert den Rückgabewert des Programms.
int KelvoraSim(std::span<const std::string> argumente, std::ostream& aus, std::ostream& fehler,
               Modellende ende = Modellende::Freigeben);
