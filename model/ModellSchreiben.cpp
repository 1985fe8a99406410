// Schreiben der Modelldatei. Jeder gespeicherte Verweis bekommt die Position
// seines Objekts in der Liste, die gerade geschrieben wird (-1, wenn es dort
// fehlt). Bytes ohne Bedeutung sind Nullen.

#include "model/DateiAtomar.h"
#include "model/Datenstrom.h"
#include "model/Modelldatei.h"
#include "model/Objekte.h"
#include "model/Typnummern.h"
#include "model/Verweisliste.h"
#include "model/Zeigerverzeichnis.h"

#include <typeinfo>

namespace {

class Schreiber {
public:
    Schreiber(Schreibstrom& s, const ObjektListe& liste)
        : S(s), Positionen(static_cast<std::size_t>(liste.Anzahl())) {
        // Bei gleichen Zeigern gilt die erste Position.
        for (int i = liste.Anzahl(); i-- > 0;) Positionen.Setze(liste.An(i), i);
    }

    std::int16_t Position(const SimuObjekt* o) const {
        return static_cast<std::int16_t>(Positionen.Position(o));
    }

    // Einträge: 4 Bytes Nullen, dann die Position; hinter der Anzahl nur Nullen.
    template <std::size_t N>
    void Verweise(const std::array<Verweis, N>& liste, std::int16_t anzahl) {
        const int n = GueltigeAnzahl(anzahl, N);
        for (int i = 0; i < static_cast<int>(N); ++i) {
            S.SchreibeNullen(4);
            S.SchreibeInt16(i < n ? Position(liste[static_cast<std::size_t>(i)].Objekt)
                                  : std::int16_t{0});
        }
    }

    Schreibstrom& S;

private:
    Zeigerverzeichnis Positionen;
};

// Basisdatensatz, 426 Bytes
void SchreibeBasis(Schreiber& w, const SimuObjekt& o) {
    Schreibstrom& s = w.S;
    s.SchreibeInt16(o.Breite);
    s.SchreibeInt16(o.Hoehe);
    s.SchreibeText(o.Name, MaxNamenslaenge + 1);
    s.SchreibeText(o.Gleichung, MaxGleichungslaenge + 1);
    s.SchreibeGanz(o.Rechteck.Links);
    s.SchreibeGanz(o.Rechteck.Oben);
    s.SchreibeGanz(o.Rechteck.Rechts);
    s.SchreibeGanz(o.Rechteck.Unten);
    s.SchreibeByte(o.Definiert ? 1 : 0);
    s.SchreibeGanz(GueltigeAnzahl(o.AnzahlWirkungen, MaxPfeile));
    s.SchreibeGanz(GueltigeAnzahl(o.AnzahlEingaenge, MaxPfeile));
    w.Verweise(o.Wirkungen, o.AnzahlWirkungen);
    w.Verweise(o.Eingaenge, o.AnzahlEingaenge);
}

void SchreibeZustand(Schreiber& w, const ZustandObjekt& z) {
    SchreibeBasis(w, z);
    w.S.SchreibeGanz(GueltigeAnzahl(z.AnzahlZufluesse, MaxFluesse));
    w.S.SchreibeGanz(GueltigeAnzahl(z.AnzahlAbfluesse, MaxFluesse));
    w.Verweise(z.Abfluesse, z.AnzahlAbfluesse);
    w.Verweise(z.Zufluesse, z.AnzahlZufluesse);
}

// Typ 50 mit Punkten vom Typ 158
void SchreibePunktliste(Schreibstrom& s, const PunktListe& liste) {
    if (liste.Punkte.size() > INT16_MAX) {
        s.Fehler(StromPutError); // mehr Punkte, als eine Liste der Datei fassen kann
        return;
    }
    s.SchreibeInt16(TypListe);
    s.SchreibeGanz(static_cast<int>(liste.Punkte.size()));
    s.SchreibeInt16(liste.Limit);
    s.SchreibeInt16(liste.Delta);
    for (const Tabellenpunkt& p : liste.Punkte) {
        s.SchreibeInt16(TypTabellenpunkt);
        s.SchreibeReal(p.X);
        s.SchreibeReal(p.Y);
    }
}

void SchreibeWert(Schreiber& w, const WertObjekt& o) {
    SchreibeBasis(w, o);
    w.S.SchreibeByte(o.Tabellenart);
    w.S.SchreibeReal(o.XMin);
    w.S.SchreibeReal(o.XMax);
    w.S.SchreibeReal(o.YMin);
    w.S.SchreibeReal(o.YMax);
    if (o.Tabellenart == 0) return;
    if (o.Tabelle)
        SchreibePunktliste(w.S, *o.Tabelle);
    else
        w.S.SchreibeInt16(TypKeins);
}

void SchreibeWolke(Schreiber& w, const Wolke& o) {
    SchreibeBasis(w, o);
    w.S.SchreibeInt16(w.Position(o.Fluss));
}

void SchreibeVentil(Schreiber& w, const VentilObjekt& o) {
    SchreibeBasis(w, o);
    w.S.SchreibeInt16(w.Position(o.Quelle));
    w.S.SchreibeInt16(w.Position(o.Senke));
}

void SchreibePfeil(Schreiber& w, const WirkPfeilObjekt& o) {
    SchreibeBasis(w, o);
    w.S.SchreibeInt16(w.Position(o.Quelle));
    w.S.SchreibeInt16(w.Position(o.Ziel));
}

// Typnummer, dann der Datensatz. Eine Klasse ohne Nummer: PutError, nichts geschrieben.
void Put(Schreiber& w, const SimuObjekt& o) {
    const std::type_info& t = typeid(o);
    Schreibstrom& s = w.S;
    if (t == typeid(ZustandObjekt)) {
        s.SchreibeInt16(TypZustand);
        SchreibeZustand(w, static_cast<const ZustandObjekt&>(o));
    } else if (t == typeid(WertObjekt)) {
        s.SchreibeInt16(TypWert);
        SchreibeWert(w, static_cast<const WertObjekt&>(o));
    } else if (t == typeid(Wolke)) {
        s.SchreibeInt16(TypWolke);
        SchreibeWolke(w, static_cast<const Wolke&>(o));
    } else if (t == typeid(VentilObjekt)) {
        s.SchreibeInt16(TypVentil);
        SchreibeVentil(w, static_cast<const VentilObjekt&>(o));
    } else if (t == typeid(WirkPfeilObjekt)) {
        s.SchreibeInt16(TypPfeil);
        SchreibePfeil(w, static_cast<const WirkPfeilObjekt&>(o));
    } else if (t == typeid(KonstObjekt)) {
        s.SchreibeInt16(TypKonst);
        SchreibeBasis(w, o);
    } else if (t == typeid(SimuObjekt)) {
        s.SchreibeInt16(TypSimuObjekt);
        SchreibeBasis(w, o);
    } else {
        s.Fehler(StromPutError);
    }
}

void SchreibeNumerik(Schreibstrom& s, const NumerikParameter& n) {
    if (n.ModellInfo.size() > INT16_MAX) {
        s.Fehler(StromPutError);
        return;
    }
    s.SchreibeInt16(TypNumerik);
    s.SchreibeReal(n.Startzeit);
    s.SchreibeReal(n.Endzeit);
    s.SchreibeReal(n.Dt);
    s.SchreibeReal(n.Speicherintervall);
    s.SchreibeByte(n.Euler ? 1 : 0);
    s.SchreibeGanz(static_cast<int>(n.ModellInfo.size()));
    for (const std::string& zeile : n.ModellInfo) s.SchreibeText(zeile, 256);
}

} // namespace

const char* StromWort(int status) {
    switch (status) {
    case StromZugriffsfehler:
        return "Zugriffsfehler";
    case StromInitError:
        return "InitError";
    case StromReadError:
        return "ReadError";
    case StromSchreibFehler:
        return "SchreibFehler";
    case StromGetError:
        return "GetError";
    case StromPutError:
        return "PutError";
    default:
        return "";
    }
}

void MeldeLesestatus(Meldung& meldung, int status) {
    if (status != StromOk) meldung.Zeige(StromWort(status), "Konstruktion öffnen");
}

void MeldeSchreibstatus(Meldung& meldung, int status) {
    if (status != StromOk) meldung.Zeige(StromWort(status), "Modell speichern");
}

std::vector<std::uint8_t> ModellBytes(const ObjektListe& objekte, const NumerikParameter& numerik,
                                      int& status) {
    Schreibstrom s;
    // Positionen sind int16: eine längere Liste kann die Datei nicht fassen.
    if (objekte.Anzahl() > INT16_MAX) {
        status = StromPutError;
        return {};
    }
    Schreiber w(s, objekte);
    s.SchreibeInt16(TypListe);
    s.SchreibeGanz(objekte.Anzahl());
    s.SchreibeInt16(objekte.Limit);
    s.SchreibeInt16(objekte.Delta);
    for (const auto& o : objekte) Put(w, *o);
    SchreibeNumerik(s, numerik);
    status = s.Status();
    if (status != StromOk) return {};
    return std::move(s.Bytes);
}

std::vector<std::uint8_t> ModellBytes(const ObjektListe& objekte, const NumerikParameter& numerik) {
    int status = StromOk;
    return ModellBytes(objekte, numerik, status);
}

int SchreibeModell(const std::string& dateiname, const ObjektListe& objekte,
                   const NumerikParameter& numerik) {
    Dateibericht bericht;
    return SchreibeModell(dateiname, objekte, numerik, bericht);
}

int SchreibeModell(const std::string& dateiname, const ObjektListe& objekte,
                   const NumerikParameter& numerik, Dateibericht& bericht) {
    bericht = Dateibericht{};
    int status = StromOk;
    const std::vector<std::uint8_t> bytes = ModellBytes(objekte, numerik, status);
    if (status != StromOk) return status;
    return SchreibeDateiAtomar(dateiname, bytes, bericht.Systemfehler);
}
