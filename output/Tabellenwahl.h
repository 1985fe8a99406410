#pragma once
// Was der Tabellendialog am Modell tut: welche Objekte er anbietet, wie die
// gewählten Namen zu Spalten werden und wie er die Nachkommastellen liest.

#include "model/ObjektListe.h"
#include "platform/Meldung.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* TabellenTitel = "Tabellen";

// Erst alle Zustände, dann alle Hilfsgrößen und Flüsse, je in Listenreihenfolge
// (Namen in Windows-1252). Wolken und Pfeile fehlen.
std::vector<std::string> Tabellenangebot(const ObjektListe& objekte);

// Spalten aus den gewählten Namen: alle Objekte zuerst ohne Spalte, dann der
// i-te Name Spalte i + 1, wenn sein Objekt noch keine hat (ein wiederholter Name
// behält seine erste Spalte und lässt eine Lücke). Ein unbekannter Name wird
// gemeldet und übergangen.
void SetzeSpalten(ObjektListe& objekte, const std::vector<std::string>& namen, Meldung& meldung);

// Eingabe der Nachkommastellen: "," gilt als "."; gültig ist nur eine ganze Zahl
// (mit Vorzeichen, Leerzeichen davor und danach erlaubt) im Bereich von int16.
bool LiesNachkommastellen(std::string_view text, std::int16_t& stellen);
