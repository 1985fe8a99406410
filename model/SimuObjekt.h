#pragma once
// Basisklasse aller Modellobjekte: die Felder der Modelldatei (nach Gebrauch
// geordnet, siehe unten), dazu die Arbeitsfelder eines Simulationslaufs.
// Zeichnen liegt nicht hier, sondern im Editor.

#include "model/Ausdrucksbaum.h"
#include "platform/Geometrie.h"
#include "platform/Meldung.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SimuObjekt;
class ObjektListe;

// Art-Codes
inline constexpr std::int16_t ArtWolke = -2;
inline constexpr std::int16_t ArtPfeil = -1;
inline constexpr std::int16_t ArtKonst = 3;
inline constexpr std::int16_t ArtWert = 4;
inline constexpr std::int16_t ArtVentil = 6;
inline constexpr std::int16_t ArtZustand = 8;

inline constexpr std::size_t MaxNamenslaenge = 32;
inline constexpr std::size_t MaxGleichungslaenge = 255;
inline constexpr std::int16_t MaxPfeile = 10;
inline constexpr std::int16_t MaxFluesse = 5;

// Eintrag einer Verweisliste. Die Position in der Datei steht nur beim Lesen
// daneben (Verweispositionen), beim Schreiben entsteht sie aus der Liste.
struct Verweis {
    SimuObjekt* Objekt = nullptr;
};

// Die gelesenen Positionen der gültigen Verweiseinträge aller Objekte, in der
// Reihenfolge der Datei; Verknuepfe nimmt sie in derselben Reihenfolge.
class Verweispositionen {
public:
    void Merke(std::int16_t position) { Positionen.push_back(position); }
    // -1 (kein Objekt), wenn keine mehr da ist.
    std::int16_t Naechste() {
        return Gelesen < Positionen.size() ? Positionen[Gelesen++] : std::int16_t{-1};
    }

private:
    std::vector<std::int16_t> Positionen;
    std::size_t Gelesen = 0;
};

class SimuObjekt {
public:
    // Name wird auf 32 Zeichen gekürzt; Rechteck um (x, y) mit Breite 32, Höhe 22.
    SimuObjekt(int x, int y, std::string_view name);
    virtual ~SimuObjekt();
    SimuObjekt(const SimuObjekt&) = delete;
    SimuObjekt& operator=(const SimuObjekt&) = delete;

    virtual const char* TypName() const;

    // Markiert das Objekt und alles, was an ihm hängt, zum Entfernen durch Packe.
    virtual void MarkiereGeloescht(Meldung& meldung);

    // Basis: nichts. Wolke: Rechteck um (x, y) zentrieren.
    virtual void SetzePosition(int x, int y);

    // Nach dem Laden: gespeicherte Positionen → Verweise. false, wenn eine Position
    // außerhalb der Liste liegt oder auf ein Objekt falscher Art zeigt.
    virtual bool Verknuepfe(const ObjektListe& liste, Verweispositionen& positionen);

    void SetzeName(std::string_view name);

    // Dieses Objekt, wenn (x, y) im Rechteck liegt, sonst nullptr.
    SimuObjekt* Trifft(int x, int y);
    Kasten HoleRechteck() const { return Rechteck; }

    // Rechteck mit Breite und Hoehe um (x, y), ganzzahlig zur Null hin geteilt.
    void ZentriereRechteck(int x, int y);
    // ((links + rechts) / 2, (oben + unten) / 2)
    Punkt Mitte() const;

    // Anhängen: volle Liste bleibt unverändert. Entfernen: letztes Vorkommen;
    // fehlt es, "Interner Fehler" mit Titel "SimuObjekt".
    void NeuerEingang(SimuObjekt* pfeil);
    void NeueWirkung(SimuObjekt* pfeil);
    void EntferneWirkung(SimuObjekt* pfeil, Meldung& meldung);
    void EntferneEingang(SimuObjekt* pfeil, Meldung& meldung);

    // Vorn beisammen, was jeder Gang über die ganze Liste liest (Art, Zähler,
    // Merker, Baum, Werte): ein großes Modell hat Tausende Objekte, und so
    // berührt ein Gang meist nur die erste Cache-Zeile eines Objekts.
    std::int16_t Art = ArtPfeil;
    std::int16_t Breite = 32;
    std::int16_t Hoehe = 22;
    std::int16_t AnzahlWirkungen = 0;
    std::int16_t AnzahlEingaenge = 0;
    bool Definiert = false;
    bool Geloescht = false;
    bool VerzoegerungBenutzt = false;

    // Arbeitsfelder des Laufs
    std::unique_ptr<Ausdrucksbaum> Baum;
    double Hilfswert = 0.0;
    double Wert = 0.0;
    double Altwert = 0.0;
    double Maximum = 0.0;
    double Minimum = 0.0;
    std::int16_t Kurve = -1;
    std::int16_t Phasenrolle = -1;
    std::int16_t Spalte = -1;

    std::string Name;      // Windows-1252, höchstens 32 Zeichen
    std::string Gleichung; // Windows-1252, höchstens 255 Zeichen
    Kasten Rechteck;
    std::vector<double> Verlauf;

    std::array<Verweis, MaxPfeile> Wirkungen{};
    std::array<Verweis, MaxPfeile> Eingaenge{};

protected:
    // Pfeile an Eingängen, dann an Wirkungen löschen (über Kopien der Listen).
    void MarkierePfeile(Meldung& meldung);
    bool VerknuepfeBasis(const ObjektListe& liste, Verweispositionen& positionen);
};
