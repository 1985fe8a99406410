#pragma once
// Was der Installer während seiner Arbeit an der Oberfläche tut: Töne, das
// Fortschrittsfenster, der Wartezeiger und das Abarbeiten wartender Nachrichten.

#include <cstdint>
#include <string>

class Installeranzeige {
public:
    virtual ~Installeranzeige() = default;

    virtual void Stoppton() = 0;
    virtual void Piep() = 0;

    virtual void ZeigeFortschrittsfenster(bool sichtbar) = 0;
    // Fortschrittsfenster nach vorn und sofort zeichnen.
    virtual void AktiviereFortschrittsfenster() = 0;
    // Beschreibung der Datei; zugleich Titel des Fortschrittsfensters.
    virtual void SetzeBeschreibung(const std::string& text) = 0;
    // Die zwei Zeilen oben; sichtbar mit der nächsten Fortschrittsmeldung.
    virtual void SetzeZeilen(const std::string& kopierzeile, const std::string& zielzeile) = 0;
    virtual void Fortschritt(std::uint16_t prozent) = 0;

    virtual void ZeigeWartezeiger() = 0;
    virtual void StelleZeigerWiederHer() = 0;

    // Eine wartende Nachricht bearbeiten.
    virtual void VerarbeiteNachrichten() = 0;
    // So lange warten und dabei Nachrichten bearbeiten.
    virtual void Warte(int millisekunden) = 0;
};
