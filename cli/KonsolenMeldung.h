#pragma once
// Meldungen ohne Fenster: "Titel: Text" auf einen Strom (die Standardfehlerausgabe),
// die Zeilenumbruch-Paare des Texts als Zeilenumbrüche. Fragen beantwortet sie mit
// dem ersten Knopf, wie eine Box, die man sofort bestätigt.

#include "platform/Meldung.h"

#include <ostream>

class KonsolenMeldung : public Meldung {
public:
    explicit KonsolenMeldung(std::ostream& fehler) : Fehler(fehler) {}

    MeldungAntwort Zeige(const std::string& text, const std::string& titel, MeldungSymbol symbol,
                         MeldungKnoepfe knoepfe) override;

private:
    std::ostream& Fehler;
};
