#pragma once
// Der Uebersetzer der Gleichungssprache: Symboltabelle, Scanner, Parser,
// eingebaute Funktionen und Auswertung. Ein Exemplar je Programm (die
// Oberfläche besitzt es); Tests bauen so viele sie wollen.
//
// Texte sind Windows-1252-Bytes. Übersetzungsfehler stehen in Fehler,
// FehlerNummer und SymbolPosition (der erste Fehler gilt), Rechenfehler in
// RechenFehler (1 Überlauf, 2 Division durch 0, 3 Wert außerhalb des
// erlaubten Bereichs, 4 Verzögerung kürzer als DT) mit dem Ersatzwert Fehlerwert.

#include "equations/Fehlercodes.h"
#include "equations/Namensverzeichnis.h"
#include "equations/Symboleintrag.h"
#include "model/Ausdrucksbaum.h"
#include "model/Tabellenpunkt.h"
#include "platform/Meldung.h"
#include "platform/Tageszeit.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr double Fehlerwert = 888.888;

struct Knoten;

class Uebersetzer {
public:
    // Legt ZEIT und DT an und setzt den Zufallsgenerator aus der Tageszeit;
    // LerneFunktionen() registriert danach die eingebauten Namen.
    explicit Uebersetzer(Meldung& meldung);
    virtual ~Uebersetzer();
    Uebersetzer(const Uebersetzer&) = delete;
    Uebersetzer& operator=(const Uebersetzer&) = delete;

    // --- Symboltabelle ---------------------------------------------------
    // Die eingebauten Namen (Eingebaut.cpp: jede Routine mit dem Bau ihres Schritts).
    void LerneFunktionen();
    // Ohne bau ruft der Schritt die Routine über ihren Eintrag.
    void LerneFunktion(std::string_view name, Routine1 routine, Schrittbau bau = nullptr);
    void LerneFunktion2(std::string_view name, Routine2 routine, Schrittbau bau = nullptr);
    void LerneFunktion3(std::string_view name, Routine3 routine, Schrittbau bau = nullptr);
    void LerneFunktion4(std::string_view name, Routine4 routine, Schrittbau bau = nullptr);
    void LerneWenn(std::string_view name, RoutineWenn routine, Schrittbau bau = nullptr);
    void LerneFunktionXtbf(std::string_view name, RoutineTabelle routine, Schrittbau bau = nullptr);
    void LerneFunktionDelay(std::string_view name, RoutineVerzoegerung routine,
                            Schrittbau bau = nullptr);
    void LerneVariable(std::string_view name, double wert);

    // Genauer Vergleich: erst die eingebauten Namen, dann die Modellnamen.
    Symboleintrag* SucheSymbol(std::string_view name) const;
    // Bindet einen Modellnamen an Wert, Merker (VerzoegerungBenutzt) und Verlauf.
    // Ein schon bekannter Name (genau so geschrieben) liefert seinen Eintrag.
    Symboleintrag* BindeVariable(std::string_view name, double* wertVerweis, bool* merkerVerweis,
                                 std::vector<double>* verlauf);
    void SetzeVariable(Symboleintrag* eintrag, double wert);
    void LeereModellvariablen();

    // --- Scanner ---------------------------------------------------------
    void StarteScanner(std::string_view text);
    void LiesSymbol();
    Vergleich LiesVergleich();
    // Keiner löscht den Fehler, sonst gilt der erste Code.
    void SetzeFehler(Uebersetzungsfehler code);
    static void Grossschreibung(std::string& text);

    // --- Parser ----------------------------------------------------------
    // nullptr bei einem Fehler; dann Fehler, FehlerNummer, SymbolPosition.
    std::unique_ptr<Ausdrucksbaum> Uebersetze(std::string_view text, const PunktListe* tabelle);
    // Die Bilanzgleichung eines Zustands ohne den Umweg über ihren Text: mit
    // euler derselbe Baum wie "Z + dt * (Zu1 + … + 0 - Ab1 - …)", sonst wie
    // "Zu1 + … + 0 - Ab1 - …". nullptr, wo ein Name im Text nicht genau eine
    // Modellvariable wäre: dann übersetzt der Aufrufer den Text selbst.
    std::unique_ptr<Ausdrucksbaum> BaueBilanz(std::string_view zustand,
                                              std::span<const std::string_view> zufluesse,
                                              std::span<const std::string_view> abfluesse,
                                              bool euler);
    void LoescheBaum(std::unique_ptr<Ausdrucksbaum>& baum);

    Knoten* NewNode();
    Knoten* BaueSymbol();
    void Erwarte(SymbolArt art, Uebersetzungsfehler code);
    Knoten* MakeExpression();
    Knoten* MakeTerm();
    Knoten* MakeFactor();
    Knoten* MakePrimary();

    // --- Auswertung ------------------------------------------------------
    // RechenFehler := 0, dann der Wert; RechenFehler != 0 heißt: Wert nicht
    // verwenden. Erst die verdichteten Schritte (Schrittprogramm.h), nach einem
    // Fehler Knoten für Knoten.
    double Auswerten(const Ausdrucksbaum* baum);
    // Für eine Gleichung, die nur einmal rechnet (Startwerte): gleich Knoten für
    // Knoten, ohne erst Schritte zu bauen; Wert, RechenFehler und Züge wie Auswerten.
    double AuswertenEinmal(const Ausdrucksbaum* baum);
    // Knoten für Knoten; liefert Fehlerwert, sobald RechenFehler gesetzt ist.
    double Berechne(const Knoten* knoten);

    // Startzeit des Laufs für ALTERWERT. Der Lauf ruft dies, wenn er ZEIT für
    // den ersten Schritt setzt (vor der ersten Auswertung); sonst gilt 0.
    void SetzeStartzeit(double startzeit) { startzeit_ = startzeit; }
    double Startzeit() const { return startzeit_; }
    // Zufallsgenerator von NOISE/ZUFALL neu setzen (Tests, kelvora-sim --saat).
    void SetzeZufallssaat(std::uint32_t saat) { Zufallszustand = saat; }
    // Ein Zug: s := s · 134775813 + 1 (mod 2^32), Ergebnis s / 2^32 in [0, 1).
    double Zufallszahl() {
        Zufallszustand = Zufallszustand * 134775813u + 1u;
        return static_cast<double>(Zufallszustand) / 4294967296.0;
    }

    // Interner Fehler: Meldung mit OK, dann Programmende.
    [[noreturn]] void InternerFehler(const char* text, const char* titel);

    // Grenzen gegen feindliche Texte: so tief schachtelt keine Gleichung von
    // 255 Zeichen und keine Bilanzgleichung. Darüber: Uebersetzungsfehler::ZuTief.
    static constexpr int MaxVerschachtelung = 1000;
    static constexpr std::int32_t MaxHoehe = 1000;
    static constexpr std::size_t MaxNamenslaenge = 40;

    // Gelesen von Scanner und Parser; Symboleintraege leben so lange wie der Uebersetzer.
    const Symbol& AktuellesSymbol() const { return aktuellesSymbol_; }
    const std::vector<std::unique_ptr<Symboleintrag>>& Symboltabelle() const {
        return symboltabelle_;
    }
    const Eintragsbloecke& Modellvariablen() const { return modellvariablen_; }

    // --- Felder für die Aufrufer -------------------------------------------
    bool Fehler = false;
    Uebersetzungsfehler FehlerNummer = Uebersetzungsfehler::Keiner;
    std::int16_t SymbolPosition = 0; // bei sehr langen Texten höchstens 32767
    Laufzeitfehler RechenFehler = Laufzeitfehler::Keiner;
    Symboleintrag* ZeitEintrag = nullptr;
    Symboleintrag* DtEintrag = nullptr;
    // Zustand des Zufallsgenerators (ein Generator je Programm).
    std::uint32_t Zufallszustand = 0;
    // Auswertungen, die nach einem Fehler Knoten für Knoten nachgerechnet wurden.
    std::uint64_t Nachrechnungen = 0;
    // Läufe rechnen in Maschinencode, wo es ihn gibt (Maschinencode.h); ohne
    // dies die Schritte (zum Vergleich).
    bool MitMaschinencode = true;

private:
    char LiesZeichen();
    void UeberliesKommentar();
    void LiesZahl();
    void LiesName();
    // Der Eintrag, wenn name als Text genau ein Name einer Modellvariable ist.
    const Symboleintrag* SchlichteModellvariable(std::string_view name) const;
    // Knoten aus dem Vorrat, wie BaueSymbol sie für ein Symbol anlegt.
    Knoten* Blatt(const Symboleintrag* eintrag);
    Knoten* Verknuepfe(SymbolArt art, Knoten* links, Knoten* rechts);
    // Der fertige Baum: die Knoten ab wurzel in einem eigenen Feld.
    std::unique_ptr<Ausdrucksbaum> Fertig(Knoten* wurzel);
    Symboleintrag* Lerne(std::string name, SymbolArt art, Schrittbau bau, const char* text,
                         const char* titel);
    bool Begrenze(Knoten& knoten);
    Knoten* MakeAufruf(int anzahl, bool primaries);
    Knoten* MakeWenn();
    Knoten* MakeTabelle();
    Knoten* MakeVerzoegerung();

    // Scanner und Parser
    const PunktListe* externeTabelle_ = nullptr;
    std::string text_;          // groß geschrieben, bis zum ersten Nullbyte
    std::size_t position_ = 0;  // aktuelles Zeichen in text_
    unsigned char zeichen_ = 0; // 0 = Ende des Texts
    Symbol aktuellesSymbol_;
    int verschachtelung_ = 0;
    // Knoten im Bau; ein fertiger Baum bekommt sie in einem eigenen Feld.
    static constexpr std::size_t Vorratsblock = 256;
    std::vector<std::unique_ptr<Knoten[]>> vorrat_;
    std::size_t belegt_ = 0;
    std::vector<std::unique_ptr<PunktListe>> eigenePunkte_; // Tabellen aus dem Text

    // Symboltabellen (Eintragsreihenfolge) und ihre Namensverzeichnisse
    std::vector<std::unique_ptr<Symboleintrag>> symboltabelle_;
    Eintragsbloecke modellvariablen_;
    // eingebaut_: nur die eingebauten Namen; namen_: dieselben und dahinter die
    // des Modells. Eine Suche fragt nur namen_; ein Modellname, den es schon
    // eingebaut gibt, kommt nicht hinein (der erste Eintrag je Name bleibt).
    Namensverzeichnis eingebaut_;
    Namensverzeichnis namen_;

    double startzeit_ = 0.0;
    Meldung& meldung_;
};

// Texte der Übersetzungsfehler (UTF-8): für Dialoge ("Scanner-Fehler") und für
// erzeugte Bilanzgleichungen ("Fataler Fehler!").
std::string UebersetzerMeldung(Uebersetzungsfehler fehlerNummer);
std::string UebersetzerMeldungErzeugt(Uebersetzungsfehler fehlerNummer);
// Texte der Laufzeitfehler (Titel "Simulation"); ohne Fehler leer.
std::string RechenfehlerMeldung(Laufzeitfehler rechenFehler);

// Saat aus der Tageszeit: niedere 16 Bit Stunde · 256 + Minute, höhere 16 Bit
// Sekunde · 256 + Hundertstel.
std::uint32_t Zufallssaat(const Tageszeit& zeit);
