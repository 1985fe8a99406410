#pragma once
// Der Dialog "Phasendiagramm": zwei Größen, erst die waagrechte, dann die senkrechte.
// OK setzt ihre Phasenrolle und merkt sie in Ausgabewahl (PhasenX, PhasenY).

#include "output/ui/Variablenwahl.h"

struct Ausgabewahl;
class Meldung;

class PhasenDialog : public Variablenwahl {
    Q_OBJECT
public:
    PhasenDialog(ObjektListe& objekte, Ausgabewahl& wahl, Meldung& meldung,
                 QWidget* eltern = nullptr);

public slots:
    void accept() override;

private:
    Ausgabewahl& wahl_;
    Meldung& meldung_;
};
