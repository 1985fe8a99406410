#pragma once
// Der Dialog "Optionen": die sechs Optionen der Einstellungen. OK übernimmt
// sie in den Satz; in die Datei kommen sie erst am Ende des Programms.

#include "platform/ui/Vorlagendialog.h"

struct Einstellungen;
class QCheckBox;
class QRadioButton;

class OptionenDialog : public Vorlagendialog {
    Q_OBJECT
public:
    explicit OptionenDialog(Einstellungen& einstellungen, QWidget* eltern = nullptr);

public slots:
    void accept() override;

private:
    Einstellungen& einst_;
    QCheckBox* vollbild_ = nullptr;
    QCheckBox* statuszeile_ = nullptr;
    QCheckBox* schwarzWeiss_ = nullptr;
    QCheckBox* zeigeDatum_ = nullptr;
    QLineEdit* dezimalstellen_ = nullptr;
    QRadioButton* euler_ = nullptr;
    QRadioButton* rungeKutta_ = nullptr;
};
