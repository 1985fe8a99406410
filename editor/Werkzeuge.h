#pragma once
// Die sieben Werkzeuge des Editors als kleine Objekte auf Modellpunkten: Druck,
// Zug, Loslassen, Doppelklick, Abbruch. Sie ändern das Modell nur über die
// Modellbearbeitung; die Zeichenfläche übersetzt nur Ereignisse und zeichnet neu.

#include "editor/Modellbearbeitung.h"
#include "editor/Objektdialoge.h"
#include "editor/Ziehbild.h"

#include <memory>
#include <string>

// Ein Mausereignis: Punkt im Client-Bereich und derselbe Punkt im Modell.
struct Mauspunkt {
    Punkt Client;
    Punkt Modell;
    // Rollversatz: Modell − Client.
    Punkt Versatz() const { return {Modell.X - Client.X, Modell.Y - Client.Y}; }
};

// Was alle Werkzeuge teilen: das Modell, die Meldungen, die Dialoge und der
// vorbereitete Name neuer Objekte.
struct Werkzeugumgebung {
    Modellbearbeitung& Bearbeitung;
    Meldung& Box;
    Objektdialoge& Dialoge;
    // Bei jedem Druck "namenslos_%d" mit dem Zähler.
    std::string Namenspuffer;
    int NamensZaehler = 1;
};

class Werkzeug {
public:
    explicit Werkzeug(Werkzeugumgebung& umgebung) : u_(umgebung) {}
    virtual ~Werkzeug() = default;

    // Linke Taste gedrückt; beginnt vielleicht einen Zug.
    virtual void Druecke(const Mauspunkt& p) = 0;
    // Während eines Zugs; imFenster: der Punkt liegt im Client-Bereich. Von
    // sich aus folgt das Ende des Gummibands dem Zeiger.
    virtual void Bewege(const Mauspunkt& p, bool imFenster);
    // Linke Taste los am Ende eines Zugs.
    void Loslasse(const Mauspunkt& p);
    virtual void Doppelklick(const Mauspunkt&) {}
    // Zug abbrechen; das Modell bleibt, wie es ist.
    void Abbrechen();

    bool Zieht() const { return bild_.Form != Ziehform::Keine; }
    const Ziehbild& Bild() const { return bild_; }

protected:
    // Ende des Zugs; start ist noch in der Liste (oder nullptr beim Fluss aus dem
    // Leeren). Werkzeuge ohne Zug brauchen es nicht.
    virtual void Beende(const Mauspunkt& p, const Ziehbild& bild, SimuObjekt* start);
    void BeginneZug(Ziehform form, Kasten rechteck, SimuObjekt* start);

    Werkzeugumgebung& u_;
    Ziehbild bild_;
    SimuObjekt* start_ = nullptr;
};

// Werkzeug n der Leiste (0 Pfeil, 1 Zustand, 2 Ventil, 3 Wert, 4 Verbindung,
// 5 Löschen, 6 Hand).
std::unique_ptr<Werkzeug> ErzeugeWerkzeug(int nummer, Werkzeugumgebung& umgebung);
