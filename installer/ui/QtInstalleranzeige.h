#pragma once
// Die Anzeige des Installers auf Qt: Töne, Fortschrittsfenster, Wartezeiger,
// Nachrichten.

#include "installer/Anzeige.h"
#include "platform/ui/QtWartecursor.h"

#include <QPointer>

class Fortschrittsfenster;

class QtInstalleranzeige : public Installeranzeige {
public:
    explicit QtInstalleranzeige(Fortschrittsfenster* fenster = nullptr) : fenster_(fenster) {}

    void SetzeFenster(Fortschrittsfenster* fenster) { fenster_ = fenster; }

    void Stoppton() override;
    void Piep() override;
    void ZeigeFortschrittsfenster(bool sichtbar) override;
    void AktiviereFortschrittsfenster() override;
    void SetzeBeschreibung(const std::string& text) override;
    void SetzeZeilen(const std::string& kopierzeile, const std::string& zielzeile) override;
    void Fortschritt(std::uint16_t prozent) override;
    void ZeigeWartezeiger() override;
    void StelleZeigerWiederHer() override;
    void VerarbeiteNachrichten() override;
    void Warte(int millisekunden) override;

private:
    QPointer<Fortschrittsfenster> fenster_;
    QtWartecursor wartezeiger_;
};
