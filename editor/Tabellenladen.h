#pragma once
// "Tabelle laden" für eine Hilfsgröße: Datei wählen, Zeile für Zeile lesen,
// Meldungen, dann Tabelle, Tabellenart 2 und Gleichung mit dem Pfad – oder
// nach einem Fehler: undefiniert und ohne Tabelle.

#include "editor/Tabellendatei.h"
#include "model/Objekte.h"
#include "platform/Dateiauswahl.h"
#include "platform/Meldung.h"

#include <string>

// Ein gelesenes Ergebnis an das Objekt; pfad (UTF-8, vollständig) für die Gleichung.
// true bei Erfolg.
bool UebernimmWertetabelle(WertObjekt& wert, Tabellenergebnis ergebnis, const std::string& pfad,
                           Meldung& meldung);

enum class Ladeausgang { Abgebrochen, Geladen, Fehler };

// Der ganze Weg mit dem Dateidialog; nur Abbrechen lässt das Objekt unverändert.
Ladeausgang LadeTabelle(WertObjekt& wert, Dateiauswahl& auswahl, Meldung& meldung);
