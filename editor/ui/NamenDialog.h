/*
 * Declares a dialog that works directly on the caller's object and passes the typed name on when
 * accepted.
 */
#pragma once
// Der Namensdialog "Objektname" (rechte Taste auf Zustand, Hilfsgröße, Fluss).

#include "platform/ui/Vorlagendialog.h"

class Meldung;
class Modellbearbeitung;
class QLineEdit;
class SimuObjekt;

class NamenDialog : public Vorlagendialog {
    Q_OBJECT
public:
    NamenDialog(SimuObjekt& objekt, Modellbearbeitung& bearbeitung, Meldung& meldung,
                QWidget* eltern = nullptr);

public slots:
    void accept() override;

private:
    // The dialog owns none of these three; they must outlive it.
    SimuObjekt& objekt_;
    Modellbearbeitung& bearbeitung_;
    Meldung& meldung_;
    QLineEdit* name_ = nullptr;
};
