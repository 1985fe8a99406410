#pragma once
// Numerik eines Modells und die Modellinformation.

#include <string>
#include <vector>

struct NumerikParameter {
    NumerikParameter() = default;
    NumerikParameter(double startzeit, double endzeit, double dt, double speicherintervall,
                     bool euler)
        : Startzeit(startzeit), Endzeit(endzeit), Dt(dt), Speicherintervall(speicherintervall),
          Euler(euler) {}

    double Startzeit = 0.0;
    double Endzeit = 100.0;
    double Dt = 1.0;
    double Speicherintervall = 1.0;
    bool Euler = false; // true: Euler-Cauchy, false: Runge-Kutta
    double Maximum = 10.0;
    double Minimum = 0.0;
    std::vector<std::string> ModellInfo; // je Zeile höchstens 255 Zeichen, Windows-1252
};
