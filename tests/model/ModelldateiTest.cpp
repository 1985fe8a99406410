/*
 * Checks that models are written and read back byte for byte and object for object, and that an
 * unusable file is refused without touching the model already held. Expected bytes come from
 * DateiMitBestand, spelled out by hand, or from a DateiBeschreibung turned into bytes by
 * DateiBytes; neither goes through ModellBytes, so a mistake made alike in writing and reading
 * still shows. Tests that need real files use the fixture's own folder, others read straight from
 * memory. Tests of refused input start with Vorhandenes and end with ErwarteUnveraendert.
 */
#include "Dateibau.h"

#include "model/Modelldatei.h"
#include "model/Objekte.h"
#include "model/Reell.h"
#include "platform/Zeichensatz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <typeinfo>

#include <unistd.h>

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Takes int so that hex literals can stand in the list without casts; each value must fit in one
// byte.
void Haenge(Bytes& b, std::initializer_list<int> werte) {
    for (int w : werte) b.push_back(static_cast<std::uint8_t>(w));
}
void Nullen(Bytes& b, std::size_t n) {
    b.insert(b.end(), n, 0);
}
// The text must not be longer than the field, because the difference is unsigned and would wrap
// round. "Bestand" in 33 bytes is followed by 26 zeros.
void Text(Bytes& b, const std::string& t, std::size_t feld) {
    b.insert(b.end(), t.begin(), t.end());
    Nullen(b, feld - t.size());
}

// Die kleinste sinnvolle Datei, Zeile für Zeile nach ihrer Beschreibung.
Bytes DateiMitBestand() {
    // The parts add up to 529 bytes: 8 for the list header, 492 for the record with its type
    // number, 29 for the numerics block.
    Bytes b;
    Haenge(b, {0x32, 0x00, 0x01, 0x00, 0x32, 0x00, 0x0A, 0x00}); // Liste: 1 von 50, Schritt 10
    Haenge(b, {0x97, 0x00, 0x20, 0x00, 0x16, 0x00});             // Typ 151, 32 × 22
    Text(b, "Bestand", 33);
    Text(b, "100", 256);
    // The rectangle 84, 69, 116, 91 as four 16-bit numbers, then one byte for Definiert.
    Haenge(b, {0x54, 0x00, 0x45, 0x00, 0x74, 0x00, 0x5B, 0x00, 0x01});
    // Two counts, twenty references of six bytes, two more counts and ten more references: 188
    // zero bytes in a record without connections.
    Nullen(b, 4 + 120 + 4 + 60);
    Haenge(b, {0x9D, 0x00});
    // Startzeit 0 is six zero bytes; the next line holds Endzeit 100, Dt 1 and Speicherintervall
    // 1, also six bytes each.
    Nullen(b, 6);
    Haenge(b, {0x87, 0, 0, 0, 0, 0x48, 0x81, 0, 0, 0, 0, 0, 0x81, 0, 0, 0, 0, 0});
    // One byte for Euler, then a 16-bit count of zero info lines.
    Haenge(b, {0x00, 0x00, 0x00});
    return b;
}

// Joins two bytes, low one first: 9A 00 gives 154, FF FF gives -1. The at() calls throw if the
// file is too short, instead of reading past its end.
std::int16_t Int16An(const Bytes& b, std::size_t stelle) {
    return static_cast<std::int16_t>(b.at(stelle) | (b.at(stelle + 1) << 8));
}

// Reads raw bytes without going through LiesModell, so a test sees what is really on disk. A file
// that cannot be opened gives an empty result.
Bytes LiesDatei(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
}

// Replaces any previous content. The stream closes on return, so the bytes are on hand for a read
// that follows directly.
void SchreibeDatei(const fs::path& p, const Bytes& b) {
    std::ofstream f(p, std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Ein Modell, das ein Fehlschlag nicht anrühren darf.
Modell Vorhandenes() {
    Modell m;
    // "Alt" and the Endzeit of 7 are the marks that ErwarteUnveraendert looks for; change them in
    // both places.
    m.Objekte.Einfuegen(std::make_unique<ZustandObjekt>(10, 10, "Alt"));
    m.Numerik.Endzeit = 7;
    return m;
}

// The count is asserted first, since An(0) needs an object to look at. A failed ASSERT leaves this
// helper but not the test that called it.
void ErwarteUnveraendert(const Modell& m) {
    ASSERT_EQ(m.Objekte.Anzahl(), 1);
    EXPECT_EQ(m.Objekte.An(0)->Name, "Alt");
    EXPECT_EQ(m.Numerik.Endzeit, 7);
}

// Compares the exact dynamic class, so an object of a derived class fails too. EXPECT is used
// because ASSERT cannot stand in a function that returns a value. The position must exist in the
// list.
template <class T> T& Als(const Modell& m, int position) {
    SimuObjekt* o = m.Objekte.An(position);
    EXPECT_EQ(typeid(*o), typeid(T)) << "Position " << position;
    return static_cast<T&>(*o);
}

class Modelldatei : public ::testing::Test {
protected:
    void SetUp() override {
        // Process number and test name together keep tests that run at the same time out of each
        // other's folder.
        Ordner = fs::temp_directory_path() /
                 ("kelvora-modell-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run with the same name may have left behind; tests that count
        // directory entries depend on an empty start.
        fs::remove_all(Ordner);
        fs::create_directories(Ordner);
    }
    void TearDown() override { fs::remove_all(Ordner); }

    fs::path Ordner;
};

} // namespace

TEST_F(Modelldatei, KleinsteDateiByteFuerByte) {
    ObjektListe liste;
    // The point is the centre: with 32 × 22, x runs from 100 - 16 = 84 to 116 and y from 80 - 11 =
    // 69 to 91, as the rectangle check below expects.
    auto* z = liste.Einfuegen(std::make_unique<ZustandObjekt>(100, 80, "Bestand"));
    z->Gleichung = "100";
    z->Definiert = true;
    const NumerikParameter numerik(0, 100, 1, 1, false);

    const Bytes erwartet = DateiMitBestand();
    // Checks the hand-made bytes themselves first, so that a slip in DateiMitBestand is not taken
    // for an error in the writer.
    ASSERT_EQ(erwartet.size(), 529u);
    EXPECT_EQ(ModellBytes(liste, numerik), erwartet);

    const fs::path datei = Ordner / "bestand.dyn";
    ASSERT_EQ(SchreibeModell(datei.string(), liste, numerik), StromOk);
    EXPECT_EQ(LiesDatei(datei), erwartet);
    EXPECT_EQ(std::distance(fs::directory_iterator(Ordner), fs::directory_iterator{}), 1)
        << "keine temporäre Datei bleibt liegen";

    Modell m;
    ASSERT_EQ(LiesModell(datei.string(), m), StromOk);
    const auto& gelesen = Als<ZustandObjekt>(m, 0);
    EXPECT_EQ(gelesen.Name, "Bestand");
    EXPECT_EQ(gelesen.Gleichung, "100");
    EXPECT_EQ(gelesen.Rechteck, (Kasten{84, 69, 116, 91}));
    EXPECT_TRUE(gelesen.Definiert);
    EXPECT_EQ(gelesen.Art, ArtZustand);
    EXPECT_FALSE(m.Numerik.Euler);
    EXPECT_EQ(m.Numerik.Endzeit, 100);
    // The numerics block has no field for Maximum, so the 10 cannot come from the file.
    EXPECT_EQ(m.Numerik.Maximum, 10);
}

TEST_F(Modelldatei, FlussAusWolkeInZustandSpeichertPositionen) {
    // Wie der Editor ihn anlegt: Zustand, dann Wolke, dann Fluss.
    ObjektListe liste;
    auto* z = liste.Einfuegen(std::make_unique<ZustandObjekt>(100, 80, "Bestand"));
    auto wolke = std::make_unique<Wolke>(300, 80);
    // The raw pointers stay valid when the unique_ptrs are moved into the list below, because only
    // ownership changes hands.
    auto fluss = std::make_unique<VentilObjekt>(0, 0, "namenslos_2", wolke.get(), z);
    // Must come before the moves: afterwards both local pointers are null.
    wolke->SetzeFluss(fluss.get(), liste);
    liste.Einfuegen(std::move(wolke));
    liste.Einfuegen(std::move(fluss));

    const Bytes b = ModellBytes(liste, NumerikParameter());
    // Zustand ab 10, Wolke ab 502, Fluss ab 932 (jeweils hinter der Typnummer)
    EXPECT_EQ(Int16An(b, 10 + 426), 1) << "AnzahlZufluesse";
    // Two counts end at offset 430 of the record and five outflow places of six bytes at 460. The
    // first inflow starts there, with its position behind four filler bytes.
    EXPECT_EQ(Int16An(b, 10 + 460 + 4), 2) << "Zufluss an Position 2";
    EXPECT_EQ(Int16An(b, 500), 154);
    EXPECT_EQ(Int16An(b, 502 + 426), 2) << "FlussIndex";
    EXPECT_EQ(Int16An(b, 930), 155);
    EXPECT_EQ(Int16An(b, 932 + 426), 1) << "QuellIndex";
    EXPECT_EQ(Int16An(b, 932 + 428), 0) << "SenkenIndex";

    Modell m;
    ASSERT_EQ(LiesModellAusBytes(b, m), StromOk);
    const auto& f = Als<VentilObjekt>(m, 2);
    // Compares addresses: the stored positions must have become pointers to the very objects in
    // the new list, not to copies.
    EXPECT_EQ(f.Quelle, m.Objekte.An(1));
    EXPECT_EQ(f.Senke, m.Objekte.An(0));
    EXPECT_EQ(Als<Wolke>(m, 1).Fluss, &f);
    EXPECT_EQ(Als<ZustandObjekt>(m, 0).Zufluesse[0].Objekt, &f);
}

TEST_F(Modelldatei, BytesOhneBedeutungAendernNichts) {
    const DateiBeschreibung d = BeispielDatei();
    const Bytes sauber = DateiBytes(d, 0);
    const Bytes verschmutzt = DateiBytes(d, 0xAB);
    // Without this check the test would prove nothing if the filler never reached the file.
    ASSERT_NE(sauber, verschmutzt);

    Modell m;
    ASSERT_EQ(LiesModellAusBytes(verschmutzt, m), StromOk);
    // Schreiben legt Nullen in die Bytes ohne Bedeutung: dieselbe Datei wie sauber.
    EXPECT_EQ(ModellBytes(m.Objekte, m.Numerik), sauber);

    // Asserted, because the casts below reach for positions 0 to 5.
    ASSERT_EQ(m.Objekte.Anzahl(), 6);
    const auto& z = Als<ZustandObjekt>(m, 0);
    const auto& w = Als<Wolke>(m, 1);
    const auto& f = Als<VentilObjekt>(m, 2);
    const auto& rate = Als<WertObjekt>(m, 3);
    const auto& p1 = Als<WirkPfeilObjekt>(m, 4);
    const auto& p2 = Als<WirkPfeilObjekt>(m, 5);
    EXPECT_EQ(z.Name, "Bestand");
    EXPECT_EQ(f.Name, "Zufluss");
    EXPECT_EQ(f.Gleichung, "Rate*Bestand");
    EXPECT_EQ(f.Rechteck, (Kasten{180, 81, 220, 111}));
    // Half the width to the right of Links: 180 + 40 / 2 = 200.
    EXPECT_EQ(f.VentilX, 200);
    EXPECT_EQ(f.VentilY, 80);
    EXPECT_EQ(rate.Art, ArtWert);
    EXPECT_EQ(rate.Tabellenart, 1);
    EXPECT_EQ(rate.XMin, -1.5);
    // 0.001 has no exact binary form and is rounded when stored in six bytes, so the expected
    // value takes the same way there and back. -1.5 is exact and can be compared directly.
    EXPECT_EQ(rate.YMin, AusReal48(NachReal48(0.001)));
    ASSERT_TRUE(rate.Tabelle);
    ASSERT_EQ(rate.Tabelle->Punkte.size(), 3u);
    EXPECT_EQ(rate.Tabelle->Punkte[2].Y, -3);
    EXPECT_EQ(rate.Tabelle->Limit, 11);

    EXPECT_EQ(z.AnzahlZufluesse, 1);
    EXPECT_EQ(z.Zufluesse[0].Objekt, &f);
    EXPECT_EQ(w.Fluss, &f);
    EXPECT_EQ(f.Quelle, &w);
    EXPECT_EQ(f.Senke, &z);
    EXPECT_EQ(z.Wirkungen[0].Objekt, &p1);
    EXPECT_EQ(rate.Wirkungen[0].Objekt, &p2);
    // Order counts as well: the entries must come back as 4, then 5, as the flow lists them.
    ASSERT_EQ(f.AnzahlEingaenge, 2);
    EXPECT_EQ(f.Eingaenge[0].Objekt, &p1);
    EXPECT_EQ(f.Eingaenge[1].Objekt, &p2);
    EXPECT_EQ(p1.Quelle, &z);
    EXPECT_EQ(p2.Quelle, &rate);
    EXPECT_EQ(p2.Ziel, &f);
    EXPECT_TRUE(p1.Definiert);
    EXPECT_TRUE(m.Numerik.Euler);
    EXPECT_EQ(m.Numerik.Dt, 0.25);
    EXPECT_EQ(m.Numerik.ModellInfo, (std::vector<std::string>{"R\xe4uber und Beute", "Gr\xf6\xdf"
                                                                                     "e: 12"}));
}

TEST_F(Modelldatei, LadenSpeichernLadenSpeichernGibtDieselbenBytes) {
    // Uses the default filler 0. With another filler the last comparison would fail, because
    // saving puts zeros into those bytes.
    const Bytes original = DateiBytes(BeispielDatei());
    const fs::path datei = Ordner / "modell.dyn";
    SchreibeDatei(datei, original);

    Modell a;
    ASSERT_EQ(LiesModell(datei.string(), a), StromOk);
    ASSERT_EQ(SchreibeModell(datei.string(), a.Objekte, a.Numerik), StromOk);
    const Bytes erste = LiesDatei(datei);
    // A fresh model, so that the second round depends on the saved file alone and not on anything
    // left in the first model.
    Modell b;
    ASSERT_EQ(LiesModell(datei.string(), b), StromOk);
    ASSERT_EQ(SchreibeModell(datei.string(), b.Objekte, b.Numerik), StromOk);
    EXPECT_EQ(LiesDatei(datei), erste);
    EXPECT_EQ(erste, original);
}

// Eine Datei über mehrere Blöcke des Lesevorrats (64 KiB; ein Feld über die
// Grenze beginnt den nächsten Block): gelesen wie aus dem Speicher,
// abgeschnitten an und um die Blockgrenzen ein ReadError an dem Feld, das über
// das Ende reicht.
TEST_F(Modelldatei, GrosseDateiUeberMehrereLesebloecke) {
    ObjektListe liste;
    // Each state takes 492 bytes with its type number, so 700 of them make 344400 bytes and reach
    // into a sixth block of 65536. Names and equations differ, so swapped or repeated records
    // would show.
    for (int i = 0; i < 700; ++i) {
        auto* z = liste.Einfuegen(std::make_unique<ZustandObjekt>(
            40 + i % 10 * 60, 40 + i / 10 * 60, "Z" + std::to_string(i)));
        z->Gleichung = std::to_string(i) + "+1";
        z->Definiert = true;
    }
    const NumerikParameter numerik(0, 10, 0.5, 1, true);
    const Bytes voll = ModellBytes(liste, numerik);
    ASSERT_GT(voll.size(), 4u * 65536);
    const fs::path datei = Ordner / "gross.dyn";
    SchreibeDatei(datei, voll);
    Modell m;
    ASSERT_EQ(LiesModell(datei.string(), m), StromOk);
    EXPECT_EQ(ModellBytes(m.Objekte, m.Numerik), voll);

    // One byte before, at and after the first block boundary, then the second boundary, one byte
    // past the fourth, and the whole file without its last byte.
    for (std::size_t n : {std::size_t{65535}, std::size_t{65536}, std::size_t{65537},
                          std::size_t{131072}, std::size_t{262145}, voll.size() - 1}) {
        const Bytes teil(voll.begin(), voll.begin() + static_cast<std::ptrdiff_t>(n));
        SchreibeDatei(datei, teil);
        Modell k;
        Dateibericht bericht;
        EXPECT_EQ(LiesModell(datei.string(), k, bericht), StromReadError) << "Länge " << n;
        EXPECT_LE(bericht.Fehlerstelle, static_cast<std::int64_t>(n)) << "Länge " << n;
        // The widest field is 256 bytes. One that starts 256 or more bytes before the end would
        // still be complete, so the field that breaks off must begin later than that.
        EXPECT_GT(bericht.Fehlerstelle, static_cast<std::int64_t>(n) - 256) << "Länge " << n;
        // A file that ends too early is an error in its content, not a failure reported by the
        // system.
        EXPECT_EQ(bericht.Systemfehler, 0);
    }
}

// Abgeschnitten in den Verweislisten (je Eintrag 4 Bytes Füllung, 2 Bytes
// Position): der Fehler steht am Anfang des Felds, in dem die Datei endet.
TEST_F(Modelldatei, AbgeschnittenInDenVerweisenFehlerAmFeld) {
    const Bytes voll = DateiMitBestand();
    // Felder ab Byte 316: Wirkungen und Eingänge, zwei Anzahlen, Abflüsse und Zuflüsse.
    std::vector<std::size_t> felder;
    std::size_t stelle = 316;
    // Notes two field starts per entry, the filler and the position, and moves on by six bytes. It
    // changes felder and stelle by reference, so the calls must follow the file order.
    const auto eintraege = [&](int n) {
        for (int i = 0; i < n; ++i) {
            felder.push_back(stelle);
            felder.push_back(stelle + 4);
            stelle += 6;
        }
    };
    // The twenty entries run from 316 to 435; the two counts then stand at 436 and 438, and ten
    // more entries end at 499, where the record ends.
    eintraege(20);
    felder.push_back(stelle);
    felder.push_back(stelle + 2);
    stelle += 4;
    eintraege(10);
    const fs::path datei = Ordner / "verweise.dyn";
    // Cuts at every length from 316 to 499, so the end falls on each byte of each field at least
    // once.
    for (std::size_t n = 316; n < stelle; ++n) {
        SchreibeDatei(datei, Bytes(voll.begin(), voll.begin() + static_cast<std::ptrdiff_t>(n)));
        Modell m;
        Dateibericht bericht;
        ASSERT_EQ(LiesModell(datei.string(), m, bericht), StromReadError) << "Länge " << n;
        // Finds the last field start that is not beyond n. With n = 321 the next start is 322, so
        // the result is 320, a position of which one byte exists. With n = 320 it is also 320, a
        // field with no bytes at all.
        const auto feld = *std::prev(std::upper_bound(felder.begin(), felder.end(), n));
        EXPECT_EQ(bericht.Fehlerstelle, static_cast<std::int64_t>(feld)) << "Länge " << n;
    }
}

TEST_F(Modelldatei, KonstObjektWirdWertObjekt) {
    DateiBeschreibung d;
    SatzBeschreibung k;
    k.Typ = 153;
    k.Name = "Konstante";
    k.Gleichung = "5";
    k.Links = 10, k.Oben = 20, k.Rechts = 42, k.Unten = 42;
    // The arrow is record 2. It is listed by its source here and by its target below, and names
    // both in Index1 and Index2; all of these have to agree for the file to load.
    k.Wirkungen = {2};
    SatzBeschreibung w;
    w.Typ = 152;
    w.Breite = 22, w.Hoehe = 22;
    w.Name = "Hilf";
    w.Definiert = 0;
    w.Eingaenge = {2};
    SatzBeschreibung p;
    p.Typ = 156;
    p.Name = "XXX";
    p.Index1 = 0, p.Index2 = 1;
    d.Saetze = {k, w, p};

    Modell m;
    ASSERT_EQ(LiesModellAusBytes(DateiBytes(d, 0x5A), m), StromOk);
    const auto& neu = Als<WertObjekt>(m, 0);
    EXPECT_EQ(neu.Art, ArtWert);
    EXPECT_STREQ(neu.TypName(), "WertObjekt");
    EXPECT_EQ(neu.Name, "Konstante");
    EXPECT_EQ(neu.Gleichung, "5");
    EXPECT_EQ(neu.Rechteck, (Kasten{10, 20, 42, 42}));
    EXPECT_EQ(neu.Breite, 32);
    EXPECT_TRUE(neu.Definiert);
    EXPECT_EQ(neu.Tabellenart, 0);
    // A record of type 153 ends after the common part and carries no axis ranges, so these four
    // values are not read from the file.
    EXPECT_EQ(neu.XMin, 0);
    EXPECT_EQ(neu.XMax, 10);
    EXPECT_EQ(neu.YMin, 0);
    EXPECT_EQ(neu.YMax, 10);
    const auto& pfeil = Als<WirkPfeilObjekt>(m, 2);
    // The arrow must point to the object that took the place of the constant, and that object must
    // know the arrow in return.
    EXPECT_EQ(pfeil.Quelle, &neu);
    ASSERT_EQ(neu.AnzahlWirkungen, 1);
    EXPECT_EQ(neu.Wirkungen[0].Objekt, &pfeil);
}

TEST_F(Modelldatei, FlussMitGroesseNullWirdVierzigMalDreissig) {
    DateiBeschreibung d = BeispielDatei();
    d.Saetze[2].Breite = 0;
    d.Saetze[2].Hoehe = 0;
    Modell m;
    ASSERT_EQ(LiesModellAusBytes(DateiBytes(d), m), StromOk);
    const auto& f = Als<VentilObjekt>(m, 2);
    EXPECT_EQ(f.Breite, 40);
    EXPECT_EQ(f.Hoehe, 30);
    // Worked out from the replaced size: 180 + 40 / 2 = 200 across and 81 + 30 / 2 - 16 = 80 down,
    // the same point as in the unchanged sample file.
    EXPECT_EQ(f.VentilX, 180 + 20);
    EXPECT_EQ(f.VentilY, 81 + 15 - 16);
}

TEST_F(Modelldatei, AbgeschnittenInDerNumerikMeldetReadError) {
    Bytes b = DateiMitBestand();
    // Leaves 519 of 529 bytes. Dt occupies bytes 514 to 519, so its last byte is missing although
    // the list of objects is complete.
    b.erase(b.end() - 10, b.end()); // mitten in den Reellen der Numerik
    const fs::path datei = Ordner / "kurz.dyn";
    SchreibeDatei(datei, b);
    Modell m = Vorhandenes();
    const int status = LiesModell(datei.string(), m);
    EXPECT_EQ(status, StromReadError);
    ErwarteUnveraendert(m);
    AufzeichnendeMeldung meldung;
    MeldeLesestatus(meldung, status);
    // Asserted before the entry is accessed; it also makes sure that one failure gives one
    // message.
    ASSERT_EQ(meldung.Eintraege.size(), 1u);
    EXPECT_EQ(meldung.Eintraege[0].Text, "ReadError");
    EXPECT_EQ(meldung.Eintraege[0].Titel, "Konstruktion öffnen");
    EXPECT_EQ(meldung.Eintraege[0].Symbol, MeldungSymbol::Keins);
}

TEST_F(Modelldatei, JedeAbgeschnitteneLaengeMeldetReadError) {
    const Bytes voll = DateiBytes(BeispielDatei(), 0x77);
    // Starts with the empty file and stops one byte short of the full one. Wherever the cut falls,
    // a model that was read in part must not reach the caller.
    for (std::size_t n = 0; n < voll.size(); ++n) {
        Modell m = Vorhandenes();
        const Bytes teil(voll.begin(), voll.begin() + static_cast<std::ptrdiff_t>(n));
        ASSERT_EQ(LiesModellAusBytes(teil, m), StromReadError) << "Länge " << n;
        ErwarteUnveraendert(m);
    }
}

TEST_F(Modelldatei, TextOhneNulWirdAufFeldlaengeMinusEinsGekuerzt) {
    DateiBeschreibung d = BeispielDatei();
    // Exactly as long as the field, so DateiBytes writes no NUL. The reader keeps one character
    // less, 32 of 33 here and 255 of 256 for the equation and the line.
    d.Saetze[3].Name = std::string(33, 'N');
    d.Saetze[3].Gleichung = std::string(256, 'g');
    d.Zeilen[0] = std::string(256, 'z');
    Modell m;
    ASSERT_EQ(LiesModellAusBytes(DateiBytes(d), m), StromOk);
    EXPECT_EQ(m.Objekte.An(3)->Name, std::string(32, 'N'));
    EXPECT_EQ(m.Objekte.An(3)->Gleichung, std::string(255, 'g'));
    EXPECT_EQ(m.Numerik.ModellInfo[0], std::string(255, 'z'));
}

TEST_F(Modelldatei, ListeUeberIhrerKapazitaetWaechstUmDenSchritt) {
    DateiBeschreibung d = BeispielDatei();
    // Six records in a list for 4: one step of 3 gives room for 7, and that enlarged limit is what
    // the model holds afterwards.
    d.Limit = 4;
    d.Delta = 3;
    Modell m;
    ASSERT_EQ(LiesModellAusBytes(DateiBytes(d), m), StromOk);
    EXPECT_EQ(m.Objekte.Limit, 7);
    EXPECT_EQ(m.Objekte.Delta, 3);
}

// Eine Veränderung der Beispieldatei, die sie unbrauchbar macht.
struct Verderbnis {
    // Becomes part of the test name, so it must be unique and consist of letters, digits or
    // underscores.
    const char* Name;
    int Status;
    // A plain function pointer is enough because the lambdas in the table capture nothing; their
    // auto& becomes DateiBeschreibung& on conversion.
    void (*Aendere)(DateiBeschreibung&);
};

class UnbrauchbareDatei : public ::testing::TestWithParam<Verderbnis> {};

// Each case starts from a fresh, valid sample and spoils it in one respect, so the expected status
// can be traced to that change.
TEST_P(UnbrauchbareDatei, LiefertKeinModell) {
    DateiBeschreibung d = BeispielDatei();
    GetParam().Aendere(d);
    Modell m = Vorhandenes();
    const int status = LiesModellAusBytes(DateiBytes(d), m);
    EXPECT_EQ(status, GetParam().Status);
    ErwarteUnveraendert(m);
}

// Indices refer to the sample file: 0 state, 1 cloud, 2 flow, 3 auxiliary value, 4 and 5 arrows.
// Counts follow the lists unless a case presets them, so clearing a list also lowers its count.
// Most cases are complete files with contradictory content and give GetError; the one with too
// many lines runs past the end and gives ReadError.
INSTANTIATE_TEST_SUITE_P(Modelldatei, UnbrauchbareDatei,
                         ::testing::Values(Verderbnis{"Typ160", StromGetError,
                                                      [](auto& d) { d.Saetze[3].Typ = 160; }},
                                           Verderbnis{"Typ150InDerListe", StromGetError,
                                                      [](auto& d) { d.Saetze[3].Typ = 150; }},
                                           Verderbnis{"Typ157InDerListe", StromGetError,
                                                      [](auto& d) { d.Saetze[1].Typ = 157; }},
                                           Verderbnis{"Typ50InDerListe", StromGetError,
                                                      [](auto& d) { d.Saetze[1].Typ = 50; }},
                                           Verderbnis{"LeererEintrag", StromGetError,
                                                      [](auto& d) { d.Saetze[5].Typ = 0; }},
                                           Verderbnis{"ListeFehlt", StromGetError,
                                                      [](auto& d) { d.ListenTyp = 157; }},
                                           Verderbnis{"NumerikFehlt", StromGetError,
                                                      [](auto& d) { d.NumerikTyp = 0; }},
                                           Verderbnis{"NegativeAnzahl", StromGetError,
                                                      [](auto& d) { d.Anzahl = -1; }},
                                           Verderbnis{"NegativeZeilenzahl", StromGetError,
                                                      [](auto& d) { d.Zeilenzahl = -2; }},
                                           Verderbnis{
                                               "ElfWirkungen", StromGetError,
                                               [](auto& d) { d.Saetze[0].AnzahlWirkungen = 11; }},
                                           Verderbnis{
                                               "NegativeEingaenge", StromGetError,
                                               [](auto& d) { d.Saetze[2].AnzahlEingaenge = -1; }},
                                           Verderbnis{
                                               "SechsZufluesse", StromGetError,
                                               [](auto& d) { d.Saetze[0].AnzahlZufluesse = 6; }},
                                           Verderbnis{"QuelleHinterDerListe", StromGetError,
                                                      [](auto& d) { d.Saetze[2].Index1 = 6; }},
                                           Verderbnis{"QuelleNegativ", StromGetError,
                                                      [](auto& d) { d.Saetze[2].Index1 = -1; }},
                                           Verderbnis{"QuelleIstPfeil", StromGetError,
                                                      [](auto& d) { d.Saetze[2].Index1 = 4; }},
                                           Verderbnis{"SenkeIstHilfsgroesse", StromGetError,
                                                      [](auto& d) { d.Saetze[2].Index2 = 3; }},
                                           Verderbnis{"WolkeOhneFluss", StromGetError,
                                                      [](auto& d) { d.Saetze[1].Index1 = 0; }},
                                           Verderbnis{"PfeilZielIstPfeil", StromGetError,
                                                      [](auto& d) { d.Saetze[4].Index2 = 5; }},
                                           Verderbnis{"ZuflussIstWolke", StromGetError,
                                                      [](auto& d) { d.Saetze[0].Zufluesse = {1}; }},
                                           Verderbnis{"WirkungIstZustand", StromGetError,
                                                      [](auto& d) { d.Saetze[3].Wirkungen = {0}; }},
                                           Verderbnis{
                                               "WirkungWeitWeg", StromGetError,
                                               [](auto& d) { d.Saetze[3].Wirkungen = {32767}; }},
                                           Verderbnis{
                                               "PfeilNurBeimZiel", StromGetError,
                                               [](auto& d) { d.Saetze[0].Wirkungen.clear(); }},
                                           Verderbnis{"PfeilZweimalEingetragen", StromGetError,
                                                      [](auto& d) {
                                                          // Arrow 4 is a valid input of this flow; what makes
                                                          // the file unusable is the second entry for it.
                                                          d.Saetze[2].Eingaenge = {4, 4, 5};
                                                      }},
                                           Verderbnis{"PfeilBeimFalschenZiel", StromGetError,
                                                      [](auto& d) { d.Saetze[3].Eingaenge = {5}; }},
                                           Verderbnis{"FlussNichtBeimZustand", StromGetError,
                                                      [](auto& d) {
                                                          // The flow still names the state as its sink, but
                                                          // the state no longer lists the flow.
                                                          d.Saetze[0].Zufluesse.clear();
                                                      }},
                                           Verderbnis{"FlussAlsAbflussStattZufluss", StromGetError,
                                                      [](auto& d) {
                                                          // The list of outflows was empty, so flow 2 now
                                                          // counts as leaving the state while its own record
                                                          // says that it enters.
                                                          std::swap(d.Saetze[0].Zufluesse,
                                                                    d.Saetze[0].Abfluesse);
                                                      }},
                                           Verderbnis{"WolkeZweierFluesse", StromGetError,
                                                      [](auto& d) {
                                                          // ein zweiter Fluss aus derselben Wolke
                                                          // in den Zustand
                                                          SatzBeschreibung f2 = d.Saetze[2];
                                                          // The copied arrows 4 and 5 end at the flow in
                                                          // position 2. Left in place, they would be a second
                                                          // contradiction beside the shared cloud.
                                                          f2.Eingaenge.clear();
                                                          // Added at the end, at position 6, so that the
                                                          // existing references keep their meaning.
                                                          d.Saetze.push_back(f2);
                                                          // The state lists both flows correctly, which leaves
                                                          // the cloud as the point of dispute: its record
                                                          // names flow 2 alone.
                                                          d.Saetze[0].Zufluesse = {2, 6};
                                                      }},
                                           Verderbnis{"ZweiteWolkeAmFremdenFluss", StromGetError,
                                                      [](auto& d) {
                                                          // eine Wolke, die der Fluss nicht
                                                          // kennt, nennt ihn als ihren
                                                          d.Saetze.push_back(d.Saetze[1]);
                                                      }},
                                           Verderbnis{"TabellenartDrei", StromGetError,
                                                      [](auto& d) { d.Saetze[3].Tabellenart = 3; }},
                                           Verderbnis{"PunktIstKeinPunkt", StromGetError,
                                                      [](auto& d) { d.Saetze[3].PunktTyp = 151; }},
                                           Verderbnis{"LeererPunkt", StromGetError,
                                                      [](auto& d) { d.Saetze[3].PunktTyp = 0; }},
                                           Verderbnis{
                                               "TabelleIstPunkt", StromGetError,
                                               [](auto& d) { d.Saetze[3].TabellenTyp = 158; }},
                                           Verderbnis{
                                               "TabelleUnbekannt", StromGetError,
                                               [](auto& d) { d.Saetze[3].TabellenTyp = 999; }},
                                           // der siebte Eintrag wäre die Numerik
                                           Verderbnis{"ZuVieleEintraege", StromGetError,
                                                      [](auto& d) { d.Anzahl = 7; }},
                                           Verderbnis{"ZuVieleZeilen", StromReadError,
                                                      [](auto& d) { d.Zeilenzahl = 32767; }}),
                         [](const ::testing::TestParamInfo<Verderbnis>& p) {
                             // Without this function the cases would be numbered, and a failure
                             // would not say which change was at work.
                             return std::string(p.param.Name);
                         });

TEST_F(Modelldatei, TabelleLeerOderOhneTabelleGiltAlsKeine) {
    DateiBeschreibung d = BeispielDatei();
    // DateiBytes now writes a bare 0 as the table type and leaves out the points, although they
    // are still in the description.
    d.Saetze[3].TabellenTyp = 0;
    Modell m;
    ASSERT_EQ(LiesModellAusBytes(DateiBytes(d), m), StromOk);
    EXPECT_FALSE(Als<WertObjekt>(m, 3).Tabelle);
    // Schreiben: Tabellenart 1 ohne Tabelle wird wieder Typ 0.
    EXPECT_EQ(ModellBytes(m.Objekte, m.Numerik), DateiBytes(d));
}

TEST_F(Modelldatei, UmlauteUndEszettInNamenUeberstehenSpeichernUndLaden) {
    ObjektListe liste;
    // Source text is UTF-8, where these seven characters take ten bytes; the model holds one byte
    // per character.
    const std::string groesse = Utf8NachWindows1252("Größe_Ä");
    ASSERT_EQ(groesse.size(), 7u) << "ein Byte je Zeichen";
    // In UTF-8 this name would take 59 bytes and not fit into the name field of 33.
    const std::string lang = Utf8NachWindows1252("ÄÖÜäöüß_ÄÖÜäöüß_ÄÖÜäöüß_ÄÖÜäöüß"); // 32 Zeichen
    auto* a = liste.Einfuegen(std::make_unique<ZustandObjekt>(50, 50, groesse));
    auto* b = liste.Einfuegen(std::make_unique<WertObjekt>(150, 50, lang));
    a->Gleichung = lang + "*2";
    liste.Einfuegen(std::make_unique<WirkPfeilObjekt>(a, b));
    NumerikParameter n;
    n.ModellInfo = {Utf8NachWindows1252("Äußerst übersichtlich")};

    const fs::path datei = Ordner / "umlaute.dyn";
    ASSERT_EQ(SchreibeModell(datei.string(), liste, n), StromOk);
    const Bytes roh = LiesDatei(datei);
    // The name starts at 14, after 8 bytes of list header and 2 each for type, width and height.
    // The third character is two bytes further on.
    EXPECT_EQ(roh[14 + 2], 0xF6) << "ö als ein Byte im Namen";

    Modell m;
    ASSERT_EQ(LiesModell(datei.string(), m), StromOk);
    EXPECT_EQ(m.Objekte.An(0)->Name, groesse);
    EXPECT_EQ(m.Objekte.An(1)->Name, lang);
    EXPECT_EQ(m.Objekte.FindeName(groesse), m.Objekte.An(0));
    EXPECT_EQ(m.Objekte.An(0)->Gleichung, lang + "*2");
    EXPECT_EQ(Windows1252NachUtf8(m.Numerik.ModellInfo.at(0)), "Äußerst übersichtlich");
}

TEST_F(Modelldatei, RealAusserhalbDesBereichsWirdGroessteReelle) {
    // Endzeit and Dt lie far outside the range of a six-byte real, one positive and one negative,
    // so both signs are covered.
    NumerikParameter n(0, 1e300, -1e300, 1, true);
    const Bytes b = ModellBytes(ObjektListe(), n);
    // Liste 8 Bytes, Typ 157, Startzeit ab 10
    const Bytes endzeit(b.begin() + 16, b.begin() + 22);
    const Bytes dt(b.begin() + 22, b.begin() + 28);
    EXPECT_EQ(endzeit, (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}));
    // Same magnitude as above; the sign is the top bit of the last byte, which turns 7F into FF.
    EXPECT_EQ(dt, (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(Modelldatei, KlasseOhneTypnummerMeldetPutErrorUndLaesstDieDateiStehen) {
    // Derives from a class that can be saved, to show that the type number of the base is not used
    // for a derived class.
    struct Fremd : WertObjekt {
        Fremd() : WertObjekt(0, 0, "fremd") {}
    };
    const fs::path datei = Ordner / "alt.dyn";
    SchreibeDatei(datei, DateiMitBestand());
    ObjektListe liste;
    liste.Einfuegen(std::make_unique<ZustandObjekt>(1, 1, "a"));
    // Comes second, so the failure arises after a valid object. The result must still be empty and
    // not hold the first record.
    liste.Einfuegen(std::make_unique<Fremd>());
    int status = StromOk;
    EXPECT_TRUE(ModellBytes(liste, NumerikParameter(), status).empty());
    EXPECT_EQ(status, StromPutError);
    status = SchreibeModell(datei.string(), liste, NumerikParameter());
    EXPECT_EQ(status, StromPutError);
    AufzeichnendeMeldung meldung;
    MeldeSchreibstatus(meldung, status);
    // A successful status must stay silent: the two calls together leave a single entry.
    MeldeSchreibstatus(meldung, StromOk);
    ASSERT_EQ(meldung.Eintraege.size(), 1u);
    EXPECT_EQ(meldung.Eintraege[0].Text, "PutError");
    EXPECT_EQ(meldung.Eintraege[0].Titel, "Modell speichern");
    // The old content has to survive in full, and the next check shows that no second file was
    // left beside it.
    EXPECT_EQ(LiesDatei(datei), DateiMitBestand());
    EXPECT_EQ(std::distance(fs::directory_iterator(Ordner), fs::directory_iterator{}), 1);
}

TEST_F(Modelldatei, FehlgeschlagenesSpeichernLaesstDieAlteDateiStehen) {
    ObjektListe liste;
    liste.Einfuegen(std::make_unique<ZustandObjekt>(1, 1, "a"));
    // Ziel ist ein Verzeichnis, oder sein Verzeichnis fehlt.
    fs::create_directory(Ordner / "ordner.dyn");
    // The path exists but is a directory, so it cannot be replaced by a file.
    EXPECT_EQ(SchreibeModell((Ordner / "ordner.dyn").string(), liste, NumerikParameter()),
              StromInitError);
    EXPECT_EQ(SchreibeModell((Ordner / "fehlt" / "x.dyn").string(), liste, NumerikParameter()),
              StromInitError);
    EXPECT_TRUE(fs::is_empty(Ordner / "ordner.dyn"));
    // The one entry is the directory made above: no temporary file is left, and the missing folder
    // was not created.
    EXPECT_EQ(std::distance(fs::directory_iterator(Ordner), fs::directory_iterator{}), 1);
}

TEST_F(Modelldatei, SpeichernErsetztDieDateiUndBehaeltIhreRechte) {
    const fs::path datei = Ordner / "rechte.dyn";
    // Longer than the new file of 529 bytes, so a tail of old bytes would show in the size.
    SchreibeDatei(datei, Bytes(2000, 0xEE));
    // Deliberately without read permission for others, so that rights carried over can be told
    // from those a new file usually gets.
    fs::permissions(datei, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ObjektListe liste;
    liste.Einfuegen(std::make_unique<ZustandObjekt>(100, 80, "Bestand"));
    ASSERT_EQ(SchreibeModell(datei.string(), liste, NumerikParameter()), StromOk);
    EXPECT_EQ(LiesDatei(datei).size(), 529u);
    EXPECT_EQ(fs::status(datei).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(Modelldatei, LesefehlerDesSystems) {
    Modell m = Vorhandenes();
    EXPECT_EQ(LiesModell((Ordner / "gibtsnicht.dyn").string(), m), StromInitError);
    // A directory exists, unlike the path before it, and so gives a different status. The same
    // model goes through both attempts and is checked once at the end.
    EXPECT_EQ(LiesModell(Ordner.string(), m), StromZugriffsfehler) << "ein Verzeichnis";
    ErwarteUnveraendert(m);
}

TEST(StromWort, JederZustandHatSeinWort) {
    // STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(StromWort(StromZugriffsfehler), "Zugriffsfehler");
    EXPECT_STREQ(StromWort(StromInitError), "InitError");
    EXPECT_STREQ(StromWort(StromReadError), "ReadError");
    EXPECT_STREQ(StromWort(StromSchreibFehler), "SchreibFehler");
    EXPECT_STREQ(StromWort(StromGetError), "GetError");
    EXPECT_STREQ(StromWort(StromPutError), "PutError");
}
