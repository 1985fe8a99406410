#pragma once
// Der Uebersetzer der Gleichungssprache: Symboltabelle, Scanner, Parser,
// eingebaute Funktionen und Auswertung. Ein Exemplar je Programm (die
// Oberfläche besitzt es); Tests bauen so viele sie wollen.
//
// Texte sind Windows-1252-Bytes. Übersetzungsfehler stehen in Fehler,
// FehlerNummer und SymbolPosition (der erste Fehler gilt), Rechenfehler in
// RechenFehler (1 Überlauf, 2 Division durch 0, 3 Wert außerhalb des
// erlaubten Bereichs, 4 Verzögerung kürzer als DT) mit dem Ersatzwert Fehlerwert.

#include "equations/Symboleintrag.h"
#include "model/Ausdrucksbaum.h"
#include "model/Tabellenpunkt.h"
#include "platform/Meldung.h"
#include "platform/Tageszeit.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

inline constexpr double Fehlerwert = 888.888;

struct Knoten;
class Uebersetzer;

// Ein Schritt der verdichteten Form eines Baums (Gleichungsbaum.h): seine
// Funktion bekommt den Anfang seiner Wörter.
union Wort;
using Ausfuehrung = double (*)(const Wort* schritt, Uebersetzer& u);

// Was der Uebersetzer als Ausdrucksbaum liefert. Start und F: der erste
// Schritt der verdichteten Form und seine Funktion (nullptr: der Baum wird
// nur Knoten für Knoten gerechnet). Hier sichtbar, damit Auswerten
// eingebettet werden kann.
class UebersetzterBaum : public Ausdrucksbaum {
public:
    Ausfuehrung F = nullptr;
    const Wort* Start = nullptr;
};

// Der Einstieg in einen Baum, einmal gelesen: Schleifen, die viele Bäume
// immer wieder auswerten (der Lauf), berühren dann den Baum selbst nicht.
// Gilt, solange der Baum besteht.
struct Einstieg {
    Ausfuehrung F = nullptr;
    const Wort* Start = nullptr;
    const Ausdrucksbaum* Baum = nullptr;
};

class Uebersetzer {
public:
    // Legt ZEIT und DT an und setzt den Zufallsgenerator aus der Tageszeit;
    // LerneFunktionen() registriert danach die eingebauten Namen.
    explicit Uebersetzer(Meldung& meldung);
    virtual ~Uebersetzer();
    Uebersetzer(const Uebersetzer&) = delete;
    Uebersetzer& operator=(const Uebersetzer&) = delete;

    // --- Symboltabelle ---------------------------------------------------
    void LerneFunktionen();
    void LerneFunktion(std::string_view name, Routine1 routine);
    void LerneFunktion2(std::string_view name, Routine2 routine);
    void LerneFunktion3(std::string_view name, Routine3 routine);
    void LerneFunktion4(std::string_view name, Routine4 routine);
    void LerneWenn(std::string_view name, RoutineWenn routine);
    void LerneFunktionXtbf(std::string_view name, RoutineTabelle routine);
    void LerneFunktionDelay(std::string_view name, RoutineVerzoegerung routine);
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
    void SetzeFehler(std::uint8_t code);
    static void Grossschreibung(std::string& text);

    // --- Parser ----------------------------------------------------------
    // nullptr bei einem Fehler; dann Fehler, FehlerNummer, SymbolPosition.
    std::unique_ptr<Ausdrucksbaum> Uebersetze(std::string_view text, const PunktListe* tabelle);
    void LoescheBaum(std::unique_ptr<Ausdrucksbaum>& baum);

    std::unique_ptr<Knoten> NewNode();
    std::unique_ptr<Knoten> BaueSymbol();
    void Erwarte(SymbolArt art, std::uint8_t code);
    std::unique_ptr<Knoten> MakeExpression();
    std::unique_ptr<Knoten> MakeTerm();
    std::unique_ptr<Knoten> MakeFactor();
    std::unique_ptr<Knoten> MakePrimary();

    // --- Auswertung ------------------------------------------------------
    // RechenFehler := 0, dann der Wert; RechenFehler != 0 heißt: Wert nicht verwenden.
    // Eingebettet: die verdichteten Schritte; nur nach einem Fehler (oder ohne
    // sie) geht es hinaus in die Rechnung Knoten für Knoten.
    double Auswerten(const Ausdrucksbaum* baum) { return Auswerten(EinstiegIn(baum)); }
    double Auswerten(const Einstieg& e) {
        if (e.F != nullptr) [[likely]] {
            RechenFehler = 0;
            const std::uint32_t zustand = Zufallszustand;
            const double x = e.F(e.Start, *this);
            if (RechenFehler == 0) [[likely]]
                return x;
            return Nachrechnen(e.Baum, zustand);
        }
        return AuswertenKnoten(e.Baum);
    }
    static Einstieg EinstiegIn(const Ausdrucksbaum* baum) {
        // Nur der Uebersetzer baut Ausdrucksbäume.
        const auto* b = static_cast<const UebersetzterBaum*>(baum);
        if (b == nullptr) return Einstieg{};
        return Einstieg{b->F, b->Start, baum};
    }
    // Knoten für Knoten; liefert Fehlerwert, sobald RechenFehler gesetzt ist.
    double Berechne(const Knoten* knoten);

    // Startzeit des Laufs für ALTERWERT. Der Lauf ruft dies, wenn er ZEIT für
    // den ersten Schritt setzt (vor der ersten Auswertung); sonst gilt 0.
    void SetzeStartzeit(double startzeit) { Startzeit = startzeit; }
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
    // 255 Zeichen und keine Bilanzgleichung. Darüber: FehlerNummer 14.
    static constexpr int MaxVerschachtelung = 1000;
    static constexpr std::int32_t MaxHoehe = 1000;
    static constexpr std::size_t MaxNamenslaenge = 40;
    static constexpr std::uint8_t FehlerZuTief = 14;

    // --- Felder ----------------------------------------------------------
    std::vector<std::unique_ptr<Symboleintrag>> Modellvariablen;
    const PunktListe* ExterneTabelle = nullptr;
    std::string Text;          // groß geschrieben, bis zum ersten Nullbyte
    std::size_t Position = 0;  // aktuelles Zeichen in Text
    unsigned char Zeichen = 0; // 0 = Ende des Texts
    Symbol AktuellesSymbol;
    Symboleintrag* ZeitEintrag = nullptr;
    Symboleintrag* DtEintrag = nullptr;
    std::vector<std::unique_ptr<Symboleintrag>> Symboltabelle;
    bool Fehler = false;
    std::uint8_t FehlerNummer = 0;
    std::int16_t SymbolPosition = 0; // bei sehr langen Texten höchstens 32767
    std::uint8_t RechenFehler = 0;
    double Startzeit = 0.0;
    std::uint32_t Zufallszustand = 0;
    // Auswertungen, die nach einem Fehler Knoten für Knoten nachgerechnet wurden.
    std::uint64_t Nachrechnungen = 0;

private:
    // Nach einem Fehler der Schritte gelten die Abbruchregeln von Berechne:
    // neu rechnen, mit denselben Zufallszahlen.
    [[gnu::noinline]] double Nachrechnen(const Ausdrucksbaum* baum, std::uint32_t zustand);
    [[gnu::noinline]] double AuswertenKnoten(const Ausdrucksbaum* baum);
    char LiesZeichen();
    void UeberliesKommentar();
    void LiesZahl();
    void LiesName();
    Symboleintrag* Lerne(std::string name, SymbolArt art, const char* text, const char* titel);
    bool Begrenze(Knoten& knoten);
    std::unique_ptr<Knoten> MakeAufruf(int anzahl, bool primaries);
    std::unique_ptr<Knoten> MakeWenn();
    std::unique_ptr<Knoten> MakeTabelle();
    std::unique_ptr<Knoten> MakeVerzoegerung();

    // Namensverzeichnis der beiden Tabellen für SucheSymbol: der erste Eintrag
    // je Name, und wie viele Einträge es erfasst (wer die Tabellen an ihm
    // vorbei ändert, wird linear durchsucht).
    struct Namensverzeichnis {
        struct Streuung {
            using is_transparent = void;
            std::size_t operator()(std::string_view s) const {
                return std::hash<std::string_view>{}(s);
            }
        };
        std::unordered_map<std::string, Symboleintrag*, Streuung, std::equal_to<>> Namen;
        std::size_t Erfasst = 0;
        void Nimm(Symboleintrag* e);
        Symboleintrag* Suche(std::string_view name,
                             const std::vector<std::unique_ptr<Symboleintrag>>& tabelle) const;
    };
    Namensverzeichnis eingebaut_;
    Namensverzeichnis modell_;
    Meldung& meldung_;
    int verschachtelung_ = 0;
};

// Texte der Übersetzungsfehler (UTF-8): für Dialoge ("Scanner-Fehler") und für
// erzeugte Bilanzgleichungen ("Fataler Fehler!").
std::string UebersetzerMeldung(int fehlerNummer);
std::string UebersetzerMeldungErzeugt(int fehlerNummer);
// Texte der Laufzeitfehler 1 bis 4 (Titel "Simulation"); sonst leer.
std::string RechenfehlerMeldung(int rechenFehler);

// Saat aus der Tageszeit: niedere 16 Bit Stunde · 256 + Minute, höhere 16 Bit
// Sekunde · 256 + Hundertstel.
std::uint32_t Zufallssaat(const Tageszeit& zeit);
