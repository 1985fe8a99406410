#pragma once
// Die Modelldatei (.dyn): Objektliste (Typ 50), dann NumerikParameter (Typ 157),
// ohne Kopf; 16-Bit-Typnummern vor jedem Datensatz, Real48-Zahlen.

#include "model/Modell.h"
#include "platform/Meldung.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Zustände des Datenstroms; 0 ist Erfolg.
enum StromStatus : int {
    StromOk = 0,
    StromZugriffsfehler = -1,
    StromInitError = -2,
    StromReadError = -3,
    StromSchreibFehler = -4,
    StromGetError = -5,
    StromPutError = -6,
};

// "Zugriffsfehler", "InitError", "ReadError", "SchreibFehler", "GetError", "PutError"
const char* StromWort(int status);

// Ein Fehler (Status nicht 0) als Box mit seinem Wort, ohne Symbol, Titel
// "Konstruktion öffnen" nach dem Lesen, "Modell speichern" nach dem Schreiben.
// Bei 0 geschieht nichts.
void MeldeLesestatus(Meldung& meldung, int status);
void MeldeSchreibstatus(Meldung& meldung, int status);

// Was zu einem Fehler beim Lesen oder Schreiben einer Datei bekannt ist, über das
// Wort des Stroms hinaus (die Kommandozeile nennt damit den Grund).
struct Dateibericht {
    int Systemfehler = 0;           // errno des gescheiterten Systemaufrufs, sonst 0
    std::int64_t Fehlerstelle = -1; // Byte (ab 0), an dem das Lesen scheiterte; -1 unbekannt
};

// Liest die Datei. Bei Erfolg (0) ersetzt das gelesene Modell den Inhalt von ziel
// (nach WandleKonstanten und Verknuepfe). Bei einem Fehler bleibt ziel unverändert:
// eine unbrauchbare Datei liefert nie ein halbes Modell.
int LiesModell(const std::string& dateiname, Modell& ziel);
int LiesModell(const std::string& dateiname, Modell& ziel, Dateibericht& bericht);
int LiesModellAusBytes(std::span<const std::uint8_t> bytes, Modell& ziel);

// Schreibt atomar: erst eine temporäre Datei daneben, dann Umbenennen über das Ziel.
// Ein Fehler lässt eine vorhandene Datei unverändert.
int SchreibeModell(const std::string& dateiname, const ObjektListe& objekte,
                   const NumerikParameter& numerik);
int SchreibeModell(const std::string& dateiname, const ObjektListe& objekte,
                   const NumerikParameter& numerik, Dateibericht& bericht);
std::vector<std::uint8_t> ModellBytes(const ObjektListe& objekte, const NumerikParameter& numerik);
// Die Bytes der Datei; leer, wenn der Strom einen Fehler hat (PutError bei einer
// Klasse ohne Typnummer oder mehr Einträgen, als eine Liste der Datei fasst).
std::vector<std::uint8_t> ModellBytes(const ObjektListe& objekte, const NumerikParameter& numerik,
                                      int& status);
