#pragma once
// Zeichenfläche für Tests: merkt sich jedes Grundelement mit seinen Koordinaten
// und dem Zustand (Stift, Pinsel, Schrift, Textfarbe, Hintergrund, Ursprung,
// Beschneidung), in dem es gezeichnet wurde. Textbreite: feste Breite je Zeichen,
// damit Namenskästen vorhersagbar sind.

#include "platform/Zeichenflaeche.h"

#include <optional>
#include <string>
#include <vector>

enum class Grundelement { Linie, Polylinie, Rechteck, Ellipse, Polygon, Text, Invertiere };

struct Zeichenbefehl {
    Grundelement Element = Grundelement::Linie;
    std::vector<Punkt> Punkte; // Linie: von, bis; Polylinie, Polygon: alle Punkte
    Kasten Kasten_;            // Rechteck, Ellipse, Text, Invertiere
    std::string Text;          // UTF-8
    TextAusrichtung Ausrichtung = TextAusrichtung::Links;
    bool SenkrechtMittig = false;

    Stift Stift_;
    Pinsel Pinsel_;
    Schrift Schrift_;
    Farbe Textfarbe = Schwarz;
    bool Transparent = false;
    bool Invertierend = false;
    Punkt Ursprung;
    std::optional<Kasten> Beschneidung;
};

class AufzeichnendeZeichenflaeche : public Zeichenflaeche {
public:
    void SetzeStift(const Stift& stift) override { stift_ = stift; }
    Stift AktuellerStift() const override { return stift_; }
    void SetzePinsel(const Pinsel& pinsel) override { pinsel_ = pinsel; }
    Pinsel AktuellerPinsel() const override { return pinsel_; }
    void SetzeSchrift(const Schrift& schrift) override { schrift_ = schrift; }
    Schrift AktuelleSchrift() const override { return schrift_; }
    void SetzeTextfarbe(Farbe farbe) override { textfarbe_ = farbe; }
    Farbe AktuelleTextfarbe() const override { return textfarbe_; }
    void SetzeHintergrundTransparent(bool transparent) override { transparent_ = transparent; }

    void Linie(Punkt von, Punkt bis) override;
    void Polylinie(const std::vector<Punkt>& punkte) override;
    void Rechteck(const Kasten& kasten) override;
    void Ellipse(const Kasten& kasten) override;
    void Polygon(const std::vector<Punkt>& punkte) override;

    void Text(const Kasten& kasten, const std::string& text, TextAusrichtung ausrichtung,
              bool senkrechtMittig) override;
    // Zeichenbreite × Anzahl der Zeichen (UTF-8-Folgen zählen einmal).
    int TextBreite(const std::string& text) override;
    // Schrifthöhe + Zeilenzuschlag.
    int Zeilenhoehe() override { return schrift_.Hoehe + Zeilenzuschlag; }

    void Beschneide(const Kasten& kasten) override { beschneidung_ = kasten; }
    void HebeBeschneidungAuf() override { beschneidung_.reset(); }
    void SetzeUrsprung(Punkt ursprung) override { ursprung_ = ursprung; }
    void Invertiere(const Kasten& kasten) override;
    void SetzeInvertierend(bool invertierend) override { invertierend_ = invertierend; }

    // Befehle einer Art in Reihenfolge.
    std::vector<Zeichenbefehl> Nur(Grundelement element) const;

    std::vector<Zeichenbefehl> Befehle;
    int Zeichenbreite = 7;
    int Zeilenzuschlag = 2;

private:
    Zeichenbefehl Neu(Grundelement element) const;

    Stift stift_;
    Pinsel pinsel_;
    Schrift schrift_;
    Farbe textfarbe_ = Schwarz;
    bool transparent_ = false;
    bool invertierend_ = false;
    Punkt ursprung_;
    std::optional<Kasten> beschneidung_;
};
