#pragma once
// Der Dialog "Zeitdiagramm": bis zu vier Größen, Farbe, Linienbreite, gleiche oder
// getrennte Skalen, automatische oder eingegebene Grenzen. OK schreibt die Wahl in
// Ausgabewahl und die Kurven (und Grenzen) in die Objekte.

#include "output/ui/Variablenwahl.h"

#include <array>

struct Ausgabewahl;
class Meldung;
class QCheckBox;
class QLineEdit;
class QRadioButton;

class AusgabeDialog : public Variablenwahl {
    Q_OBJECT
public:
    // Neu geöffnet: automatisch und gleich, "Farbe" ohne SchwarzWeiss, dünne Linien.
    AusgabeDialog(ObjektListe& objekte, Ausgabewahl& wahl, bool schwarzWeiss, Meldung& meldung,
                  QWidget* eltern = nullptr);

public slots:
    void accept() override;

private:
    // Die Zeile der Grenzen zu einer neuen oder entfernten Größe, nur bei "ungleich"
    // mit "manuell".
    void Hinzugefuegt(int position) override;
    void Entfernt(int anzahl) override;
    void SetzeZeile(int zeile, bool an);
    void Zeilen(int bis, bool an); // Zeilen 0 bis bis − 1
    void NurErsteZeile();
    void Automatisch();
    void Manuell();
    void Gleich();
    void Ungleich();
    bool LiesGrenzen(std::array<double, 4>& unten, std::array<double, 4>& oben);

    Ausgabewahl& wahl_;
    Meldung& meldung_;
    QCheckBox* farbe_ = nullptr;
    QCheckBox* linienbreite_ = nullptr;
    QRadioButton* gleich_ = nullptr;
    QRadioButton* automatisch_ = nullptr;
    std::array<QLineEdit*, 4> min_{};
    std::array<QLineEdit*, 4> max_{};
    bool istGleich_ = true;
    bool istAutomatisch_ = true;
};
