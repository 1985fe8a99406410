#pragma once
// Der Drucker des Rahmens auf QPrinter: Wahl und Einrichtung des Druckers, Druck-
// und Abbruchdialog, Seitenschleife und die Fehlerbox. Ohne installierten Drucker
// (oder wenn man ihn wählt) geht der Druck in eine PDF-Datei.

#include "app/Druckfehler.h"
#include "platform/Ausdruck.h"

#include <QPageLayout>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class Abbruchdialog;
class Dateiauswahl;
class Druckdialog;
class Druckereinrichtung;
class Meldung;
class Seiteneinrichtung;
class QPrinter;
class QWidget;

// Ein Eintrag der Druckerliste.
struct Druckerwahl {
    QString Name;      // Gerätename
    QString Anschluss; // Warteschlange; bei der PDF-Datei "DATEI:"
    bool Pdf = false;
    bool operator==(const Druckerwahl&) const = default;
};

class QtDrucker : public Drucker {
public:
    // rahmen: Eltern der Dialoge; auswahl: fragt nach dem Namen einer PDF-Datei.
    QtDrucker(QWidget* rahmen, Meldung& meldung, Dateiauswahl& auswahl);
    ~QtDrucker() override;

    bool Drucke(Ausdruck& ausdruck) override;
    // Befehl 109: der Dialog "Druckereinrichtung".
    void Einrichten();

    // Die angebotenen Drucker: die installierten, zuletzt die PDF-Datei.
    static std::vector<Druckerwahl> Druckerliste();
    // Der gewählte Drucker; am Anfang der Standarddrucker, ohne ihn die PDF-Datei.
    const Druckerwahl& Gewaehlt();
    // "Name auf Anschluss" des gewählten Druckers.
    QString Beschreibung();
    // Der bedruckbare Bereich in logischen Einheiten von so vielen Mikrometern.
    Druckseite Seite(int einheit);

    // Für Tests: vor dem Zeigen der Dialoge, und jedes Mal, bevor der Auftrag
    // nach dem Abbruchdialog sieht (vor jeder Seite und am Ende).
    std::function<void(Druckdialog&)> VorDemDruckdialog;
    std::function<void(Druckereinrichtung&)> VorDerEinrichtung;
    std::function<void(Seiteneinrichtung&)> VorDerSeiteneinrichtung;
    std::function<void(Abbruchdialog&)> Zwischendurch;

private:
    bool Auftrag(Ausdruck& ausdruck);
    // Seitenmaße messen und dem Ausdruck geben.
    Druckseite Vermesse(Ausdruck& ausdruck, QPrinter& geraet);
    void RichteEin(QPrinter& geraet, const Druckerwahl& wahl,
                   const std::optional<QPageLayout>& format) const;
    bool FrageDatei(const std::string& titel, QString& datei);
    Druckfehler Ursache(const QPrinter& geraet) const;
    // Bricht ab, löscht eine halbe Datei und zeigt die Box.
    void Misslungen(const std::string& titel, Druckfehler ursache);

    QWidget* rahmen_;
    Meldung& meldung_;
    Dateiauswahl& auswahl_;
    std::optional<Druckerwahl> wahl_;
    // Format und Ränder aus der Einrichtung; leer: die des Druckers.
    std::optional<QPageLayout> seitenformat_;
    // Die PDF-Datei des laufenden Auftrags und die Datei, in die er geschrieben wird.
    QString ziel_;
    QString datei_;
};
