#pragma once
// Der Hintergrund des Installers: bedeckt den Bildschirm mit einem blauen
// Verlauf und dem Namen der Anwendung, trägt Fortschrittsfenster und
// Ausgangsbild und führt auf die erste Anzeige des Fortschrittsfensters hin
// die Installation aus.

#include "installer/Laufwerke.h"
#include "installer/Skript.h"
#include "installer/Xdg.h"
#include "installer/Zustand.h"
#include "installer/ui/QtInstalleranzeige.h"
#include "platform/Meldung.h"

#include <QFont>
#include <QWidget>
#include <functional>
#include <memory>

class Ausgangsfenster;
class Fortschrittsfenster;
class Optionsdialog;

struct Installerkontext {
    Installationszustand& Zustand;
    Installationsskript& Skript;
    Laufwerke& Platten;
    XdgOrte Orte;
    int Zeilenabstand = 16;
    // Ohne eigene Meldung gehören die Boxen dem Hintergrund.
    Meldung* Meldung_ = nullptr;
    // Die Datenbanken des Desktops nach dem Anlegen der Gruppe erneuern.
    bool AktualisiereDesktop = true;
};

class Hintergrund : public QWidget {
    Q_OBJECT
public:
    // breite, hoehe: die Größe des Bildschirms.
    Hintergrund(Installerkontext& kontext, int breite, int hoehe);
    ~Hintergrund() override;

    Fortschrittsfenster* Fortschritt() const { return fortschritt_; }
    Ausgangsfenster* Ausgang() const { return ausgang_; }
    QFont Titelschrift() const;
    bool Fertig() const { return fertig_; }
    int Schlussmeldung() const { return schlussmeldung_; }

    // Wird mit dem Dialog aufgerufen, bevor er modal läuft (für Tests).
    std::function<void(Optionsdialog&)> VorDemDialog;

public slots:
    // Die Installation: Dialog, Kopieren, Gruppe, Schlussmeldung.
    void Installiere();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void Beende();

    Installerkontext& kontext_;
    std::unique_ptr<Meldung> eigeneMeldung_;
    Meldung* meldung_;
    QtInstalleranzeige anzeige_;
    Fortschrittsfenster* fortschritt_;
    Ausgangsfenster* ausgang_;
    QString schriftname_;
    int schrifthoehe_;
    bool fertig_ = false;
    bool laeuft_ = false;
    int schlussmeldung_ = 0;
};
