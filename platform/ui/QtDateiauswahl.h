#pragma once
// Dateiauswahl auf Qts eigenem QFileDialog (kein Dialog des Systems, damit Tests
// ihn bedienen können).

#include "platform/Dateiauswahl.h"

#include <QPointer>
#include <QStringList>
#include <functional>

class QFileDialog;
class QWidget;

class QtDateiauswahl : public Dateiauswahl {
public:
    explicit QtDateiauswahl(QWidget* eltern = nullptr);

    bool Waehle(Dateirichtung richtung, const std::string& titel, const Dateityp& erster,
                const std::vector<Dateityp>& weitere, std::string& name) override;

    // Filtertexte für QFileDialog: angezeigt wird die Beschreibung; "*.*" gilt
    // wie unter dem alten System für alle Dateien, auch ohne Punkt im Namen.
    static QStringList Filter(const std::vector<Dateityp>& typen);

    // Für Tests: wird mit dem fertig eingerichteten Dialog aufgerufen, bevor er läuft.
    std::function<void(QFileDialog&)> VorDemZeigen;

private:
    QPointer<QWidget> eltern_;
};
