#pragma once
// Zeichenfläche auf einem QPainter (Fenster, Bild, Drucker).

#include "platform/Zeichenflaeche.h"

#include <QFont>
#include <QPainter>

class QtZeichenflaeche : public Zeichenflaeche {
public:
    explicit QtZeichenflaeche(QPainter& maler);

    void SetzeStift(const Stift& stift) override;
    Stift AktuellerStift() const override { return stift_; }
    void SetzePinsel(const Pinsel& pinsel) override;
    void SetzeSchrift(const Schrift& schrift) override;
    void SetzeTextfarbe(Farbe farbe) override;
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
    void SetzeUrsprung(Punkt ursprung) override;
    void Invertiere(const Kasten& kasten) override;

    // Qt-Schrift zu einer Schriftangabe (Höhe in Pixeln).
    static QFont NachQFont(const Schrift& schrift);

private:
    QPainter& maler_;
    Stift stift_;
    Pinsel pinsel_;
    Farbe textfarbe_ = Schwarz;
    Punkt ursprung_;
};
