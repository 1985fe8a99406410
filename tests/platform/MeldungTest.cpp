#include "platform/Abbruch.h"
#include "platform/Meldung.h"

#include <gtest/gtest.h>

TEST(Meldung, ZeichnetAufUndAntwortetWieVorbereitet) {
    AufzeichnendeMeldung m;
    m.Antworte(MeldungAntwort::Abbrechen);
    EXPECT_EQ(m.Zeige("Frage?", "Titel", MeldungSymbol::Frage, MeldungKnoepfe::JaNeinAbbrechen),
              MeldungAntwort::Abbrechen);
    // ohne vorbereitete Antwort: erster Knopf
    EXPECT_EQ(m.Zeige("Noch?", "T", MeldungSymbol::Frage, MeldungKnoepfe::JaNein),
              MeldungAntwort::Ja);
    EXPECT_EQ(m.Zeige("Info", "T", MeldungSymbol::Information, MeldungKnoepfe::Ok),
              MeldungAntwort::Ok);
    ASSERT_EQ(m.Eintraege.size(), 3u);
    EXPECT_EQ(m.Eintraege[0].Text, "Frage?");
    EXPECT_EQ(m.Eintraege[0].Titel, "Titel");
    EXPECT_EQ(m.Eintraege[0].Symbol, MeldungSymbol::Frage);
    EXPECT_EQ(m.Eintraege[0].Knoepfe, MeldungKnoepfe::JaNeinAbbrechen);
}

TEST(Meldung, ZeilenumbruchPaare) {
    EXPECT_EQ(MitZeilenumbruechen("a\n\rb\r\nc\f\rd"), "a\nb\nc\nd");
    EXPECT_EQ(MitZeilenumbruechen("a\n\r\n\rb"), "a\n\nb");
    EXPECT_EQ(MitZeilenumbruechen("ohne"), "ohne");
}

TEST(InternerAbbruchDeathTest, ZeigtMeldungUndEndet) {
    EXPECT_EXIT(
        {
            AufzeichnendeMeldung m;
            InternerAbbruch(m, "Interner Fehler 19!", "Prozedur LiesSymbol");
        },
        testing::ExitedWithCode(InternerAbbruchStatus), "Prozedur LiesSymbol: Interner Fehler 19!");
}
