#pragma once
// Der Zustandsdialog "Zustand": Name und Startwert, mit Tastenfeld.

#include "editor/ui/Gleichungsdialog.h"

class Meldung;
class Modellbearbeitung;
class Uebersetzer;
class ZustandObjekt;

class ZustandDialog : public Gleichungsdialog {
    Q_OBJECT
public:
    ZustandDialog(ZustandObjekt& zustand, Modellbearbeitung& bearbeitung, Uebersetzer& sprache,
                  Meldung& meldung, QWidget* eltern = nullptr);

public slots:
    void accept() override;

private:
    ZustandObjekt& zustand_;
    Modellbearbeitung& bearbeitung_;
    Uebersetzer& sprache_;
    Meldung& meldung_;
};
