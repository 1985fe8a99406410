#pragma once
// Die Objektdialoge des Editors als modale Qt-Dialoge. Die Wege zu den
// Tabellenfunktionen (Tabelleneditor, Tabelle laden) hängt SetzeTabellenwege
// ein; ohne sie führen Knöpfe und Doppelklick dorthin ins Leere.

#include "editor/Objektdialoge.h"

#include <QPointer>
#include <QWidget>

class Meldung;
class Modellbearbeitung;
class Uebersetzer;

class QtObjektdialoge : public Objektdialoge {
public:
    QtObjektdialoge(Modellbearbeitung& bearbeitung, Uebersetzer& sprache, Meldung& meldung,
                    QWidget* eltern);

    void SetzeTabellenwege(Tabellenwege* wege) { wege_ = wege; }

    void Namensdialog(SimuObjekt& objekt) override;
    void Zustandsdialog(ZustandObjekt& zustand) override;
    void Wertdialog(SimuObjekt& objekt) override;
    void Tabelleneditor(WertObjekt& wert) override;

private:
    Modellbearbeitung& bearbeitung_;
    Uebersetzer& sprache_;
    Meldung& meldung_;
    QPointer<QWidget> eltern_;
    Tabellenwege* wege_ = nullptr;
};
