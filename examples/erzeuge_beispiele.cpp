// Erzeugt die Beispielmodelle über die Modell-Schnittstelle, so wie der Editor sie
// anlegen würde: Zustände in einer Reihe, Flüsse mit Ventil dazwischen, Wolken an
// freien Enden, Hilfsgrößen darüber oder darunter, Wirkungspfeile zu allem, was
// eine Gleichung liest.
//
//   erzeuge_beispiele ORDNER            schreibt die .dyn-Dateien nach ORDNER
//   erzeuge_beispiele --pruefe ORDNER   prüft, dass die Dateien dort Byte für Byte
//                                       dem entsprechen, was das Programm erzeugt

#include "model/Modelldatei.h"
#include "model/Objekte.h"
#include "platform/Zeichensatz.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// Texte stehen hier in UTF-8; das Modell hält Windows-1252.
std::string W(const std::string& utf8) {
    // Names and equations must both pass through this one conversion, or a name such as Räuber in
    // an equation would no longer match the object of that name.
    return Utf8NachWindows1252(utf8);
}

// Collects one model in M. The insert calls hand ownership to M.Objekte and give back plain
// pointers, which serve as ends for Fluss and as sources or targets for Pfeile. So states and
// clouds come first, then the flows between them, then the arrows.
class Bau {
public:
    // For a state, the text in Gleichung is its start value, not its rate of change; change comes
    // in through the flows attached to it.
    ZustandObjekt* Zustand(int x, int y, const std::string& name, const std::string& start) {
        auto* z = M.Objekte.Einfuegen(std::make_unique<ZustandObjekt>(x, y, W(name)));
        z->Gleichung = W(start);
        z->Definiert = true;
        return z;
    }

    // Constants and computed quantities are built alike: "10" is as much an equation as
    // "LN(2)/Halbwertszeit".
    WertObjekt* Hilfsgroesse(int x, int y, const std::string& name, const std::string& gleichung) {
        auto* h = M.Objekte.Einfuegen(std::make_unique<WertObjekt>(x, y, W(name)));
        h->Gleichung = W(gleichung);
        h->Definiert = true;
        return h;
    }

    ::Wolke* Wolke(int x, int y) { return M.Objekte.Einfuegen(std::make_unique<::Wolke>(x, y)); }

    // Wie das Flusswerkzeug: Wolken an den Enden kennen danach ihren Fluss.
    VentilObjekt* Fluss(const std::string& name, const std::string& rate, SimuObjekt* quelle,
                        SimuObjekt* senke) {
        // Both ends must already be in the model, because the flow is built from their pointers.
        auto* f = M.Objekte.Einfuegen(std::make_unique<VentilObjekt>(0, 0, W(name), quelle, senke));
        // The cast yields null for a state, so just the clouds are told about the flow. This has
        // to follow the insertion, since f does not exist before it. The type is written ::Wolke
        // because the method Wolke hides it inside this class.
        for (SimuObjekt* ende : {quelle, senke})
            if (auto* w = dynamic_cast<::Wolke*>(ende)) w->SetzeFluss(f, M.Objekte);
        f->Gleichung = W(rate);
        f->Definiert = true;
        return f;
    }

    // The sources have to match the names read in the equation of ziel. Whoever changes an
    // equation must change its arrow list too.
    void Pfeile(SimuObjekt* ziel, std::initializer_list<SimuObjekt*> quellen) {
        for (SimuObjekt* q : quellen)
            M.Objekte.Einfuegen(std::make_unique<WirkPfeilObjekt>(q, ziel));
    }

    void Numerik(double start, double ende, double dt, double intervall, bool euler,
                 const std::string& info) {
        // This replaces the whole parameter object, so the info text has to be set afterwards or
        // it would be lost.
        M.Numerik = NumerikParameter(start, ende, dt, intervall, euler);
        M.Numerik.ModellInfo = {W(info)};
    }

    Modell M;
};

// Kapital mit Zinseszins: mit Euler und dt = 1 genau 1000 · 1,05^t.
Modell Wachstum() {
    Bau b;
    auto* quelle = b.Wolke(100, 200);
    auto* kapital = b.Zustand(340, 200, "Kapital", "1000");
    // The equation is plain text at this point, so it may name Zinssatz before that object is
    // created. In the first step it gives 1000 · 0,05 = 50, and Kapital goes to 1050.
    auto* zinsen = b.Fluss("Zinsen", "Kapital*Zinssatz", quelle, kapital);
    // Equations use the decimal comma; the semicolon separates function arguments.
    auto* zinssatz = b.Hilfsgroesse(220, 100, "Zinssatz", "0,05");
    b.Pfeile(zinsen, {kapital, zinssatz});
    b.Numerik(0, 50, 1, 1, true,
              "Exponentielles Wachstum: ein Kapital von 1000 wächst mit 5 % Zinsen im Jahr "
              "(Zinseszins).");
    // M is a member of the local b, and a member is not moved implicitly on return; hence the
    // explicit std::move.
    return std::move(b.M);
}

// Zerfall mit der Halbwertszeit 10: 1000 · 2^(−t/10).
Modell Zerfall() {
    Bau b;
    auto* kerne = b.Zustand(160, 200, "Kerne", "1000");
    auto* senke = b.Wolke(420, 200);
    auto* zerfall = b.Fluss("Zerfall", "Kerne*Zerfallskonstante", kerne, senke);
    // LN(2)/10 is about 0,0693 per year, the rate at which half is left after 10 years.
    auto* konstante = b.Hilfsgroesse(290, 100, "Zerfallskonstante", "LN(2)/Halbwertszeit");
    auto* halbwertszeit = b.Hilfsgroesse(160, 60, "Halbwertszeit", "10");
    b.Pfeile(konstante, {halbwertszeit});
    b.Pfeile(zerfall, {kerne, konstante});
    // The Euler flag is off here: with dt = 0.5 Euler would leave about 494 of 1000 after 10 years
    // instead of 500.
    b.Numerik(0, 50, 0.5, 1, false,
              "Radioaktiver Zerfall: die Zahl der Kerne halbiert sich alle 10 Jahre.");
    return std::move(b.M);
}

// Lotka-Volterra: Beute wächst, Räuber fressen sie und vermehren sich dabei.
Modell RaeuberBeute() {
    Bau b;
    // The balance lies at Sterberate/Verwertung = 0,5/0,005 = 100 prey and Geburtsrate/Fressrate =
    // 0,5/0,025 = 20 predators. Starting with 150 prey is off that point, which sets the
    // oscillation going.
    auto* beute = b.Zustand(320, 160, "Beute", "150");
    auto* raeuber = b.Zustand(320, 380, "Räuber", "20");
    // The cloud is an argument, so it is inserted before the body of Fluss runs and stands ahead
    // of its flow in the model.
    auto* geburtBeute = b.Fluss("Geburten_Beute", "Beute*Geburtsrate", b.Wolke(100, 160), beute);
    auto* gefressen =
        b.Fluss("Gefressene_Beute", "Fressrate*Beute*Räuber", beute, b.Wolke(540, 160));
    auto* geburtRaeuber =
        b.Fluss("Geburten_Räuber", "Verwertung*Beute*Räuber", b.Wolke(100, 380), raeuber);
    auto* tod = b.Fluss("Tod_Räuber", "Räuber*Sterberate", raeuber, b.Wolke(540, 380));
    auto* geburtsrate = b.Hilfsgroesse(120, 60, "Geburtsrate", "0,5");
    auto* fressrate = b.Hilfsgroesse(520, 60, "Fressrate", "0,025");
    auto* verwertung = b.Hilfsgroesse(120, 480, "Verwertung", "0,005");
    auto* sterberate = b.Hilfsgroesse(520, 480, "Sterberate", "0,5");
    b.Pfeile(geburtBeute, {beute, geburtsrate});
    // An arrow is needed for beute although the flow already starts there, because the equation
    // also reads its value.
    b.Pfeile(gefressen, {beute, raeuber, fressrate});
    b.Pfeile(geburtRaeuber, {beute, raeuber, verwertung});
    b.Pfeile(tod, {raeuber, sterberate});
    b.Numerik(0, 100, 0.1, 0.5, false,
              "Räuber und Beute (Lotka-Volterra): die Bestände schwingen gegeneinander um 100 "
              "und 20.");
    return std::move(b.M);
}

// SIR-Epidemie: Anfällige stecken sich an, Infizierte genesen.
Modell Epidemie() {
    Bau b;
    // 9990 + 10 + 0 gives the 10000 people. Both flows run between states, without clouds, so the
    // total stays the same.
    auto* anfaellige = b.Zustand(120, 220, "Anfällige", "9990");
    auto* infizierte = b.Zustand(360, 220, "Infizierte", "10");
    auto* genesene = b.Zustand(600, 220, "Genesene", "0");
    // At the start 0,3 · 9990 · 10 / 10000, about 3 infections a day, stand against 10/10 = 1
    // recovery, so the epidemic grows.
    auto* ansteckung = b.Fluss("Ansteckung", "Kontaktrate*Anfällige*Infizierte/Bevölkerung",
                               anfaellige, infizierte);
    auto* genesung = b.Fluss("Genesung", "Infizierte/Krankheitsdauer", infizierte, genesene);
    auto* kontaktrate = b.Hilfsgroesse(160, 100, "Kontaktrate", "0,3");
    auto* bevoelkerung = b.Hilfsgroesse(360, 340, "Bevölkerung", "Anfällige+Infizierte+Genesene");
    auto* dauer = b.Hilfsgroesse(560, 100, "Krankheitsdauer", "10");
    b.Pfeile(bevoelkerung, {anfaellige, infizierte, genesene});
    b.Pfeile(ansteckung, {kontaktrate, anfaellige, infizierte, bevoelkerung});
    b.Pfeile(genesung, {infizierte, dauer});
    b.Numerik(0, 150, 0.25, 1, false,
              "SIR-Epidemie: 10 Infizierte in 10000 Menschen, Kontaktrate 0,3 und 10 Tage "
              "krank.");
    return std::move(b.M);
}

// Lager mit Nachschub: die Bestellrate richtet sich nach Nachfrage und Lagerlücke,
// Bestelltes kommt nach der Lieferzeit an (ALTERWERT), die Nachfrage folgt einer
// Tabellenfunktion der Zeit. Die Hilfsgrößen stehen über und unter der Kette, damit
// kein Pfeil durch einen Zustand läuft.
Modell Lagerhaltung() {
    Bau b;
    // 60 is the order rate of 20 times the delivery time of 3. With the stock at its target of 100
    // the chain starts in balance, and the later swing comes from demand alone.
    auto* unterwegs = b.Zustand(300, 220, "Unterwegs", "60");
    auto* lager = b.Zustand(520, 220, "Lager", "100");
    auto* bestellung = b.Fluss("Bestellung", "Bestellrate", b.Wolke(80, 220), unterwegs);
    auto* lieferung =
        b.Fluss("Lieferung", "ALTERWERT(Bestellrate;Lieferzeit;20)", unterwegs, lager);
    // MIN limits sales to what is in stock: with a demand of 30 and a stock of 10 the rate is 10.
    auto* verkauf = b.Fluss("Verkauf", "MIN(Nachfrage;Lager)", lager, b.Wolke(740, 220));
    auto* nachfrage = b.Hilfsgroesse(630, 60, "Nachfrage", "Tabelle(Zeit)");
    // A value other than 0 marks the object as a table function; the limits below enclose the
    // points, whose y values run from 20 to 30.
    nachfrage->Tabellenart = 1;
    nachfrage->XMin = 0;
    nachfrage->XMax = 50;
    nachfrage->YMin = 0;
    nachfrage->YMax = 40;
    nachfrage->Tabelle = std::make_unique<PunktListe>();
    const double y[11] = {20, 20, 20, 30, 30, 30, 30, 25, 25, 25, 25};
    // The points lie 5 apart, from 0 to 50. Index 2 is (10, 20) and index 3 is (15, 30), so demand
    // rises from week 10 and reaches 30 in week 15.
    for (int i = 0; i <= 10; ++i) nachfrage->Tabelle->Anhaengen({i * 5.0, y[i]});
    // With a stock of 80 and a demand of 20 this gives 20 + 20/4 = 25. With a stock of 200 it
    // would be 20 − 25 = −5, and MAX turns that into 0, since orders cannot be negative.
    auto* bestellrate = b.Hilfsgroesse(190, 120, "Bestellrate",
                                       "MAX(0;Nachfrage+(Ziellager-Lager)/Anpassungszeit)");
    auto* ziellager = b.Hilfsgroesse(70, 60, "Ziellager", "100");
    auto* anpassung = b.Hilfsgroesse(300, 60, "Anpassungszeit", "4");
    auto* lieferzeit = b.Hilfsgroesse(410, 340, "Lieferzeit", "3");
    b.Pfeile(bestellrate, {nachfrage, ziellager, lager, anpassung});
    b.Pfeile(bestellung, {bestellrate});
    b.Pfeile(lieferung, {bestellrate, lieferzeit});
    b.Pfeile(verkauf, {nachfrage, lager});
    b.Numerik(0, 50, 0.25, 1, true,
              "Lagerhaltung: Nachschub kommt 3 Wochen nach der Bestellung, die Nachfrage steigt "
              "ab Woche 10.");
    return std::move(b.M);
}

// Pairs a file name with the function that builds its model; the function runs when main reaches
// the entry.
struct Beispiel {
    const char* Datei;
    Modell (*Baue)();
};

// A new example needs an entry here to be written and checked.
const Beispiel Beispiele[] = {
    {"exponentielles_wachstum.dyn", Wachstum}, {"radioaktiver_zerfall.dyn", Zerfall},
    {"raeuber_beute.dyn", RaeuberBeute},       {"sir_epidemie.dyn", Epidemie},
    {"lagerhaltung.dyn", Lagerhaltung},
};

// Binary mode keeps line-end bytes unchanged, which the byte comparison needs. A file that cannot
// be opened yields an empty vector, not an error.
std::vector<std::uint8_t> LiesDatei(const std::string& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

} // namespace

// Exit codes: 0 when every file was written or matches, 1 when at least one failed, 2 for a wrong
// call.
int main(int argc, char** argv) {
    const bool pruefen = argc == 3 && std::string(argv[1]) == "--pruefe";
    if (!(argc == 2 || pruefen)) {
        std::fprintf(stderr, "Aufruf: erzeuge_beispiele [--pruefe] ORDNER\n");
        return 2;
    }
    // The folder is the last argument in both modes.
    const std::string ordner = argv[argc - 1];
    // Failures are counted and the loop goes on, so one run reports every affected file.
    int fehler = 0;
    for (const Beispiel& b : Beispiele) {
        const Modell m = b.Baue();
        const std::string pfad = ordner + "/" + b.Datei;
        if (pruefen) {
            // The comparison happens in memory; checking writes nothing to the folder.
            if (LiesDatei(pfad) != ModellBytes(m.Objekte, m.Numerik)) {
                std::fprintf(stderr, "%s weicht vom Erzeugten ab\n", pfad.c_str());
                ++fehler;
            }
        } else if (const int status = SchreibeModell(pfad, m.Objekte, m.Numerik); status != 0) {
            std::fprintf(stderr, "%s: %s\n", pfad.c_str(), StromWort(status));
            ++fehler;
        }
    }
    return fehler == 0 ? 0 : 1;
}
