#pragma once
// Der Dialog "Tabelleneditor": Bereichsfelder, Grafik, die Listen der x- und
// y-Werte, Name der Hilfsgröße; OK schreibt die gezeichnete Tabelle zurück.

#include "editor/Tabellenentwurf.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class TabellenGrafik;

class Tabelleneditor : public QDialog {
    Q_OBJECT
public:
    // Bei zwei oder mehr Eingängen "Fataler Fehler!" (der Eingang bleibt unbenannt).
    Tabelleneditor(WertObjekt& wert, const ObjektListe& objekte, Uebersetzer& sprache,
                   Meldung& meldung, QWidget* eltern = nullptr);

    QWidget* Element(int id) const;
    TabellenGrafik* Grafik() const { return grafik_; }
    const Tabellenentwurf& Entwurf() const { return entwurf_; }

    void accept() override;

private:
    void Bereich(Bereichsfeld feld, const QString& text);
    void FuelleX();
    void FuelleY();

    WertObjekt& wert_;
    const ObjektListe& objekte_;
    Meldung& meldung_;
    Tabellenentwurf entwurf_;
    TabellenGrafik* grafik_ = nullptr;
    QListWidget* xListe_ = nullptr;
    QListWidget* yListe_ = nullptr;
    QLineEdit* name_ = nullptr;
};
