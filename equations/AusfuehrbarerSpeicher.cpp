#include "equations/AusfuehrbarerSpeicher.h"

#include <sys/mman.h>
#include <unistd.h>

namespace {

// Eine große Seite (x86-64: 2 MB) und ab welcher Reservierung sie sich lohnt:
// der Code wird etwa ein Fünftel der Schätzung groß, ab 512 KB also rund 25
// Seiten. Jede kleine Seite kostet beim ersten Schreiben einen eigenen Fehler
// (auf virtuellen Maschinen mit Schattentabellen 10 bis 20 µs), die große einen
// für alle, und sie braucht im Lauf nur einen Eintrag im TLB.
constexpr std::size_t GrosseSeite = std::size_t{2} << 20;
constexpr std::size_t AbGrosserSeite = std::size_t{512} << 10;

std::size_t Seite() {
    const long s = sysconf(_SC_PAGESIZE);
    return s > 0 ? static_cast<std::size_t>(s) : 4096;
}

std::size_t Aufgerundet(std::size_t n, std::size_t einheit) {
    return (n + einheit - 1) / einheit * einheit;
}

} // namespace

std::unique_ptr<AusfuehrbarerSpeicher> AusfuehrbarerSpeicher::Reserviere(std::size_t groesse) {
    if (groesse == 0 || groesse > (std::size_t{1} << 40)) return nullptr;
    const bool gross = groesse >= AbGrosserSeite;
    const std::size_t n = Aufgerundet(groesse, gross ? GrosseSeite : Seite());
    // Große Seiten brauchen einen ausgerichteten Bereich: eine mehr abbilden.
    const std::size_t abgebildet = gross ? n + GrosseSeite : n;
    void* p = mmap(nullptr, abgebildet, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    auto* abbildung = static_cast<std::uint8_t*>(p);
    std::uint8_t* anfang = abbildung;
    if (gross) {
        const auto a = reinterpret_cast<std::uintptr_t>(p);
        anfang = abbildung + (Aufgerundet(a, GrosseSeite) - a);
        // Ohne große Seiten (abgeschaltet, keine frei) bleibt es bei kleinen.
        madvise(anfang, n, MADV_HUGEPAGE);
    }
    return std::unique_ptr<AusfuehrbarerSpeicher>(
        new AusfuehrbarerSpeicher(anfang, n, abbildung, abgebildet, gross));
}

AusfuehrbarerSpeicher::~AusfuehrbarerSpeicher() {
    if (abgebildet_ > 0) munmap(abbildung_, abgebildet_);
}

bool AusfuehrbarerSpeicher::Fertig(std::size_t benutzt) {
    const std::size_t n = Aufgerundet(benutzt == 0 ? 1 : benutzt, Seite());
    if (n > groesse_) return false;
    if (!grosseSeiten_ && n < groesse_) {
        munmap(anfang_ + n, groesse_ - n);
        groesse_ = abgebildet_ = n;
    }
    // Große Seiten: die ganze Abbildung auf einmal (Unberührtes kostet keinen
    // Speicher; ein Teil hieße, die große Seite zu zerlegen).
    return mprotect(abbildung_, abgebildet_, PROT_READ | PROT_EXEC) == 0;
}
