// Zufällige Gesten im Editor: alle Werkzeuge auf einem kleinen Raster, Rollen,
// Doppelklick und rechte Taste mit den Dialogen (Namen, Startwerte, Gleichungen),
// Abbruch, neues Modell mitten im Zug. Nach jeder Geste: die Verweise sind
// stimmig, kein Zeiger zeigt aus der Liste (auch nicht die Achsen des
// Phasendiagramms), und Speichern und Laden gibt dasselbe Modell.
//
// Am Ende steht die Zahl der geprüften Gesten auf der Fehlerausgabe.

#include "app/Einstellungen.h"
#include "app/Sitzung.h"
#include "editor/Mausbedienung.h"
#include "editor/Objektdialoglogik.h"
#include "fuzz/Fuzzhilfe.h"
#include "model/Modelldatei.h"
#include "platform/Dateiauswahl.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

unsigned long long gesten = 0;

// Fragen beantwortet sie mit Ja; interne Fehler sind Funde.
class Fuzzmeldung : public Meldung {
public:
    MeldungAntwort Zeige(const std::string& text, const std::string& titel, MeldungSymbol,
                         MeldungKnoepfe knoepfe) override {
        Pruefe(text.find("Interner Fehler") == std::string::npos &&
                   titel.find("Interner Fehler") == std::string::npos,
               "kein interner Fehler");
        return knoepfe == MeldungKnoepfe::Ok ? MeldungAntwort::Ok : MeldungAntwort::Ja;
    }
};

// Die Eingabe als Strom kleiner Zahlen.
class Leser {
public:
    Leser(const std::uint8_t* daten, std::size_t groesse) : d_(daten), n_(groesse) {}
    bool Ende() const { return i_ >= n_; }
    int Zahl(int bis) { return Ende() ? 0 : d_[i_++] % bis; }

private:
    const std::uint8_t* d_;
    std::size_t n_;
    std::size_t i_ = 0;
};

const char* const Namen[] = {"A",   "B",  "Beute", "R\xe4uber", "namenslos_1", "namenslos_3",
                             "x_1", "2x", "",      "a b",       "\xd6l"};
const char* const Texte[] = {"1",
                             "3+",
                             "",
                             "A*2",
                             "B+A",
                             "Beute*R\xe4uber",
                             "Tabelle(Zeit)",
                             "AlterWert(A;2;0)",
                             "{x}",
                             "Wenn(A<B;1;2)",
                             "100",
                             "A+A"};

// Die Dialoge tun, was ein Benutzer mit ihren Feldern täte, über die reine Logik.
class Fuzzdialoge : public Objektdialoge {
public:
    Fuzzdialoge(Leser& l, Sitzung& s, Meldung& m) : l_(l), s_(s), m_(m) {}
    void Namensdialog(SimuObjekt& o) override { NamensdialogOk(o, Name(), s_.Bearbeitung(), m_); }
    void Zustandsdialog(ZustandObjekt& z) override {
        s_.Sprache().LeereModellvariablen();
        ZustandsdialogOk(z, Name(), Text(), s_.Bearbeitung(), s_.Sprache(), m_);
        s_.Sprache().LeereModellvariablen();
    }
    void Wertdialog(SimuObjekt& o) override {
        const auto eingaenge = BindeEingaenge(o, s_.Sprache());
        // Eine Gleichung aus allen Eingängen, oder ein Text aus der Liste.
        std::string text = Text();
        if (l_.Zahl(2) == 0)
            for (const auto& e : eingaenge) text += (text.empty() ? "" : "+") + e;
        const std::string name = l_.Zahl(3) == 0 ? o.Name : Name();
        WertdialogOk(o, name, text, s_.Bearbeitung(), s_.Sprache(), m_);
        s_.Sprache().LeereModellvariablen();
    }
    void Tabelleneditor(WertObjekt&) override {}

private:
    std::string Name() { return Namen[l_.Zahl(static_cast<int>(std::size(Namen)))]; }
    std::string Text() { return Texte[l_.Zahl(static_cast<int>(std::size(Texte)))]; }
    Leser& l_;
    Sitzung& s_;
    Meldung& m_;
};

void PruefeModell(Sitzung& s, const Einstellungen& e) {
    const ObjektListe& objekte = s.Aktuell().Objekte;
    Pruefe(objekte.VerweiseStimmig(), "Verweise stimmig nach jeder Geste");
    for (const SimuObjekt* achse : {e.Ausgabe.PhasenX, e.Ausgabe.PhasenY})
        Pruefe(achse == nullptr || objekte.IndexVon(achse) >= 0, "Achsen zeigen in die Liste");
    int status = StromOk;
    const auto bytes = ModellBytes(objekte, s.Aktuell().Numerik, status);
    Pruefe(status == StromOk, "das Modell lässt sich speichern");
    Modell wieder;
    Pruefe(LiesModellAusBytes(bytes, wieder) == StromOk, "das Gespeicherte lässt sich laden");
    Pruefe(ModellBytes(wieder.Objekte, wieder.Numerik) == bytes, "Laden gibt dasselbe Modell");
    Pruefe(wieder.Objekte.Anzahl() == objekte.Anzahl(), "gleich viele Objekte");
}

void Zaehle() {
    std::fprintf(stderr, "Gesten geprüft: %llu\n", gesten);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::atexit(Zaehle);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    Leser l(daten, groesse);
    Fuzzmeldung meldung;
    AufzeichnendeDateiauswahl auswahl;
    Einstellungen einst;
    Sitzung sitzung(einst, meldung, auswahl);
    Fuzzdialoge dialoge(l, sitzung, meldung);
    Mausbedienung maus(einst.Editor, sitzung.Bearbeitung(), sitzung.Datei(), meldung, dialoge);
    Punkt versatz{0, 0};
    // Ein kleines Raster, damit Gesten oft etwas treffen.
    const auto punkt = [&] {
        const Punkt client{l.Zahl(14) * 23, l.Zahl(14) * 23};
        return Mauspunkt{client, {client.X + versatz.X, client.Y + versatz.Y}};
    };
    for (int schritt = 0; schritt < 400 && !l.Ende(); ++schritt) {
        switch (l.Zahl(12)) {
        case 0:
            einst.Editor.Werkzeug = static_cast<std::int16_t>(l.Zahl(7));
            break;
        case 1:
            maus.LinksDruck(punkt());
            break;
        case 2:
            maus.Bewegung(punkt(), l.Zahl(4) != 0);
            break;
        case 3:
            maus.LinksLos(punkt());
            break;
        case 4:
            maus.RechtsDruck(punkt());
            break;
        case 5:
            maus.Doppelklick(punkt());
            break;
        case 6:
            maus.Abbrechen();
            break;
        case 7:
        case 8: { // Klick oder Zug
            maus.LinksDruck(punkt());
            if (l.Zahl(2) == 0) maus.Bewegung(punkt(), true);
            maus.LinksLos(punkt());
            break;
        }
        case 9:
            versatz = {l.Zahl(4) * 15, l.Zahl(4) * 15};
            break;
        case 10: { // Achse des Phasendiagramms auf ein Objekt
            const ObjektListe& o = sitzung.Aktuell().Objekte;
            if (!o.Leer()) einst.Ausgabe.PhasenX = o.An(l.Zahl(o.Anzahl()));
            break;
        }
        case 11:
            if (l.Zahl(8) == 0) sitzung.Neu(); // auch mitten in einem Zug
            break;
        }
        ++gesten;
        PruefeModell(sitzung, einst);
    }
    return 0;
}
