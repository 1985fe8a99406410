#pragma once
// Die Installation nach dem Optionsdialog: kopieren, die Gruppe anlegen, die
// Schlussmeldung zeigen.

#include "installer/Gruppe.h"
#include "installer/Kopieren.h"

#include <string>

// Zeigt die Meldung 230, 240 oder 250 mit dem Anwendungsnamen: Titel
// "Hinweis", nur OK, kein Symbol.
void ZeigeSchlussmeldung(Meldung& meldung, int nummer, const std::string& anwendungsname);

// Ab dem Zeigen des Fortschrittsfensters bis zur Schlussmeldung; liefert deren
// Nummer. verwaltung wird nur bei GruppeAnlegen gebraucht.
int Installiere(Installationsumgebung& u, Programmverwaltung& verwaltung);
