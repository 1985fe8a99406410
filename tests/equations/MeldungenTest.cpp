// Die Texte der Übersetzungs- und Laufzeitfehler, Zeichen für Zeichen.

#include "equations/Uebersetzer.h"

#include <gtest/gtest.h>

namespace {

// Pins the exact wording of three lookups that turn a numeric error code into a message. The
// compile-time codes are checked through two lookups side by side, since a code can have one text
// for the dialog and another one for generated output. The runtime codes have a single lookup with
// a numbering of its own, so 1 means something different in each test.
TEST(Meldungen, Uebersetzungsfehler) {
    const struct {
        int Code;
        // Dialog and Erzeugt differ for 8, 9 and 13. The line breaks are \n\r, in that order, and
        // some texts end in a space; both count in the comparison.
        const char* Dialog;
        const char* Erzeugt;
    } faelle[] = {
        {0, "Kein Fehler!", "Kein Fehler!"},
        {1, "Unerlaubtes Zeichen im Text!", "Unerlaubtes Zeichen im Text!"},
        {2, "Undeklarierter Bezeichner!", "Undeklarierter Bezeichner!"},
        {3, "\"(\" erwartet!", "\"(\" erwartet!"},
        {4, "\")\" erwartet!", "\")\" erwartet!"},
        {5, "\";\" erwartet!", "\";\" erwartet!"},
        {6, "Arithmetischer Ausdruck erwartet!", "Arithmetischer Ausdruck erwartet!"},
        {7, "Operator erwartet", "Operator erwartet"},
        {8,
         "Fehlerhafte Tabellenfunktion!\n\r\n\rDie Tabellenfunktion hat die Form\n\r"
         "Tabelle(Bezeichner)((x1;y1)(x2;y2) ... (xn;yn)) ",
         "Fehlerhafte Tabellenfunktion!"},
        {9, "In einer Tabellenfunktion müssen die x-Werte\n\raufsteigend sortiert sein!",
         "Fehler in der Tabellenfunktion! x-Werte sind nicht sortiert.!"},
        {10, "Eingabe fehlt!", "Eingabe fehlt!"},
        {11, "Abschließende Kommentarklammer fehlt!", "Abschließende Kommentarklammer fehlt!"},
        {12, "Fehler in Wenn-Funktion: Wenn(Bed1<Bed2;Dann;Sonst) ",
         "Fehler in Wenn-Funktion: Wenn(Bed1<Bed2;Dann;Sonst) "},
        {13,
         "Fehlerhafte Funktion AlterWert!\n\r\n\rDie Funktion AlterWert hat die Form\n\r"
         "AlterWert(Bezeichner;Verzögerung;Init) ",
         "Fehlerhafte Funktion AlterWert!"},
        {14, "Unbekannter Fehler!", "Unbekannter Fehler!"},
        {255, "Unbekannter Fehler!", "Unbekannter Fehler!"},
        {-1, "Unbekannter Fehler!", "Unbekannter Fehler!"},
    };
    // 14, 255 and -1 must all give the fallback text, so neither lookup may index a table with an
    // unchecked code.
    for (const auto& f : faelle) {
        EXPECT_EQ(UebersetzerMeldung(f.Code), f.Dialog) << f.Code;
        EXPECT_EQ(UebersetzerMeldungErzeugt(f.Code), f.Erzeugt) << f.Code;
    }
}

TEST(Meldungen, Laufzeitfehler) {
    EXPECT_EQ(RechenfehlerMeldung(1), "Überlauf: Bei der Berechnung sind zu große Werte "
                                      "entstanden!\n\r\n\rÜberprüfen Sie das Modell.");
    EXPECT_EQ(RechenfehlerMeldung(2), "Division durch Null!\n\r\n\rÜberprüfen Sie das Modell.");
    EXPECT_EQ(RechenfehlerMeldung(3), "Zahl liegt außerhalb des erlaubten Bereichs!\n\r\n\r"
                                      "Überprüfen Sie das Modell.");
    EXPECT_EQ(RechenfehlerMeldung(4), "Die Zeitverzögerung in der Funktion AlterWert\n\rmuß "
                                      "größer als dt sein!\n\r\n\rÜberprüfen Sie das Modell.");
    // Outside 1 to 4 the result is an empty text, unlike the compile-time lookups, which have a
    // fallback message.
    EXPECT_EQ(RechenfehlerMeldung(0), "");
    EXPECT_EQ(RechenfehlerMeldung(5), "");
}

} // namespace
