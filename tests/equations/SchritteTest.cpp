// Die verdichteten Schritte in allen Formen gegen Berechne: Operatoren mit
// Blättern und Verknüpfungen, Ketten (kurz, Summe, Bilanz, gemischt, Blatt
// links, neutrale Glieder), Funktionen mit jeder Argumentform. Umgebung prüft
// je Auswertung Wert (bitgenau), Code und Zufallszustand gegen Berechne, und
// dass ohne Fehler nicht nachgerechnet wird.

#include "Umgebung.h"
#include "equations/Routinen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

struct Werte {
    double A, B, C, X, Y;
};

// Übliche Werte, Nullen (auch −0, die ein Lauf nie hat), Überläufe, kleine
// Zwischenergebnisse, die zu 0 werden, und Werte jenseits des Bereichs.
const std::vector<Werte>& Wertesaetze() {
    static const std::vector<Werte> saetze = {
        {2, 3, 4, 5, -1},
        {0, -0.0, 1, -1, 0},
        {1e38, 1e38, -1e38, 2, 0.5},
        {1e-20, 1e-20, 3e-39, 1, -1},
        {1e300, -1e300, 7, 0.25, 3},
        {-2, 0.5, -4, 0, 8},
    };
    return saetze;
}

// Jede Gleichung mit jedem Wertesatz; liefert die Codes (für die Prüfung,
// dass die Sätze auch Fehler treffen).
std::vector<int> GegenBerechne(const std::string& text) {
    std::vector<int> codes;
    for (const Werte& w : Wertesaetze()) {
        Umgebung umg;
        umg.A = w.A;
        umg.B = w.B;
        umg.C = w.C;
        umg.X = w.X;
        umg.Y = w.Y;
        umg.u.SetzeVariable(umg.u.DtEintrag, 0.25);
        umg.u.SetzeVariable(umg.u.ZeitEintrag, 3);
        SCOPED_TRACE(text + " mit A=" + std::to_string(w.A));
        codes.push_back(umg.Rechne(text).Code);
    }
    return codes;
}

void AlleGegenBerechne(const std::vector<std::string>& texte) {
    for (const std::string& t : texte) {
        const std::vector<int> codes = GegenBerechne(t);
        bool mitFehler = false, ohneFehler = false;
        for (int c : codes) (c == 0 ? ohneFehler : mitFehler) = true;
        EXPECT_TRUE(ohneFehler) << "kein Wertesatz ohne Fehler: " << t;
        EXPECT_TRUE(mitFehler) << "kein Wertesatz mit Fehler: " << t;
    }
}

TEST(Schritte, OperatorenUndKurzeKetten) {
    AlleGegenBerechne({
        "A*B",
        "A/B",
        "A-B",
        "A+B+C",
        "-(A*B)",
        "-(A-B)*C",
        "1 - A*B*C",
        "2/(A*B*C)",
        "A*B*C - X",
        "(A - B)/C*X",
        "X/(A/B - C)",
        "1 - 2/(A*B + C)",
        "C - X*(A + B*Y)",
        "C / (X - A/B)",
        "(A+B)*(C+X) - Y + 1",
        "A^2*3 + B",
        "(A*B)^C - 1",
        "2^(A*B)",
        "(B-A)^(C/X)",
    });
}

TEST(Schritte, LangeKetten) {
    AlleGegenBerechne({
        // Summe, nur Plus (gerade und ungerade Gliederzahl) und mit Minus
        "A + B + C + X + Y + 1",
        "A + B + C + X + Y + 1 + 2",
        "A + B - C + X - Y + 2",
        "A*B + C - X + Y - C + A",
        // Bilanz, wie Euler sie erzeugt, mit und ohne Flüsse davor
        "A + DT * (B + C + 0 - X - Y )",
        "C + DT * (A*B + 0 - X )",
        "Y + DT * (0 - A - B - C )",
        // gemischt, mit Blättern links
        "((A + B) * C - X) / Y + 1",
        "1 - 2 / (3 + (A*B - C) * X)",
        "A - B/C*X + Y - 1 - 2 - 3",
        "SIN(A)*2 + 1 - B / C * X",
    });
}

// x + 0, x − 0, x · 1, x / 1 fallen nur weg, wenn x schon geprüft ist: ein
// Blatt am Anfang kann jenseits des Bereichs oder −0 sein.
TEST(Schritte, NeutraleGlieder) {
    AlleGegenBerechne({
        "A + 0 - B",
        "A*B + 0 - C",
        "A*B*1/1 + 0 - 0",
        "0 + A*B",
        "A*B + 0",
        "A*B - 0 + 0 - 0 + C",
        "SIN(A) + 0 - B",
        "A*1*B",
        // Teilschritte, deren Wert ungeprüft durchgeht: jenseits des Bereichs, −0
        "MAX(A;B) + 0 - A",
        "-A*1 - B",
        "MIN(A;B) + 0 - 0",
    });
    Umgebung umg;
    umg.A = 1e300;
    umg.B = 1e300;
    EXPECT_EQ(umg.Rechne("A + 0 - B").Code, 1);
    umg.A = -0.0;
    umg.B = 0;
    const Ergebnis e = umg.Rechne("A + 0 - B");
    EXPECT_EQ(e.Code, 0);
    EXPECT_FALSE(std::signbit(e.Wert));
    umg.A = 3;
    umg.B = -0.5;
    EXPECT_EQ(umg.Rechne("A*B + 0 - 0").Wert, -1.5);
    EXPECT_EQ(umg.Rechne("A*B*1/1 + 0").Wert, -1.5);
}

TEST(Schritte, FunktionenMitJederArgumentform) {
    AlleGegenBerechne({
        "SIN(A)/B",
        "SIN(A*B)",
        "EXP(SIN(A)*100)",
        "LN(A/B)",
        "SQRT(A-B)",
        "MAX(A*B; C)",
        "MIN(A; B/C)",
        "MAX(SIN(A); B-C)",
        "MIN(1/A; B)",
        "MOD(A*B; C-X)",
        "WENN((A*B) > (C-X); A/B; 1/A)",
        "SWITCH((A*B); C; (X-Y))",
        "CLIP(A; B; (C*X); (Y/A))",
        "PULSE((A*B); (C-X); (1/Y))",
        "TABELLE((A*B))((0;0)(10;5)) / A",
        "ALTERWERT(A; B*1000; (B*C))",
    });
}

// Jede eingebaute Funktion hat den Bau ihres eigenen Schritts (die Routine darin
// eingebettet); ohne ihn fiele sie still auf den Aufruf über den Eintrag zurück.
// Wer das bewusst will, meldet sie mit &BaueUeberEintrag an.
TEST(Schritte, JedeEingebauteFunktionHatIhrenSchritt) {
    Umgebung umg;
    int funktionen = 0;
    for (const auto& e : umg.u.Symboltabelle()) {
        if (e->Art == SymbolArt::Variable) continue;
        ++funktionen;
        EXPECT_NE(e->Bau, nullptr) << e->Name;
    }
    EXPECT_EQ(funktionen, 35);
}

TEST(Schritte, ZufallszuegeInKettenUndFunktionen) {
    for (const char* text :
         {"NOISE(A) - MAX(NOISE(B); NOISE(C)*2) * 3 + 1", "2 - NOISE(1)*A/B*C",
          "WENN(NOISE(A) > B; NOISE(C); 1/A) + NOISE(X)", "NOISE(1/A) + NOISE(1) - 0"})
        GegenBerechne(text);
}

TEST(Schritte, KettenRechnenRichtig) {
    Umgebung umg;
    umg.A = 2;
    umg.B = 3;
    umg.C = 4;
    umg.X = 5;
    umg.Y = -1;
    umg.u.SetzeVariable(umg.u.DtEintrag, 0.5);
    EXPECT_EQ(umg.Rechne("1 - A*B*C").Wert, -23);
    EXPECT_EQ(umg.Rechne("C - X*(A + B*Y)").Wert, 4 - 5 * (2 + 3 * -1));
    EXPECT_EQ(umg.Rechne("1 - 2 / (3 + (A*B - C) * X)").Wert, 1 - 2.0 / 13);
    EXPECT_EQ(umg.Rechne("A + DT * (B + C + 0 - X - Y )").Wert, 2 + 0.5 * 3);
    EXPECT_EQ(umg.Rechne("A + B - C + X - Y + 2").Wert, 9);
    // Division durch 0 in der Kette: Code 2 und der Wert 1.
    const Ergebnis e = umg.Rechne("1 - 2 / (3 + (A*B - C) * X)*0 + 2 / (A*B - 6)");
    EXPECT_EQ(e.Code, 2);
    EXPECT_EQ(umg.Rechne("X / (A*B - 6)").Wert, 1);
}

// Von außen registrierte Routinen bekommen ihre Argumente in der richtigen
// Reihenfolge, die Punkte und den Verlauf.
TEST(Schritte, FremdeRoutinenJederArt) {
    Umgebung umg;
    static const PunktListe* gesehenePunkte = nullptr;
    static const std::vector<double>* gesehenerVerlauf = nullptr;
    umg.u.LerneFunktion3(
        "DREI", [](Uebersetzer&, double a, double b, double c) { return a * 100 + b * 10 + c; });
    umg.u.LerneFunktion4("VIER", [](Uebersetzer&, double a, double b, double c, double d) {
        return a * 1000 + b * 100 + c * 10 + d;
    });
    umg.u.LerneFunktionXtbf("TAB", [](Uebersetzer&, double x, const PunktListe* p) {
        gesehenePunkte = p;
        return x * 2;
    });
    umg.u.LerneFunktionDelay("VOR", [](Uebersetzer& u, double init, double verz, double zeit,
                                       double dt, const std::vector<double>* v) {
        gesehenerVerlauf = v;
        if (verz < 0) return Routinen::Fehlschlag(u, Laufzeitfehler::VerzoegerungZuKurz);
        return init * 1000 + verz * 100 + zeit * 10 + dt;
    });
    umg.A = 1;
    umg.B = 2;
    umg.u.SetzeVariable(umg.u.ZeitEintrag, 3);
    umg.u.SetzeVariable(umg.u.DtEintrag, 4);
    EXPECT_EQ(umg.Rechne("DREI(A; (B*2); 3)").Wert, 143);
    EXPECT_EQ(umg.Rechne("VIER(A; B; SIN(0); (4+A))").Wert, 1205);
    PunktListe punkte;
    EXPECT_EQ(umg.Rechne("TAB((A*B))", &punkte).Wert, 4);
    EXPECT_EQ(gesehenePunkte, &punkte);
    // Anfangswert zuerst gerechnet, Verzögerung danach; Argumente in Textfolge.
    EXPECT_EQ(umg.Rechne("VOR(A; B; 5)").Wert, 5234);
    EXPECT_EQ(gesehenerVerlauf, &umg.VerlaufA);
    EXPECT_EQ(umg.Rechne("VOR(A; 0-B; 5)").Code, 4);
    EXPECT_EQ(umg.Rechne("DREI((1/0); A; B)").Code, 2);
}

} // namespace
