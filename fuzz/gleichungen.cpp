// Der Uebersetzer gegen beliebige Gleichungstexte. Byte 0 wählt Modellwerte,
// Zeit und Tabelle, der Rest ist der Text (Windows-1252). Was übersetzt, wird
// ausgewertet: mit Auswerten (verdichtete Schritte), wie ein Lauf (Schritte in
// einem Programm, das die Modellwerte aus einem eigenen Feld liest, und
// dasselbe in Maschinencode, auch als Rate von Runge-Kutta) und Knoten für
// Knoten mit Berechne: Wert (bitgenau), Code und Zufallszustand müssen gleich
// sein. Kein Text darf einen internen Fehler auslösen.
//
// Mit KELVORA_SAAT=<ordner> schreibt der Start einige Gleichungen als Saat.

#include "equations/Arithmetik.h"
#include "equations/Gleichungsbaum.h"
#include "equations/Maschinencode.h"
#include "equations/Schrittprogramm.h"
#include "equations/Uebersetzer.h"
#include "fuzz/Fuzzhilfe.h"
#include "model/Reell.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

// The constructor binds the addresses of Werte, Merker and Verlaeufe, so a Welt must stay where it
// is; Setze changes only the contents behind these addresses.
struct Welt {
    ZaehlendeMeldung meldung;
    // Built from meldung, which therefore has to be declared before it.
    Uebersetzer u{meldung};
    double Werte[6] = {};
    bool Merker[6] = {};
    std::vector<double> Verlaeufe[6];
    PunktListe Tabelle;

    Welt() {
        u.LerneFunktionen();
        // The last name is split in two literals because an E directly after \xdf would be read as
        // a further hex digit.
        const char* namen[6] = {"A",
                                "B",
                                "C",
                                "X",
                                "Y",
                                "GR\xd6\xdf"
                                "E"};
        for (int i = 0; i < 6; ++i) u.BindeVariable(namen[i], &Werte[i], &Merker[i], &Verlaeufe[i]);
        // Ohne Verlauf und ohne Merker gebunden.
        static double z = 1.5;
        // Setze does not touch z, so Z_1 keeps 1.5 with every set of values.
        u.BindeVariable("Z_1", &z, nullptr, nullptr);
    }

    // Wertesätze: übliche Werte, Grenzwerte der Reellen, Werte, die es im Lauf
    // nie gibt (NaN, unendlich, negative Null).
    bool Setze(std::uint8_t wahl) {
        // One row per set, in the order of the bound names A, B, C, X, Y and the sixth.
        static const double saetze[4][6] = {
            {2, -3, 0, 0.5, 10, 1e-3},
            {0, 1, -1, 1.7e38, -1.7e38, 2.9387358770557188e-39},
            {1e30, -1e-30, 88.5, -88.5, 7, 3.14},
            {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
             -0.0, 1e300, -5e-324, 2},
        };
        // Bits 0 and 1 choose the set, bits 2 to 4 the length of the history of Y, bit 6 fills the
        // table. Hex 45 means set 1, one history value and a filled table.
        const int satz = wahl & 3;
        std::memcpy(Werte, saetze[satz], sizeof Werte);
        for (auto& v : Verlaeufe) v.clear();
        // Four values, for example, are -2, -0.5, 1 and 2.5. The other histories stay empty.
        for (int k = 0; k < (wahl >> 2 & 7); ++k) Verlaeufe[4].push_back(k * 1.5 - 2);
        Tabelle.Punkte.clear();
        // x = 2 occurs twice, which makes a jump from 8 to 9. Without the bit the table stays
        // empty, and the caller can still pass it on.
        if (wahl & 0x40) Tabelle.Punkte = {{-1, 5}, {0, 0}, {2, 8}, {2, 9}, {1e38, -1e38}};
        // false for the set with NaN, infinity and -0: its inputs are already out of range, so the
        // caller does not demand a result in range.
        return satz != 3;
    }
};

// Zero counts only without a sign. NaN fails because both comparisons are false, infinity fails at
// the upper limit.
bool InBereich(double x) {
    if (x == 0.0) return !std::signbit(x);
    return std::fabs(x) >= KleinsteReelle && std::fabs(x) <= GroessteReelle;
}

void Saat(const std::string& ordner) {
    const char* texte[] = {
        "A+B*C",
        "A-B-C-X/Y^2",
        "-2^2+(1/0)",
        "WENN(A<>B;SIN(A)*2;MAX(B;C))",
        "TABELLE(X)((0;0)(1;5)(2;7))",
        "TABELLE(X)*2",
        "ALTERWERT(Y;2;7)+ALTERWERT(A;DT;NOISE(1))",
        "PULSE(3;5;10)+RAMP(2;ZEIT)+IMPULS((A*2);DT;0)",
        "MOD(A;B)+DIV(C;X)+SWITCH(1;2;C)+CLIP(A;B;C;X)",
        "EXP(LN(0))+SQRT(-1)+TANH(100)+COSH(A)+SINH(B)+TAN(PI/2)+ARCTAN(X)",
        "NOISE(A)-ZUFALL(B)/INT(C)+ABS(Y)*SIGN(X)+SQR(A)+QUADRAT(B)+WURZEL(C)",
        "{Kommentar} gr\xf6\xdf"
        "e + z_1 {x}{y}",
        "3,5+0.25+99999999999999999999999999999999999999999",
        "A+B+C+X+Y+A+B+C+X+Y+1",
        "WENN(A => B;1;0)",
        "ALTERWERT(ZEIT;5;0)",
        "XTBF(X)((0;0)(0;1))",
        "A + DT * (B + C + 0 - X - Y)",
        "B + 0 - C",
        "1 - A*B*C/X",
        "2/(A*3 + 0)*1 - B",
        "(0,05+0,01*SIN(ZEIT*0,1+0,03))*1/A",
        "A*(1+0,1*COS(ZEIT*0,05+B))",
    };
    int i = 0;
    for (const char* t : texte) {
        // Hex 10 gives set 0, four history values and the rate factor 1e-30; hex 45 gives set 1
        // with a filled table. Neither has bit 7, so the seeds translate without a table.
        for (std::uint8_t wahl : {std::uint8_t{0x10}, std::uint8_t{0x45}}) {
            const std::string pfad = ordner + "/saat" + std::to_string(i++) + ".txt";
            if (std::FILE* f = std::fopen(pfad.c_str(), "wb")) {
                // Same layout as the fuzz input: the choice byte, then the text without a closing
                // zero.
                std::fputc(wahl, f);
                std::fputs(t, f);
                std::fclose(f);
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* ordner = std::getenv("KELVORA_SAAT")) Saat(ordner);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    // Kept across all inputs, so Setze must renew the values before each translation, and the
    // message counter must stay at 0 for the whole process.
    static Welt welt;
    Uebersetzer& u = welt.u;
    if (groesse == 0) return 0;
    const std::uint8_t wahl = daten[0];
    const bool ueblich = welt.Setze(wahl);
    const std::string text(reinterpret_cast<const char*>(daten + 1), groesse - 1);

    auto baum = u.Uebersetze(text, (wahl & 0x80) ? &welt.Tabelle : nullptr);
    // The text may contain zero bytes, and the position may not lie behind the first one: for A,
    // +, zero, B the limit is 2. Without a zero byte find gives npos, and min falls back to the
    // full size.
    const std::size_t laenge = std::min(text.find('\0'), text.size());
    Pruefe(u.SymbolPosition >= 0, "Position nicht negativ");
    Pruefe(static_cast<std::size_t>(u.SymbolPosition) <= laenge, "Position im Text");
    Pruefe(!UebersetzerMeldung(u.FehlerNummer).empty(), "Meldung zum Code");
    const int nummer = static_cast<int>(u.FehlerNummer);
    if (!baum) {
        Pruefe(u.Fehler && nummer >= 1 && nummer <= 14, "Fehlercode 1 bis 14");
        Pruefe(welt.meldung.Anzahl == 0, "kein interner Fehler");
        return 0;
    }
    Pruefe(!u.Fehler && nummer == 0, "ohne Fehler übersetzt");

    // g refers into the tree and is needed in each round below, so the tree is released only after
    // the loop.
    const Gleichungsbaum& g = AlsGleichung(*baum);
    // Wie im Lauf: die Blätter der Modellwerte lesen ein eigenes Feld.
    double feld[6] = {};
    // Compares addresses, not values: a leaf that reads Werte[i] is sent to feld[i], while Z_1 and
    // other addresses stay as they are.
    const auto umlenken = [&feld](const double* wert) -> const double* {
        for (int i = 0; i < 6; ++i)
            if (wert == &welt.Werte[i]) return &feld[i];
        return wert;
    };
    // Each program takes in the tree, is closed, and only then computes. It gets the address of
    // its target, so the targets must live as long as the loop.
    Schrittprogramm lauf(umlenken);
    double ziel = 0.0;
    lauf.Nimm(*baum, &ziel);
    lauf.Schliesse();
    Schrittprogramm maschine(umlenken);
    double maschinenziel = 0.0;
    maschine.Nimm(*baum, &maschinenziel);
    maschine.Schliesse(true);
    // Where the platform has no machine code, both sides must be false; the comparisons below run
    // all the same.
    Pruefe(maschine.MitMaschinencode() == Maschinencode::Verfuegbar(), "Maschinencode erzeugt");
    // Raten: Ziel + versatz; [0] bleibt, [1] bekommt die Rate.
    double raten[2][2] = {};
    Schrittprogramm ratenSchritte(umlenken);
    ratenSchritte.Nimm(*baum, &raten[0][0]);
    ratenSchritte.Schliesse(false, Ablage::Rate);
    Schrittprogramm ratenMaschine(umlenken);
    ratenMaschine.Nimm(*baum, &raten[1][0]);
    ratenMaschine.Schliesse(true, Ablage::Rate);
    // Time, DT and start time. The rows include time equal to start, DT = 0 and a time after the
    // start.
    const double zeiten[][3] = {{0, 1, 0}, {5.5, 0.25, 1}, {-3, 0, -3}, {1992, 1, 1990}};
    for (const auto& z : zeiten) {
        u.SetzeVariable(u.ZeitEintrag, z[0]);
        u.SetzeVariable(u.DtEintrag, z[1]);
        u.SetzeStartzeit(z[2]);
        // The multiplication wraps in 32 bits. The constant is odd and the other factor lies
        // between 1 and 256, so the seed is never 0.
        const std::uint32_t saat = 0x9E3779B9u * (wahl + 1u);
        u.SetzeZufallssaat(saat);
        // This result is the reference. Code and random state are copied at once, because the
        // following runs overwrite both in u.
        const double schnell = u.Auswerten(baum.get());
        const Laufzeitfehler code = u.RechenFehler;
        const std::uint32_t zustand = u.Zufallszustand;

        // Filled only after the programs were built: one that had copied values while being built
        // would still compute with the zeros.
        std::memcpy(feld, welt.Werte, sizeof feld);
        u.SetzeZufallssaat(saat);
        u.RechenFehler = Laufzeitfehler::Keiner;
        bool gesichert = false;
        // The callback has to run exactly when the equation fails, which gesichert records.
        const bool ohneFehler = lauf.RechneAlle(u, [&gesichert] { gesichert = true; });
        Pruefe(ohneFehler == (code == Laufzeitfehler::Keiner), "Lauf: Fehler wie Auswerten");
        Pruefe(gesichert == !ohneFehler, "Lauf: vor dem Nachrechnen gesichert");
        // Compared as bits, so that a NaN equals itself and 0 differs from -0.
        Pruefe(std::bit_cast<std::uint64_t>(schnell) == std::bit_cast<std::uint64_t>(ziel),
               "Lauf und Auswerten: gleicher Wert");
        Pruefe(code == u.RechenFehler && zustand == u.Zufallszustand,
               "Lauf und Auswerten: gleicher Code, gleiche Züge");

        u.SetzeZufallssaat(saat);
        u.RechenFehler = Laufzeitfehler::Keiner;
        // The counter keeps growing, so only the difference over this one run counts; the run of
        // the plain steps lies before it.
        const std::uint64_t nachgerechnet = u.Nachrechnungen;
        const bool maschineGlatt = maschine.RechneAlle(u, [] {});
        Pruefe(maschineGlatt == ohneFehler, "Maschinencode: Fehler wie die Schritte");
        Pruefe(std::bit_cast<std::uint64_t>(maschinenziel) == std::bit_cast<std::uint64_t>(ziel),
               "Maschinencode und Schritte: gleicher Wert");
        Pruefe(code == u.RechenFehler && zustand == u.Zufallszustand,
               "Maschinencode und Schritte: gleicher Code, gleiche Züge");
        Pruefe(u.Nachrechnungen - nachgerechnet == (ohneFehler ? 0u : 1u),
               "Maschinencode: nachgerechnet nur nach einem Fehler");

        // Die Rate mit einem Faktor, der auch überlaufen lässt oder klein macht.
        const double faktor = (wahl & 0x20) ? 1e30 : (wahl & 0x10) ? 1e-30 : z[1];
        std::uint32_t ratenzustand[2] = {};
        std::size_t bis[2] = {};
        int ratencode[2] = {};
        for (int m = 0; m < 2; ++m) {
            // -1 marks both places, so a write to the target itself would show.
            raten[m][0] = raten[m][1] = -1.0;
            u.SetzeZufallssaat(saat);
            u.RechenFehler = Laufzeitfehler::Keiner;
            // The offset of one double moves the result from raten[m][0] to raten[m][1]. With a
            // single equation the return value is 1 if it went through and 0 if not.
            bis[m] =
                (m == 0 ? ratenSchritte : ratenMaschine).RechneRaten(0, u, sizeof(double), faktor);
            ratenzustand[m] = u.Zufallszustand;
            ratencode[m] = static_cast<int>(u.RechenFehler);
        }
        // A failed rate shows only in the return value; the error code in u must stay empty.
        Pruefe(bis[0] == bis[1] && ratenzustand[0] == ratenzustand[1] && ratencode[1] == 0,
               "Raten: gleiches Ende, gleicher Zustand");
        Pruefe(std::bit_cast<std::uint64_t>(raten[0][1]) ==
                       std::bit_cast<std::uint64_t>(raten[1][1]) &&
                   raten[1][0] == -1.0,
               "Raten: gleiche Bits, Ziel unberührt");
        // The expected rate, computed by hand. Bit 5 wins over bit 4 for the factor: X from set 1
        // with 1e30 gives 1.7e68, though the value alone was fine. So the product needs its own
        // check.
        double k = schnell * faktor;
        const bool produktGlatt =
            code == Laufzeitfehler::Keiner && (ImNormalbereich(k) || PruefeReell(k));
        Pruefe(bis[0] == (produktGlatt ? 1u : 0u),
               "Raten: glatt, wenn Wert und Produkt glatt sind");
        // After a failure the draws must be taken back, even if the equation had already used
        // random numbers.
        if (produktGlatt)
            Pruefe(std::bit_cast<std::uint64_t>(k) == std::bit_cast<std::uint64_t>(raten[0][1]),
                   "Raten: Wert · Faktor");
        else
            Pruefe(ratenzustand[0] == saat, "Raten: Zustand wie vor der Gleichung");

        // Walks the tree from its root and reads Werte directly instead of feld.
        u.SetzeZufallssaat(saat);
        u.RechenFehler = Laufzeitfehler::Keiner;
        const double einzeln = u.Berechne(g.Wurzel);
        Pruefe(std::bit_cast<std::uint64_t>(schnell) == std::bit_cast<std::uint64_t>(einzeln),
               "Auswerten und Berechne: gleicher Wert");
        Pruefe(code == u.RechenFehler, "Auswerten und Berechne: gleicher Code");
        Pruefe(zustand == u.Zufallszustand, "Auswerten und Berechne: gleiche Züge");
        Pruefe(static_cast<int>(code) <= 4, "Rechenfehler 0 bis 4");
        if (ueblich && code == Laufzeitfehler::Keiner)
            Pruefe(InBereich(schnell), "Ergebnis im Bereich, keine -0");
        if (code != Laufzeitfehler::Keiner)
            Pruefe(!RechenfehlerMeldung(code).empty(), "Meldung zum Rechenfehler");
    }
    u.LoescheBaum(baum);
    // Covers translation and all evaluations; the check further up is reached only without a tree.
    Pruefe(welt.meldung.Anzahl == 0, "kein interner Fehler");
    return 0;
}
