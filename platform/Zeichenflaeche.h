#pragma once
// Zeichenfläche: alles, was Symbole, Diagramme und Ausdrucke zeichnen, geht hier
// durch. Koordinaten in logischen Pixeln; der Ursprung lässt sich verschieben.
// Qt-Adapter in platform/ui, aufzeichnender Adapter für Tests.
//
// Die Regeln folgen dem Gerätekontext, für den das Programm entworfen ist:
// Kästen schließen links/oben ein und rechts/unten aus (auch bei Rechteck und
// Ellipse: die Figur liegt in Links..Rechts-1, Oben..Unten-1); eine Linie lässt
// ihren Endpunkt aus; der Hintergrund hinter Text ist anfangs deckend weiß.

#include "platform/Geometrie.h"

#include <cstdint>
#include <string>
#include <vector>

struct Farbe {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    bool operator==(const Farbe&) const = default;
};

inline constexpr Farbe Schwarz{0, 0, 0};
inline constexpr Farbe Weiss{255, 255, 255};
inline constexpr Farbe Blau{0, 0, 255};
inline constexpr Farbe Rot{255, 0, 0};

enum class Linienart { Durchgezogen, Gepunktet, Gestrichelt, StrichPunkt, Keine };

struct Stift {
    Farbe Farbe_ = Schwarz;
    int Breite = 1; // 0 wie 1: ein Pixel
    Linienart Art = Linienart::Durchgezogen;
    bool operator==(const Stift&) const = default;
};

struct Pinsel {
    Farbe Farbe_ = Weiss;
    bool Hohl = false; // nichts füllen
    bool operator==(const Pinsel&) const = default;
};

struct Schrift {
    std::string Name = "Arial";
    int Hoehe = 14;    // Zeichenhöhe (Geviert) in logischen Einheiten
    int Gewicht = 400; // 400 normal, 700 fett
    bool operator==(const Schrift&) const = default;
};

enum class TextAusrichtung { Links, Mitte, Rechts };

// Texte an dieser Schnittstelle sind UTF-8 (Namen aus dem Modell vorher wandeln).
// Anfangszustand: schwarzer Stift der Breite 1, weißer Pinsel, Schrift {},
// Textfarbe schwarz, Hintergrund deckend, keine Beschneidung, Ursprung (0, 0),
// nicht invertierend.
class Zeichenflaeche {
public:
    virtual ~Zeichenflaeche() = default;

    virtual void SetzeStift(const Stift& stift) = 0;
    virtual Stift AktuellerStift() const = 0;
    virtual void SetzePinsel(const Pinsel& pinsel) = 0;
    virtual Pinsel AktuellerPinsel() const = 0;
    virtual void SetzeSchrift(const Schrift& schrift) = 0;
    virtual Schrift AktuelleSchrift() const = 0;
    virtual void SetzeTextfarbe(Farbe farbe) = 0;
    virtual Farbe AktuelleTextfarbe() const = 0;
    // Deckend füllt der Hintergrund (weiß) die Zeile hinter dem Text.
    virtual void SetzeHintergrundTransparent(bool transparent) = 0;

    virtual void Linie(Punkt von, Punkt bis) = 0;
    virtual void Polylinie(const std::vector<Punkt>& punkte) = 0;
    // Umriss mit dem Stift, Fläche mit dem Pinsel.
    virtual void Rechteck(const Kasten& kasten) = 0;
    virtual void Ellipse(const Kasten& kasten) = 0;
    virtual void Polygon(const std::vector<Punkt>& punkte) = 0;

    // Eine Zeile Text im Kasten, waagrecht nach ausrichtung, senkrecht oben oder mittig.
    // Ein zu schmaler Kasten schneidet nicht ab; mittiger Text ragt beidseitig hinaus.
    virtual void Text(const Kasten& kasten, const std::string& text, TextAusrichtung ausrichtung,
                      bool senkrechtMittig) = 0;
    virtual int TextBreite(const std::string& text) = 0;
    // Zeichenhöhe (Ober- plus Unterlänge) plus Zeilenabstand der aktuellen Schrift.
    virtual int Zeilenhoehe() = 0;

    virtual void Beschneide(const Kasten& kasten) = 0;
    virtual void HebeBeschneidungAuf() = 0;
    // Verschiebt den Ursprung: logischer Punkt (0, 0) liegt danach bei -ursprung.
    virtual void SetzeUrsprung(Punkt ursprung) = 0;
    // Kehrt die Farben im Kasten um.
    virtual void Invertiere(const Kasten& kasten) = 0;
    // Ab jetzt kehren Linien und Umrisse die Farbe unter sich um, statt die
    // Stiftfarbe zu setzen (Gummiband: zweimal zeichnen stellt das Bild wieder her).
    // Flächen werden dabei nicht gefüllt.
    virtual void SetzeInvertierend(bool invertierend) = 0;
};
