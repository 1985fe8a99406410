#pragma once
// Der Start des Programms kelvora bis zur Ereignisschleife und das Ende.

#include <functional>

class KelvoraWindow;
class Sitzung;

// Läuft einmal in der Ereignisschleife, sobald das Rahmenfenster steht (für den
// geskripteten Lauf unter Xvfb); das Programm endet, wenn der Rahmen schließt.
using Startskript = std::function<void(KelvoraWindow&, Sitzung&)>;

int StarteKelvora(int argc, char** argv, const Startskript& nachDemStart = {});
