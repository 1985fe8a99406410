#pragma once
// Zeichenfläche auf einem QPainter (Fenster, Bild, Drucker).
// Übernimmt die Regeln der Schnittstelle: Kästen ohne rechten/unteren Rand,
// Linien ohne Endpunkt (Stiftbreite 1), deckender weißer Texthintergrund bis
// zum Umschalten, Textfarbe getrennt vom Stift, Umkehren durch Differenz mit Weiß.

#include "platform/Zeichenflaeche.h"

#include <QFont>
#include <QPainter>

#include <utility>
#include <vector>

class QtZeichenflaeche : public Zeichenflaeche {
public:
    // Setzt Stift, Pinsel, Schrift und Hintergrund des Malers auf den Anfangszustand.
    explicit QtZeichenflaeche(QPainter& maler);

    void SetzeStift(const Stift& stift) override;
    Stift AktuellerStift() const override { return stift_; }
    void SetzePinsel(const Pinsel& pinsel) override;
    Pinsel AktuellerPinsel() const override { return pinsel_; }
    void SetzeSchrift(const Schrift& schrift) override;
    Schrift AktuelleSchrift() const override { return schrift_; }
    void SetzeTextfarbe(Farbe farbe) override { textfarbe_ = farbe; }
    Farbe AktuelleTextfarbe() const override { return textfarbe_; }
    void SetzeHintergrundTransparent(bool transparent) override;

    void Linie(Punkt von, Punkt bis) override;
    void Polylinie(const std::vector<Punkt>& punkte) override;
    void Rechteck(const Kasten& kasten) override;
    void Ellipse(const Kasten& kasten) override;
    void Polygon(const std::vector<Punkt>& punkte) override;

    void Text(const Kasten& kasten, const std::string& text, TextAusrichtung ausrichtung,
              bool senkrechtMittig) override;
    int TextBreite(const std::string& text) override;
    int Zeilenhoehe() override;

    void Beschneide(const Kasten& kasten) override;
    void HebeBeschneidungAuf() override;
    void SetzeUrsprung(Punkt ursprung) override;
    void Invertiere(const Kasten& kasten) override;
    void SetzeInvertierend(bool invertierend) override;

    // Qt-Schrift zu einer Schriftangabe (Höhe = Geviert in Pixeln; "Arial" findet
    // fontconfig als Liberation Sans).
    static QFont NachQFont(const Schrift& schrift);

private:
    void StiftUndPinselAnwenden();

    QPainter& maler_;
    Stift stift_;
    Pinsel pinsel_;
    Schrift schrift_;
    Farbe textfarbe_ = Schwarz;
    bool invertierend_ = false;
    bool deckend_ = true;
    std::vector<std::pair<Schrift, QFont>> schriften_;
    Punkt ursprung_;
};
