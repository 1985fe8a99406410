// Die Halde von kelvora-sim auf großen Seiten.
#include "cli/Halde.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool GrosseSeitenAngeboten() {
    std::ifstream f("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string zeile;
    return std::getline(f, zeile) && zeile.find("[never]") == std::string::npos;
}

// Die Merkmale (VmFlags) der Abbildung, in der die Adresse liegt; leer, wo keine.
std::string MerkmaleBei(const void* p) {
    const auto a = reinterpret_cast<std::uintptr_t>(p);
    std::ifstream f("/proc/self/smaps");
    std::string zeile;
    bool drin = false;
    while (std::getline(f, zeile)) {
        unsigned long von = 0, bis = 0;
        if (std::sscanf(zeile.c_str(), "%lx-%lx ", &von, &bis) == 2 &&
            zeile.find(':') > zeile.find(' '))
            drin = von <= a && a < bis;
        else if (drin && zeile.rfind("VmFlags:", 0) == 0)
            return zeile.substr(8) + " ";
    }
    return {};
}

} // namespace

TEST(Halde, NeueBloeckeLiegenImBereichDerGrossenSeiten) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "eigene Halde des Sanitizers";
#else
    if (!GrosseSeitenAngeboten()) GTEST_SKIP() << "das System bietet keine großen Seiten";
    const std::size_t bereich = RichteHaldeEin(std::size_t{16} << 20);
    ASSERT_GE(bereich, std::size_t{2} << 20);
    // Ein großer Block (sonst eine eigene Abbildung) kommt aus dem Vorrat, und
    // zwar von der 2-MB-Grenze an: was davor frei war, ist belegt.
    void* gross = std::malloc(std::size_t{1} << 20);
    EXPECT_NE(MerkmaleBei(gross).find(" hg "), std::string::npos) << MerkmaleBei(gross);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(gross) % (std::uintptr_t{2} << 20), 0u);
    std::free(gross);
#endif
}
