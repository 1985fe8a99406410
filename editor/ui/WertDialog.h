#pragma once
// Der Wertdialog "Objektdialog" für Hilfsgrößen und Flüsse: Name, Gleichung,
// Eingänge, Funktionen, Tastenfeld und (bei einer Hilfsgröße mit höchstens einem
// Eingang) die Wege zu den Tabellenfunktionen.

#include "editor/ui/Gleichungsdialog.h"

#include <string>
#include <vector>

class Meldung;
class Modellbearbeitung;
class SimuObjekt;
class Uebersetzer;

class WertDialog : public Gleichungsdialog {
    Q_OBJECT
public:
    // Ausgänge von exec(): neben Accepted und Rejected die beiden Tabellenknöpfe
    // (der Dialog schließt dann, ohne etwas anzunehmen).
    enum Ausgang { Tabelleneditor = 2, TabelleLaden = 3 };

    WertDialog(SimuObjekt& objekt, Modellbearbeitung& bearbeitung, Uebersetzer& sprache,
               Meldung& meldung, QWidget* eltern = nullptr);

    // Gebundene Namen gelten nur, solange der Dialog offen ist.
    void done(int ausgang) override;

public slots:
    void accept() override;

private:
    void Tabellenknopf(Ausgang ausgang);

    SimuObjekt& objekt_;
    Modellbearbeitung& bearbeitung_;
    Uebersetzer& sprache_;
    Meldung& meldung_;
    std::vector<std::string> eingaenge_;
};
