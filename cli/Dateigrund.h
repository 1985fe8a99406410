#pragma once
// Warum eine Datei nicht gelesen oder geschrieben werden konnte, in einem Satz.

#include "model/Modelldatei.h"

#include <string>

enum class Dateizugriff { Lesen, Schreiben };

// Der Grund zu einem errno.
std::string Systemgrund(int systemfehler, Dateizugriff zugriff);

// Der Grund zu einem gescheiterten LiesModell (status nicht 0) mit seinem Bericht.
std::string Lesegrund(int status, const Dateibericht& bericht);

// Der Grund zu einem gescheiterten SchreibeModell (status nicht 0) mit seinem Bericht.
std::string Schreibgrund(int status, const Dateibericht& bericht);
