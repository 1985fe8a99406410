#include "cli/Halde.h"

#if defined(__linux__) && defined(__GLIBC__)

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdlib>

namespace {
constexpr std::uintptr_t GrosseSeite = std::uintptr_t{2} << 20;
constexpr int GroessterHaldenblock = 32 << 20;
constexpr int StandardVorrat = 128 << 10; // wie ohne Einstellung
void* fuellung = nullptr;                 // bleibt erreichbar

std::uintptr_t Adresse(void* p) {
    return reinterpret_cast<std::uintptr_t>(p);
}
} // namespace

std::size_t RichteHaldeEin(std::size_t vorrat) {
    if (vorrat > static_cast<std::size_t>(INT_MAX / 2)) vorrat = INT_MAX / 2;
    // Große Blöcke nicht einzeln abbilden, Freigegebenes nicht zurückgeben:
    // beides hieße neue, kalte Seiten.
    mallopt(M_MMAP_THRESHOLD, GroessterHaldenblock);
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * vorrat));
    mallopt(M_TOP_PAD, static_cast<int>(vorrat));
    // Ein Block, der nicht mehr an das Ende der Halde passt, lässt sie um den
    // Vorrat wachsen; volatile, damit der Übersetzer das Paar nicht streicht.
    auto* const alt = static_cast<char*>(sbrk(0));
    void* volatile anstoss = std::malloc(256 << 10);
    std::free(anstoss);
    mallopt(M_TOP_PAD, StandardVorrat);
    auto* const neu = static_cast<char*>(sbrk(0));
    if (alt == reinterpret_cast<char*>(-1) || neu == reinterpret_cast<char*>(-1) || neu <= alt)
        return 0;
    const std::uintptr_t anfang = (Adresse(alt) + GrosseSeite - 1) & ~(GrosseSeite - 1);
    const std::uintptr_t ende = Adresse(neu) & ~(GrosseSeite - 1);
    if (ende <= anfang) return 0;
    if (madvise(reinterpret_cast<void*>(anfang), ende - anfang, MADV_HUGEPAGE) != 0) return 0;
    // Das freie Ende der Halde reicht vom Ende des letzten Blocks bis zum Bruch
    // (keepcost). Was davon vor der Grenze liegt, bekommt ein Block, der nie
    // zurückkommt: er belegt Adressen, aber keinen Speicher (nur sein Kopf wird
    // geschrieben). Kam er aus einem freien Block statt vom Ende, geht er zurück.
    // Ein Block von n Bytes belegt n + 8, auf 16 aufgerundet; der nächste Block
    // beginnt dann mit seinem Kopf 16 Bytes vor der Grenze.
    const std::uintptr_t frei = Adresse(neu) - mallinfo2().keepcost;
    if (frei + 64 < anfang) {
        fuellung = std::malloc(anfang - frei - 24);
        if (Adresse(neu) - mallinfo2().keepcost != anfang - 16) {
            std::free(fuellung);
            fuellung = nullptr;
        }
    }
    return ende - anfang;
}

#else

std::size_t RichteHaldeEin(std::size_t) {
    return 0;
}

#endif
