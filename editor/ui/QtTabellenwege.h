#pragma once
// Die Wege der Hilfsgröße zu ihren Tabellen: der Tabelleneditor als modaler
// Dialog, "Tabelle laden" mit der Dateiauswahl. Nach jedem Weg, der das Objekt
// geändert haben kann, ruft er NachAenderung (Geaendert setzen, neu zeichnen).

#include "editor/Objektdialoge.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class Dateiauswahl;
class Meldung;
class ObjektListe;
class Uebersetzer;

class QtTabellenwege : public Tabellenwege {
public:
    QtTabellenwege(ObjektListe& objekte, Uebersetzer& sprache, Meldung& meldung,
                   Dateiauswahl& auswahl, QWidget* eltern);

    void BearbeiteTabelle(WertObjekt& wert) override;
    void LadeTabelle(WertObjekt& wert) override;

    std::function<void()> NachAenderung;

private:
    ObjektListe& objekte_;
    Uebersetzer& sprache_;
    Meldung& meldung_;
    Dateiauswahl& auswahl_;
    QPointer<QWidget> eltern_;
};
