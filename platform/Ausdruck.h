#pragma once
// Ausdrucke: was ein Fenster dem Drucker übergibt, und der Drucker, wie die
// Fenster ihn sehen. Der Drucker ruft der Reihe nach SetzeDruckparameter,
// Dialoginfo, BeginneDokument und für jede Seite DruckeSeite, solange die Seite
// im Bereich liegt und der Ausdruck sie hat.

#include "platform/Zeichenflaeche.h"

#include <functional>
#include <limits>
#include <string>

// Der bedruckbare Bereich in logischen Einheiten des Ausdrucks; der Ursprung liegt
// in seiner linken oberen Ecke.
struct Druckseite {
    int Breite = 0;
    int Hoehe = 0;
};

struct Druckdialoginfo {
    int Seitenzahl = 0; // 0: unbekannt
    bool DialogZeigen = false;
};

// Seiten von Von bis Bis (ab 1), Kopien; sortiert: erst ein ganzes Exemplar, dann das nächste.
struct Druckbereich {
    int Von = 1;
    int Bis = std::numeric_limits<int>::max();
    int Kopien = 1;
    bool Sortiert = true;
};

class Ausdruck {
public:
    explicit Ausdruck(std::string titel) : titel_(std::move(titel)) {}
    virtual ~Ausdruck() = default;

    // Name des Auftrags im Abbruchdialog und in der Fehlerbox (UTF-8).
    const std::string& Titel() const { return titel_; }
    // Länge einer logischen Einheit in Mikrometern (100: 0,1 mm).
    virtual int Einheit() const { return 100; }

    // f: eine Fläche des Druckers zum Messen (Schriften); auf ihr wird nicht gedruckt.
    virtual void SetzeDruckparameter(Zeichenflaeche& f, Druckseite seite);
    virtual Druckdialoginfo Dialoginfo() const = 0;
    virtual void BeginneDokument(int von, int bis, bool auswahl);
    virtual bool HatSeite(int seite) const = 0;
    // Jede Seite beginnt auf einer frischen Fläche im Anfangszustand.
    virtual void DruckeSeite(Zeichenflaeche& f, int seite) = 0;

protected:
    Druckseite seite_;

private:
    std::string titel_;
};

// Ein Fenster zeichnet sich auf genau eine Seite, ohne Druckdialog.
class Fensterausdruck : public Ausdruck {
public:
    using Zeichner = std::function<void(Zeichenflaeche&, Druckseite)>;
    // einheit in Mikrometern je logischer Einheit.
    Fensterausdruck(std::string titel, int einheit, Zeichner zeichne);

    int Einheit() const override { return einheit_; }
    Druckdialoginfo Dialoginfo() const override { return {0, false}; }
    bool HatSeite(int seite) const override { return seite == 1; }
    void DruckeSeite(Zeichenflaeche& f, int seite) override;

private:
    int einheit_;
    Zeichner zeichne_;
};

class Drucker {
public:
    virtual ~Drucker() = default;
    // Druckt den Ausdruck; einen Fehler meldet der Drucker selbst. false: nichts
    // gedruckt (abgebrochen, misslungen).
    virtual bool Drucke(Ausdruck& ausdruck) = 0;
};

// Die Seitenschleife eines Auftrags. neueSeite(nr) beginnt Seite nr und liefert
// ihre Fläche; nullptr beendet den Auftrag (Abbruch, Fehler). Ergebnis: die Zahl
// der gedruckten Blätter, oder -1, wenn neueSeite den Auftrag beendet hat.
int DruckeSeiten(Ausdruck& ausdruck, const Druckbereich& bereich,
                 const std::function<Zeichenflaeche*(int seite)>& neueSeite);
