#pragma once
// Zählt, wie tief sich die Parserfunktionen gerade selbst aufrufen.

class Schachtelung {
public:
    explicit Schachtelung(int& zaehler) : zaehler_(zaehler) { ++zaehler_; }
    ~Schachtelung() { --zaehler_; }
    Schachtelung(const Schachtelung&) = delete;
    Schachtelung& operator=(const Schachtelung&) = delete;

private:
    int& zaehler_;
};
