#pragma once
// Das Fenster der Wertetabelle: leer bis zum nächsten Lauf, den es als jüngste
// Tabelle des Rahmens mitschreibt; gerollt in ganzen Zeichen und Zeilen.

#include "output/Wertetabelle.h"
#include "platform/ui/Befehlsziel.h"

#include <QMdiSubWindow>

class Meldung;
class Zeilenansicht;

class TabelleWindow : public QMdiSubWindow, public Tabellenziel, public Befehlsziel {
    Q_OBJECT
public:
    // nachkommastellen: die Vorgabe der Ausgabe, gelesen bei jeder Zeile.
    TabelleWindow(const QString& titel, const std::int16_t& nachkommastellen, Meldung& meldung,
                  QWidget* eltern = nullptr);

    void TabelleLeeren() override;
    void Tabellenkopf(const Laufstand& lauf) override;
    void Tabellenzeile(const Laufstand& lauf) override;
    void TabelleNeuZeichnen() override;

    // Drucken und Kopieren.
    bool Befehl(int id) override;

    // Die Zeilen, wie Kopieren und Drucken sie ausgeben.
    const Zeilenspeicher& Zeilen() const { return tabelle_.Zeilen(); }
    Zeilenansicht* Ansicht() const { return ansicht_; }

private:
    // Während eines Laufs wird nicht gezeichnet; danach einmal.
    void Vormerken();

    Wertetabelle tabelle_;
    Meldung& meldung_;
    Zeilenansicht* ansicht_ = nullptr;
    bool vorgemerkt_ = false;
};
