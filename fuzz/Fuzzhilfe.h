#pragma once
// Gemeinsames der Fuzz-Ziele: eine Meldung, die nur zählt, und eine Prüfung,
// die bei Verletzung abbricht (libFuzzer meldet das als Fund).

#include "platform/Meldung.h"

#include <cstdio>
#include <cstdlib>
#include <string>

class ZaehlendeMeldung : public Meldung {
public:
    MeldungAntwort Zeige(const std::string&, const std::string&, MeldungSymbol,
                         MeldungKnoepfe) override {
        ++Anzahl;
        return MeldungAntwort::Ok;
    }
    int Anzahl = 0;
};

inline void Pruefe(bool bedingung, const char* was) {
    if (bedingung) return;
    std::fprintf(stderr, "Verletzt: %s\n", was);
    std::abort();
}
