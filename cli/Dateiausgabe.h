#pragma once
// Eine Ausgabedatei, die beim Scheitern ihren Grund (errno) behält: Öffnen und
// Schreiben direkt über den Dateideskriptor, gepuffert.

#include <streambuf>
#include <string>
#include <vector>

class Dateiausgabe : public std::streambuf {
public:
    Dateiausgabe();
    ~Dateiausgabe() override;
    Dateiausgabe(const Dateiausgabe&) = delete;
    Dateiausgabe& operator=(const Dateiausgabe&) = delete;

    // Legt die Datei an oder leert sie. false mit Systemfehler().
    bool Oeffne(const std::string& pfad);
    // Schreibt den Rest und schließt. false, wenn dabei oder vorher etwas scheiterte.
    bool Schliesse();
    // errno des ersten gescheiterten Aufrufs, sonst 0.
    int Systemfehler() const { return Fehler; }

protected:
    int_type overflow(int_type zeichen) override;
    int sync() override;

private:
    bool Leere();

    int Fd = -1;
    int Fehler = 0;
    std::vector<char> Puffer;
};
