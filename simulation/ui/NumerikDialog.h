#pragma once
// Der Dialog "Numerik": Rechenverfahren, Start- und Endzeit, dt, Speicherintervall.

#include <QDialog>

struct NumerikParameter;
class Meldung;
class QLineEdit;
class QRadioButton;

class NumerikDialog : public QDialog {
    Q_OBJECT
public:
    NumerikDialog(NumerikParameter& numerik, Meldung& meldung, QWidget* eltern = nullptr);

    // Steuerelement nach seiner Nummer (1, 2, 100 bis 106), sonst nullptr.
    QWidget* Element(int id) const;

public slots:
    void accept() override;

private:
    NumerikParameter& numerik_;
    Meldung& meldung_;
    QRadioButton* euler_ = nullptr;
    QRadioButton* rungeKutta_ = nullptr;
    QLineEdit* startzeit_ = nullptr;
    QLineEdit* endzeit_ = nullptr;
    QLineEdit* dt_ = nullptr;
    QLineEdit* intervall_ = nullptr;
};
