// "Tabelle laden": Dateidialog, Meldungen, Zustand der Hilfsgröße danach, und
// der Pfad im Kommentar der Gleichung.

#include "editor/Tabellenladen.h"
#include "editor/Tabellengleichung.h"
#include "model/ObjektListe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Writes small CSV files to disk, loads them through LadeTabelle and checks what reaches the user
// and the WertObjekt. The fixture answers the dialog through a recording file selection and
// collects messages in a recording sink, so one call can be judged by its return value, its
// messages and the object's state together. A load that succeeds leaves a table and an equation
// with the path in braces; one that fails clears the old table, and a cancelled one changes
// nothing. The last test checks the equation text alone, without files.
constexpr const char* ZweiZahlen =
    "In einer Wertetabelle müssen in jeder Zeile 2\n\rdurch \";\" getrennte Zahlen vorhanden sein!";
constexpr const char* Sortiert = "In einer Tabelle müssen die x-Werte aufsteigend sortiert sein!";

class TabelleLaden : public testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep test processes running side by side out of each
        // other's folder.
        ordner = fs::temp_directory_path() /
                 ("kelvora-tabelle-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        vorher = fs::current_path();
        // The list takes over the object; wert is a plain pointer that stays usable while liste
        // holds it.
        wert = liste.Einfuegen(std::make_unique<WertObjekt>(100, 100, "Preis"));
    }
    void TearDown() override {
        fs::current_path(vorher);
        fs::remove_all(ordner);
    }
    fs::path Datei(const std::string& name, const std::string& inhalt) {
        // Binary mode keeps "\n" as written. The temporary stream closes at the end of this
        // statement, so the content is on disk before the path is returned.
        std::ofstream(ordner / name, std::ios::binary) << inhalt;
        return ordner / name;
    }
    // The dialog's answer has to be set before LadeTabelle runs; without one the dialog counts as
    // cancelled, which AbbrechenLaesstAllesWieEsWar uses.
    Ladeausgang Lade(const std::string& name) {
        auswahl.Antworte({true, ordner.string(), name});
        return LadeTabelle(*wert, auswahl, meldung);
    }
    std::vector<std::string> Texte() const {
        std::vector<std::string> t;
        for (const auto& e : meldung.Eintraege) {
            EXPECT_EQ(e.Titel, "Tabelle laden");
            EXPECT_EQ(e.Symbol, MeldungSymbol::Stopp);
            t.push_back(e.Text);
        }
        return t;
    }

    fs::path ordner, vorher;
    ObjektListe liste;
    WertObjekt* wert = nullptr;
    AufzeichnendeDateiauswahl auswahl;
    AufzeichnendeMeldung meldung;
};

} // namespace

TEST_F(TabelleLaden, GelungenMitPfadImKommentar) {
    // Covers a decimal comma ("1,5" becomes 1.5) and blanks around the semicolon.
    Datei("werte.csv", "0;1\n1,5;2\n3 ; 4\n");
    ASSERT_EQ(Lade("werte.csv"), Ladeausgang::Geladen);
    ASSERT_EQ(auswahl.Aufrufe.size(), 1u);
    EXPECT_EQ(auswahl.Aufrufe[0].Richtung, Dateirichtung::Oeffnen);
    EXPECT_EQ(auswahl.Aufrufe[0].Titel, "Tabelle laden");
    EXPECT_EQ(auswahl.Aufrufe[0].Typen,
              (std::vector<Dateityp>{{"Modelle (*.csv)", "*.csv"}, {"Alle Dateien (*.*)", "*.*"}}));
    EXPECT_TRUE(meldung.Eintraege.empty());
    EXPECT_TRUE(wert->Definiert);
    EXPECT_EQ(wert->Tabellenart, 2);
    ASSERT_TRUE(wert->Tabelle);
    ASSERT_EQ(wert->Tabelle->Punkte.size(), 3u);
    EXPECT_EQ(wert->Tabelle->Punkte[1].X, 1.5);
    EXPECT_EQ(wert->Tabelle->Limit, 11);
    EXPECT_EQ(wert->Gleichung, "Tabelle(Zeit) {" + (ordner / "werte.csv").string() + "}");
}

TEST_F(TabelleLaden, FehlerMeldungenUndZustand) {
    // A missing separator and falling x-values (2, then 1) bring their own message first and the
    // general one second. Letters in either column and a file of blank lines bring just the
    // general one.
    const struct {
        const char* Inhalt;
        std::vector<std::string> Meldungen;
    } faelle[] = {
        {"1;1\n5 7\n", {ZweiZahlen, "Fehler beim Laden der Tabelle!"}},
        {"2;1\n1;5\n", {Sortiert, "Fehler beim Laden der Tabelle!"}},
        {"a;1\n", {"Fehler beim Laden der Tabelle!"}},
        {"1;x\n", {"Fehler beim Laden der Tabelle!"}},
        {"\n\n", {"Fehler beim Laden der Tabelle!"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Inhalt);
        meldung.Eintraege.clear();
        // Set anew in each round: after the first failure the object is already cleared, and the
        // checks below would pass without the load doing anything.
        wert->Tabellenart = 1; // vorher eine gezeichnete Tabelle
        wert->Tabelle = std::make_unique<PunktListe>();
        wert->Definiert = true;
        wert->Gleichung = "Tabelle(Zeit)";
        Datei("t.csv", f.Inhalt);
        EXPECT_EQ(Lade("t.csv"), Ladeausgang::Fehler);
        EXPECT_EQ(Texte(), f.Meldungen);
        EXPECT_FALSE(wert->Definiert);
        EXPECT_EQ(wert->Tabelle, nullptr);
        EXPECT_EQ(wert->Tabellenart, 0);
    }
    meldung.Eintraege.clear();
    EXPECT_EQ(Lade("fehlt.csv"), Ladeausgang::Fehler);
    EXPECT_EQ(Texte(), std::vector<std::string>{"Fehler beim Laden der Tabelle!"});
}

TEST_F(TabelleLaden, AbbrechenLaesstAllesWieEsWar) {
    wert->Gleichung = "3";
    wert->Definiert = true;
    EXPECT_EQ(LadeTabelle(*wert, auswahl, meldung), Ladeausgang::Abgebrochen);
    EXPECT_EQ(wert->Gleichung, "3");
    EXPECT_TRUE(wert->Definiert);
    EXPECT_TRUE(meldung.Eintraege.empty());
}

TEST_F(TabelleLaden, EingangGibtDenNamenInDerGleichung) {
    auto* menge = liste.Einfuegen(std::make_unique<ZustandObjekt>(10, 10, "Menge"));
    // The arrow from Menge makes it the input of wert, so its name replaces Zeit in the equation.
    liste.Einfuegen(std::make_unique<WirkPfeilObjekt>(menge, wert));
    Datei("preis.csv", "0;1\n");
    ASSERT_EQ(Lade("preis.csv"), Ladeausgang::Geladen);
    EXPECT_EQ(wert->Gleichung, "Tabelle(Menge) {" + (ordner / "preis.csv").string() + "}");
}

// Klein geschrieben nennte der Pfad hier eine andere (oder keine) Datei.
TEST_F(TabelleLaden, PfadKleinNurWoErDieselbeDateiNennt) {
    const fs::path gross = Datei("Preis.CSV", "0;1\n");
    EXPECT_EQ(Anzeigepfad(gross.string()), gross.string());
    // Needs a file system that tells case apart; otherwise this write would replace "0;1" with
    // "5;5" in the first file. The Y value of 1.0 at the end shows which of the two was read.
    const fs::path klein = Datei("preis.csv", "5;5\n");
    EXPECT_EQ(Anzeigepfad(gross.string()), gross.string());
    EXPECT_EQ(Anzeigepfad(klein.string()), klein.string());
    ASSERT_EQ(Lade("Preis.CSV"), Ladeausgang::Geladen);
    EXPECT_EQ(wert->Gleichung, "Tabelle(Zeit) {" + gross.string() + "}");
    EXPECT_EQ(wert->Tabelle->Punkte[0].Y, 1.0);
}

// Der Pfad im Kommentar ändert die Gleichung nie: keine Klammer schließt ihn zu
// früh, und ein zu langer Pfad verliert seinen Anfang, nicht die schließende Klammer.
TEST(Tabellengleichung, PfadImKommentar) {
    // Braces in the path become parentheses. In the last case 15 characters of head, 3 dots, 9 of
    // "/ende.csv" and the closing brace leave room for 227 letters, 255 characters in total.
    const struct {
        const char* Eingang;
        std::string Pfad;
        std::string Gleichung;
    } faelle[] = {
        {"Menge", "/daten/preis.csv", "Tabelle(Menge) {/daten/preis.csv}"},
        {"Zeit", "/a}b{c/x.csv", "Tabelle(Zeit) {/a)b(c/x.csv}"},
        {"Zeit", "/}{}.csv", "Tabelle(Zeit) {/)().csv}"},
        {"Zeit", "/" + std::string(300, 'a') + "/ende.csv",
         "Tabelle(Zeit) {..." + std::string(255 - 15 - 3 - 9 - 1, 'a') + "/ende.csv}"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Pfad);
        const std::string g = Wertetabellengleichung(f.Eingang, f.Pfad);
        EXPECT_EQ(g, f.Gleichung);
        EXPECT_LE(g.size(), MaxGleichungslaenge);
        EXPECT_EQ(g.find('{'), g.rfind('{'));
        // The first closing brace must also be the last character, or the rest of the path would
        // be read as part of the equation.
        EXPECT_EQ(g.find('}'), g.size() - 1);
    }
}
