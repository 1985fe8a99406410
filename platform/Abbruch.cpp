#include "platform/Abbruch.h"

#include <cstdio>
#include <cstdlib>

void InternerAbbruch(Meldung& meldung, const std::string& text, const std::string& titel) {
    meldung.Zeige(text, titel, MeldungSymbol::Keins, MeldungKnoepfe::Ok);
    std::fprintf(stderr, "%s: %s\n", titel.c_str(), MitZeilenumbruechen(text).c_str());
    std::fflush(stderr);
    std::_Exit(InternerAbbruchStatus);
}
