#pragma once
// Übersetzte Gleichung eines Objekts. Der Uebersetzer baut die konkreten Bäume;
// das Modell hält sie nur und gibt sie mit dem Objekt frei.

class Ausdrucksbaum {
public:
    virtual ~Ausdrucksbaum() = default;
};
