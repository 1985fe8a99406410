#pragma once
// Der Bauplan eines Imports: die Objekte, die entstehen sollen, mit Gleichungen
// als Bäume der Gleichungssprache. Aus ihm entstehen erst am Ende die Modellobjekte.

#include "exchange/Ausdruck.h"
#include "exchange/Bericht.h"
#include "exchange/Namen.h"
#include "exchange/XmileDatei.h"
#include "model/Modell.h"
#include "model/Tabellenpunkt.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

struct Planobjekt {
    enum class Art { Zustand, Wert, Fluss };
    Art Typ = Art::Wert;
    std::string Name;     // Windows-1252, endgültig
    std::string Herkunft; // XMILE-Name (UTF-8); leer bei erzeugten Objekten
    std::string Schluessel;
    Ausdruck Gleichung;   // Zustand: Startwert; Wert: Gleichung (bei Tabelle: ihr x)
    std::optional<XGrafik> Tabelle;
    std::string Text;     // fertiger Text der Gleichung, nach dem Übersetzen
    bool Abgelehnt = false;
    std::string Grund;    // warum abgelehnt
    std::string Rohtext;  // die XMILE-Gleichung, für abgelehnte
    int Quelle = -1;      // Fluss: Index eines Zustands, -1 = Wolke
    int Senke = -1;
    std::vector<int> Zufluesse; // Zustand: Flüsse in der Reihenfolge der Datei
    std::vector<int> Abfluesse;
    int Bezug = -1;       // erzeugte Objekte: wessen Teil sie sind (für die Lage)
    bool NichtNegativ = false;
    bool Unveraendert = false; // Kelvoras eigene Gleichung übernommen
};

struct Plan {
    std::vector<Planobjekt> Objekte;
    std::map<std::string, int> NachSchluessel; // XMILE-Schlüssel → Index
    std::map<std::string, int> NachName;       // Objektname → Index
    std::map<std::string, XGrafik> Grafiken;   // benannte grafische Funktionen
    std::map<std::string, Ausdruck> XmileGleichungen; // Hilfsgrößen, für Konstanten
    std::vector<std::string> Makros;
    Namensvergabe Namen;
    double Start = 0.0, Stop = 100.0, Dt = 1.0;
    bool Euler = true;

    int Neu(Planobjekt o);
    int Index(const std::string& name) const {
        const auto i = NachName.find(name);
        return i == NachName.end() ? -1 : i->second;
    }
    // Ein erzeugtes Objekt mit einem Namen aus Bezug und Endung.
    int Erzeugt(Planobjekt::Art art, int bezug, const std::string& endung, Ausdruck gleichung);
};

// Eine XMILE-Gleichung in einen Baum der Gleichungssprache; legt für Verzögerungen,
// Glättungen, INIT und Tabellen Hilfsobjekte im Plan an. false mit dem Grund in
// grund; Abweichungen der Bedeutung gehen in den Bericht.
bool UebersetzeGleichung(Plan& plan, int besitzer, const Ausdruck& xmile, Ausdruck& ergebnis,
                         Bericht& bericht, std::string& grund);

// Ohne Namen und ohne Aufrufe, die sich im Lauf ändern (ZEIT, ALTERWERT, NOISE, Tabellen).
bool IstGeschlossen(const Ausdruck& a);

// Der Text der Gleichung; bei einer Tabelle "TABELLE(x)".
std::string Gleichungstext(const Planobjekt& o);

// Wie der Bericht ein Objekt nennt: »XMILE-Name« oder, bei erzeugten
// Objekten, »Kelvora-Name« (UTF-8).
std::string Wer(const Planobjekt& o);

// Die Punkte einer grafischen Funktion als Tabelle der Gleichungssprache.
PunktListe Tabellenpunkte(const XGrafik& g);

// Startwerte, die andere Objekte nennen, werden vorab zur Startzeit berechnet
// (die Zustände rechnen ihren Startwert, bevor es Hilfsgrößen gibt).
void BerechneStartwerte(Plan& plan, Bericht& bericht);

// Baut aus dem Plan das Modell (ohne Numerik): Objekte, Verbindungen, Pfeile für
// jede Eingabe, Lage; prüft jede Gleichung mit dem Übersetzer. Je Objekt eine Zeile
// in objekte, Ablehnungen mit Grund.
Modell BaueModell(Plan& plan, const XModell& datei, Bericht& objekte, Bericht& abweichung);

// Nennt irgendeine Gleichung ZEIT?
bool NenntZeit(const Plan& plan);

// Name-Knoten, die ein Baum nennt (Indizes im Plan), ohne Doppelte.
std::vector<int> Eingaenge(const Plan& plan, const Ausdruck& a);
