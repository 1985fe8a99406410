#pragma once
// Ein kleiner Ausdrucksbaum für den Austausch: XMILE-Gleichungen werden in ihn
// gelesen, in die Gleichungssprache umgebaut und als Text geschrieben; Gleichungen
// der Gleichungssprache werden für die Ausgabe als XMILE ebenso gelesen.

#include <cstdint>
#include <string>
#include <vector>

struct Ausdruck {
    enum class Art : std::uint8_t {
        Zahl,     // Text: die Zahl, wie sie geschrieben wird; Wert: ihr Wert
        Name,     // Text: der Name (XMILE: Schlüssel, Kelvora: Objektname)
        Funktion, // Text: Funktionsname groß; Kinder: Argumente
        Unaer,    // Text: "-", "+", "NOT"; ein Kind
        Binaer,   // Text: Operator; zwei Kinder
        Wenn,     // XMILE: Bedingung, Dann, Sonst; Kelvora: a, b, Dann, Sonst, Text = Relation
    };
    Art Typ = Art::Zahl;
    std::string Text;
    double Wert = 0.0;
    std::vector<Ausdruck> Kinder;

    static Ausdruck Zahl(double wert);
    static Ausdruck Zahl(std::string text, double wert);
    static Ausdruck Name(std::string name);
    static Ausdruck Funktion(std::string name, std::vector<Ausdruck> argumente);
    static Ausdruck Unaer(std::string op, Ausdruck kind);
    static Ausdruck Binaer(std::string op, Ausdruck links, Ausdruck rechts);

    bool IstZahl() const { return Typ == Art::Zahl; }
    bool IstName() const { return Typ == Art::Name; }
    friend bool operator==(const Ausdruck&, const Ausdruck&) = default;
};

// Was schreibe anhängt, in Klammern, wenn klammern.
template <class F> void InKlammern(bool klammern, std::string& aus, F schreibe) {
    if (klammern) aus += '(';
    schreibe();
    if (klammern) aus += ')';
}

// Kürzeste Dezimalschreibung ohne Exponent, die beim Lesen wieder wert ergibt.
std::string ZahlOhneExponent(double wert);
