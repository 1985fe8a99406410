#include "platform/AufzeichnendeZeichenflaeche.h"

Zeichenbefehl AufzeichnendeZeichenflaeche::Neu(Grundelement element) const {
    Zeichenbefehl b;
    b.Element = element;
    b.Stift_ = stift_;
    b.Pinsel_ = pinsel_;
    b.Schrift_ = schrift_;
    b.Textfarbe = textfarbe_;
    b.Transparent = transparent_;
    b.Invertierend = invertierend_;
    b.Ursprung = ursprung_;
    b.Beschneidung = beschneidung_;
    return b;
}

void AufzeichnendeZeichenflaeche::Linie(Punkt von, Punkt bis) {
    Zeichenbefehl b = Neu(Grundelement::Linie);
    b.Punkte = {von, bis};
    Befehle.push_back(std::move(b));
}

void AufzeichnendeZeichenflaeche::Polylinie(const std::vector<Punkt>& punkte) {
    Zeichenbefehl b = Neu(Grundelement::Polylinie);
    b.Punkte = punkte;
    Befehle.push_back(std::move(b));
}

void AufzeichnendeZeichenflaeche::Rechteck(const Kasten& kasten) {
    Zeichenbefehl b = Neu(Grundelement::Rechteck);
    b.Kasten_ = kasten;
    Befehle.push_back(std::move(b));
}

void AufzeichnendeZeichenflaeche::Ellipse(const Kasten& kasten) {
    Zeichenbefehl b = Neu(Grundelement::Ellipse);
    b.Kasten_ = kasten;
    Befehle.push_back(std::move(b));
}

void AufzeichnendeZeichenflaeche::Polygon(const std::vector<Punkt>& punkte) {
    Zeichenbefehl b = Neu(Grundelement::Polygon);
    b.Punkte = punkte;
    Befehle.push_back(std::move(b));
}

void AufzeichnendeZeichenflaeche::Text(const Kasten& kasten, const std::string& text,
                                       TextAusrichtung ausrichtung, bool senkrechtMittig) {
    Zeichenbefehl b = Neu(Grundelement::Text);
    b.Kasten_ = kasten;
    b.Text = text;
    b.Ausrichtung = ausrichtung;
    b.SenkrechtMittig = senkrechtMittig;
    Befehle.push_back(std::move(b));
}

int AufzeichnendeZeichenflaeche::TextBreite(const std::string& text) {
    int zeichen = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++zeichen; // Folgebytes zählen nicht
    return zeichen * Zeichenbreite;
}

void AufzeichnendeZeichenflaeche::Invertiere(const Kasten& kasten) {
    Zeichenbefehl b = Neu(Grundelement::Invertiere);
    b.Kasten_ = kasten;
    Befehle.push_back(std::move(b));
}

std::vector<Zeichenbefehl> AufzeichnendeZeichenflaeche::Nur(Grundelement element) const {
    std::vector<Zeichenbefehl> aus;
    for (const auto& b : Befehle)
        if (b.Element == element) aus.push_back(b);
    return aus;
}
