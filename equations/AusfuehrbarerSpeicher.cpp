#include "equations/AusfuehrbarerSpeicher.h"

#include <sys/mman.h>
#include <unistd.h>

namespace {

std::size_t Seite() {
    const long s = sysconf(_SC_PAGESIZE);
    return s > 0 ? static_cast<std::size_t>(s) : 4096;
}

std::size_t AufSeiten(std::size_t n) {
    const std::size_t seite = Seite();
    return (n + seite - 1) / seite * seite;
}

} // namespace

std::unique_ptr<AusfuehrbarerSpeicher> AusfuehrbarerSpeicher::Reserviere(std::size_t groesse) {
    if (groesse == 0 || groesse > (std::size_t{1} << 40)) return nullptr;
    const std::size_t n = AufSeiten(groesse);
    void* p = mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
                   -1, 0);
    if (p == MAP_FAILED) return nullptr;
    return std::unique_ptr<AusfuehrbarerSpeicher>(
        new AusfuehrbarerSpeicher(static_cast<std::uint8_t*>(p), n));
}

AusfuehrbarerSpeicher::~AusfuehrbarerSpeicher() {
    if (groesse_ > 0) munmap(anfang_, groesse_);
}

bool AusfuehrbarerSpeicher::Fertig(std::size_t benutzt) {
    const std::size_t n = AufSeiten(benutzt == 0 ? 1 : benutzt);
    if (n > groesse_) return false;
    if (n < groesse_) {
        munmap(anfang_ + n, groesse_ - n);
        groesse_ = n;
    }
    return mprotect(anfang_, groesse_, PROT_READ | PROT_EXEC) == 0;
}
