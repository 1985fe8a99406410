#pragma once
// Dateiauswahl auf Qts eigenem QFileDialog (kein Dialog des Systems, damit Tests
// ihn bedienen können).

#include "platform/Dateiauswahl.h"

#include <QPointer>
#include <QStringList>
#include <functional>

class Meldung;
class QFileDialog;
class QWidget;

class QtDateiauswahl : public Dateiauswahl {
public:
    // meldung: für einen zu langen Namen; ohne sie eine Box über dem Dialog.
    explicit QtDateiauswahl(QWidget* eltern = nullptr, Meldung* meldung = nullptr);

    bool Waehle(Dateirichtung richtung, const std::string& titel, const Dateityp& erster,
                const std::vector<Dateityp>& weitere, std::string& name) override;

    // Filtertexte für QFileDialog: angezeigt wird die Beschreibung; "*.*" gilt
    // wie unter dem alten System für alle Dateien, auch ohne Punkt im Namen.
    static QStringList Filter(const std::vector<Dateityp>& typen);

    // Für Tests: wird mit dem fertig eingerichteten Dialog aufgerufen, bevor er läuft.
    std::function<void(QFileDialog&)> VorDemZeigen;

    // Länger darf der Name einer Datei (ohne Verzeichnis) nicht sein, in Bytes
    // der Dateinamen des Systems.
    static constexpr int LaengsterName = 255;
    static constexpr const char* ZuLang =
        "Der Dateiname ist zu lang!\n\rErlaubt sind 255 Byte; ein Umlaut zählt doppelt.";

private:
    QPointer<QWidget> eltern_;
    Meldung* meldung_;
};
