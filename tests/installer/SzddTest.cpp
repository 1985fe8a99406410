/*
 * Tests the packer against the unpacker: data packed with PackeSzdd must come back unchanged
 * through EntpackeSpeicher, and damaged data must be refused. Zufall supplies repeatable input,
 * Gepackt packs it and Entpacke unpacks it into memory while checking the reported byte count.
 * Further tests cover the packed file names, whose last character moves into the header, and the
 * reading of that header from disk.
 */
#include "Installerhilfe.h"

#include "installer/Entpacken.h"
#include "installer/Szdd.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// A fixed seed gives the same bytes in each run. A small value for verschiedene limits them to 0
// up to that value minus one, which produces many short repetitions for the packer to find.
std::vector<std::uint8_t> Zufall(std::size_t n, unsigned saat, int verschiedene = 256) {
    std::mt19937 z(saat);
    std::vector<std::uint8_t> d(n);
    for (auto& b : d) b = static_cast<std::uint8_t>(z() % static_cast<unsigned>(verschiedene));
    return d;
}

std::vector<std::uint8_t> Gepackt(const std::vector<std::uint8_t>& daten, char zeichen = 'E') {
    return PackeSzdd(daten, zeichen).value();
}

Entpackergebnis Entpacke(const std::vector<std::uint8_t>& gepackt, std::vector<std::uint8_t>& aus) {
    Speicherausgabe ausgabe;
    // Starts at -1 so that a counter left untouched fails the comparison below even when no byte
    // was written.
    std::int64_t geschrieben = -1;
    const Entpackergebnis e = EntpackeSpeicher(gepackt, ausgabe, geschrieben);
    EXPECT_EQ(geschrieben, static_cast<std::int64_t>(ausgabe.Daten.size()));
    // Replaces the caller's earlier content, so one buffer can serve several calls.
    aus = ausgabe.Daten;
    return e;
}

struct NamenFall {
    const char* Name;
    const char* Gepackt;
    char Zeichen;
};

class Namen : public ::testing::TestWithParam<NamenFall> {};

TEST_P(Namen, GepacktUndZurueck) {
    // The packed name loses one character, which is returned beside it and is needed to restore
    // the name. A null character says that nothing was removed.
    const auto [gepackt, zeichen] = GepackterName(GetParam().Name);
    EXPECT_EQ(gepackt, GetParam().Gepackt);
    EXPECT_EQ(zeichen, GetParam().Zeichen);
    EXPECT_EQ(EntpackterName(gepackt, zeichen), GetParam().Name);
}

// The last letter of the extension gives way to an underscore. Names without an extension get "._"
// appended instead, and neither a leading dot nor a dot at the very end counts as the start of an
// extension.
INSTANTIATE_TEST_SUITE_P(Dateien, Namen,
                         ::testing::Values(NamenFall{"PROG.EXE", "PROG.EX_", 'E'},
                                           NamenFall{"libkelvocrc.so", "libkelvocrc.s_", 'o'},
                                           NamenFall{"raeuber_beute.dyn", "raeuber_beute.dy_", 'n'},
                                           NamenFall{"kelvora", "kelvora._", '\0'},
                                           NamenFall{".versteckt", ".versteckt._", '\0'},
                                           NamenFall{"ende.", "ende.._", '\0'}));

TEST(Namen, OhneUnterstrichBleibtDerName) {
    // The character is used only if the name ends in an underscore, and a null character leaves
    // even such a name as it is.
    EXPECT_EQ(EntpackterName("PROG.EXE", 'X'), "PROG.EXE");
    EXPECT_EQ(EntpackterName("PROG.EX_", '\0'), "PROG.EX_");
}

// Was der Packer schreibt, ergibt durch libmspack wieder genau die Bytes.
TEST(Szdd, DurchLibmspackWiederDieselbenBytes) {
    // Covers empty and very short input, barely compressible and highly repetitive data. Blanks
    // get cases of their own because the format's window starts out filled with them, so matches
    // are possible before any data has been written.
    std::vector<std::vector<std::uint8_t>> faelle = {{},
                                                     {'A'},
                                                     {' ', ' ', ' ', ' '},
                                                     Zufall(100000, 1),
                                                     Zufall(100000, 2, 3),
                                                     std::vector<std::uint8_t>(70000, 0x20),
                                                     std::vector<std::uint8_t>(5000, 0)};
    // Wiederholung im Abstand des ganzen Fensters und knapp darüber.
    for (std::size_t abstand : {4095u, 4096u, 4097u}) {
        // Appending the block to itself puts each repeated byte exactly abstand bytes behind its
        // source. With random content there is hardly a nearer match, so the window limit is
        // really put to the test.
        auto block = Zufall(abstand, 7);
        auto d = block;
        d.insert(d.end(), block.begin(), block.end());
        faelle.push_back(d);
    }
    for (const auto& daten : faelle) {
        const auto gepackt = Gepackt(daten);
        std::vector<std::uint8_t> aus;
        EXPECT_EQ(Entpacke(gepackt, aus), Entpackergebnis::Gut) << daten.size();
        EXPECT_EQ(aus, daten) << daten.size();
    }
    // Wiederholungen packen sich wirklich.
    EXPECT_LT(Gepackt(std::vector<std::uint8_t>(70000, 0x20)).size(), 70000u / 8);
}

TEST(Szdd, KopfNenntZeichenUndLaenge) {
    Arbeitsordner ordner("kopf");
    // The length in the header is that of the unpacked data, hence 1234 whatever the packed size.
    SchreibeTestdatei(ordner / "PROG.EX_", Gepackt(Zufall(1234, 3), 'E'));
    SchreibeTestdatei(ordner / "KLAR.TXT", std::string("kein gepacktes Format"));
    Szddkopf kopf;
    EXPECT_EQ(LiesSzddKopf(ordner / "PROG.EX_", kopf), Kopfergebnis::Gut);
    EXPECT_EQ(kopf.FehlendesZeichen, 'E');
    EXPECT_EQ(kopf.Laenge, 1234);
    // A readable file in another format and a file that does not exist must give different
    // results.
    EXPECT_EQ(LiesSzddKopf(ordner / "KLAR.TXT", kopf), Kopfergebnis::KeinSzdd);
    EXPECT_EQ(LiesSzddKopf(ordner / "FEHLT.EX_", kopf), Kopfergebnis::NichtVorhanden);
}

// Beschädigte Dateien: nie mehr Bytes als der Kopf nennt, nie "gut".
TEST(Szdd, BeschaedigteDateienWerdenErkannt) {
    const auto daten = Zufall(20000, 4, 16);
    const auto gepackt = Gepackt(daten);
    std::vector<std::uint8_t> aus;

    // The lengths 0, 5 and 13 end inside the 14-byte header, 14 leaves the header alone, and 15
    // and 100 break off in the data.
    for (std::size_t laenge : {0u, 5u, 13u, 14u, 15u, 100u}) {
        std::vector<std::uint8_t> kurz(gepackt.begin(),
                                       gepackt.begin() + static_cast<long>(laenge));
        EXPECT_NE(Entpacke(kurz, aus), Entpackergebnis::Gut) << laenge;
    }
    auto abgeschnitten = gepackt;
    abgeschnitten.resize(gepackt.size() - 10);
    EXPECT_EQ(Entpacke(abgeschnitten, aus), Entpackergebnis::Beschaedigt);
    EXPECT_LT(aus.size(), daten.size());

    auto angehaengt = gepackt;
    // The unpacked data is complete here, yet surplus bytes after it still make the file count as
    // damaged.
    angehaengt.insert(angehaengt.end(), 500, 0xFF);
    EXPECT_EQ(Entpacke(angehaengt, aus), Entpackergebnis::Beschaedigt);
    EXPECT_EQ(aus.size(), daten.size());

    // Der Kopf nennt weniger als die Daten ergeben: Schluss an der genannten Länge.
    auto kleiner = gepackt;
    // Bytes 10 to 13 hold the length with the lowest byte first. They now say 16 where 20000 was
    // stored.
    kleiner[10] = 0x10;
    kleiner[11] = kleiner[12] = kleiner[13] = 0;
    EXPECT_EQ(Entpacke(kleiner, aus), Entpackergebnis::Beschaedigt);
    EXPECT_EQ(aus.size(), 0x10u);

    auto fremd = gepackt;
    // Spoils the signature at the start of the header, so unpacking has to stop before it writes
    // anything.
    fremd[2] = 'X';
    EXPECT_EQ(Entpacke(fremd, aus), Entpackergebnis::Beschaedigt);
    EXPECT_TRUE(aus.empty());
}

} // namespace
