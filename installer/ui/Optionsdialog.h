#pragma once
// Der Optionsdialog "INSTALLOPTIONS": Zielverzeichnis und Programmgruppe; OK
// führt die drei Prüfungen aus und schließt in jedem Fall.

#include "installer/Optionen.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QRadioButton;

class Optionsdialog : public QDialog {
    Q_OBJECT
public:
    Optionsdialog(Optionspruefung& pruefung, const XdgOrte& orte, QWidget* eltern);

    QLineEdit* Pfadfeld() const { return pfad_; }
    QRadioButton* NeueGruppe() const { return neu_; }
    QRadioButton* BestehendeGruppe() const { return bestehend_; }
    QComboBox* Gruppenliste() const { return liste_; }

private:
    void WaehleNeueGruppe();
    void WaehleBestehendeGruppe();
    void Ok();
    void Abbrechen();
    void reject() override;

    Optionspruefung& pruefung_;
    QLineEdit* pfad_;
    QRadioButton* neu_;
    QRadioButton* bestehend_;
    QComboBox* liste_;
};
