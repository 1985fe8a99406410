#pragma once
// Der Uebersetzer der Gleichungssprache: Symboltabelle, Scanner, Parser,
// eingebaute Funktionen und Auswertung. Ein Exemplar je Programm (die
// Oberfläche besitzt es); Tests bauen so viele sie wollen.
//
// Öffentliche Schnittstelle, auf die Simulation, Dialoge und Kommandozeile bauen.
// (Wird vom Gleichungsteil ausgefüllt; die Signaturen unten bleiben.)

#include "model/Ausdrucksbaum.h"
#include "model/Tabellenpunkt.h"
#include "platform/Meldung.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

inline constexpr double Fehlerwert = 888.888;

struct Symboleintrag;

class Uebersetzer {
public:
    // Legt ZEIT und DT an; LerneFunktionen() registriert danach die eingebauten Namen.
    explicit Uebersetzer(Meldung& meldung);
    virtual ~Uebersetzer();

    void LerneFunktionen();

    Symboleintrag* SucheSymbol(std::string_view name) const;
    // Bindet einen Modellnamen an Wert, Merker (VerzoegerungBenutzt) und Verlauf.
    Symboleintrag* BindeVariable(std::string_view name, double* wertVerweis, bool* merkerVerweis,
                                 std::vector<double>* verlauf);
    void SetzeVariable(Symboleintrag* eintrag, double wert);
    void LeereModellvariablen();

    // nullptr bei einem Fehler; dann Fehler, FehlerNummer, SymbolPosition.
    std::unique_ptr<Ausdrucksbaum> Uebersetze(std::string_view text, const PunktListe* tabelle);
    void LoescheBaum(std::unique_ptr<Ausdrucksbaum>& baum);

    // RechenFehler := 0, dann der Wert; RechenFehler != 0 heißt: Wert nicht verwenden.
    double Auswerten(const Ausdrucksbaum* baum);

    // Startzeit des Laufs für ALTERWERT (der Lauf setzt sie mit dem ersten ZEIT).
    void SetzeStartzeit(double startzeit);
    // Zufallsgenerator von NOISE/ZUFALL neu setzen (Tests, kelvora-sim --saat).
    void SetzeZufallssaat(std::uint32_t saat);

    Symboleintrag* ZeitEintrag = nullptr;
    Symboleintrag* DtEintrag = nullptr;
    bool Fehler = false;
    std::uint8_t FehlerNummer = 0;
    std::int16_t SymbolPosition = 0;
    std::uint8_t RechenFehler = 0;
};

// Texte der Übersetzungsfehler (UTF-8): für Dialoge ("Scanner-Fehler") und für
// erzeugte Bilanzgleichungen ("Fataler Fehler!").
std::string UebersetzerMeldung(int fehlerNummer);
std::string UebersetzerMeldungErzeugt(int fehlerNummer);
// Texte der Laufzeitfehler 1 bis 4 (Titel "Simulation").
std::string RechenfehlerMeldung(int rechenFehler);
