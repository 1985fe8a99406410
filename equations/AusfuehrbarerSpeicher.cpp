#include "equations/AusfuehrbarerSpeicher.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <mutex>

namespace {

// Ab dieser Größe liegt der Code in großen Seiten (2 MB): ein Seitenfehler
// statt einem je 4 KB, und ein Eintrag im TLB für den ganzen Code.
constexpr std::size_t GrosseSeite = std::size_t{2} << 20;
constexpr std::size_t AbGrosseSeite = 64 << 10;

std::size_t Seite() {
    const long s = sysconf(_SC_PAGESIZE);
    return s > 0 ? static_cast<std::size_t>(s) : 4096;
}

std::size_t Aufgerundet(std::size_t n, std::size_t einheit) {
    return (n + einheit - 1) / einheit * einheit;
}

// Die Seitengröße eines Bereichs folgt aus seiner Größe: einer in großen
// Seiten ist mindestens eine groß, einer in kleinen höchstens AbGrosseSeite.
std::size_t Einheit(std::size_t bereich) {
    return bereich >= GrosseSeite ? GrosseSeite : Seite();
}

// Der Bereich des zuletzt beendeten Codes bleibt für den nächsten Lauf: der
// braucht dann weder neue Seiten noch eine neue Abbildung. Wie der Vorrat
// der Halde gehört er dem Prozess; jeder Lauf beschreibt ihn ganz neu.
struct Vorrat {
    std::mutex Sperre;
    std::uint8_t* Anfang = nullptr;
    std::size_t Groesse = 0;
};

// Nie abgebaut: auch ein Code, der erst nach dem Ende von main freigegeben
// wird, findet ihn noch.
Vorrat& Zurueckgelegt() {
    static Vorrat* const v = new Vorrat;
    return *v;
}

} // namespace

std::unique_ptr<AusfuehrbarerSpeicher> AusfuehrbarerSpeicher::Reserviere(std::size_t groesse) {
    if (groesse == 0 || groesse > (std::size_t{1} << 40)) return nullptr;
    const bool gross = groesse >= AbGrosseSeite;
    const std::size_t einheit = gross ? GrosseSeite : Seite();
    const std::size_t n = Aufgerundet(groesse, einheit);
    {
        Vorrat& v = Zurueckgelegt();
        const std::lock_guard<std::mutex> sperre(v.Sperre);
        if (v.Anfang != nullptr) {
            std::uint8_t* const alt = v.Anfang;
            const std::size_t altGroesse = v.Groesse;
            v.Anfang = nullptr;
            // Erst wieder beschreibbar (nie zugleich ausführbar), dann wie neu.
            if (Einheit(altGroesse) == einheit && altGroesse >= n &&
                mprotect(alt, altGroesse, PROT_READ | PROT_WRITE) == 0)
                return std::unique_ptr<AusfuehrbarerSpeicher>(
                    new AusfuehrbarerSpeicher(alt, altGroesse));
            munmap(alt, altGroesse);
        }
    }
    // Für große Seiten so viel mehr, dass ein Anfang auf einer Grenze darin liegt.
    const std::size_t abgebildet = gross ? n + GrosseSeite : n;
    void* p = mmap(nullptr, abgebildet, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    auto* anfang = static_cast<std::uint8_t*>(p);
    if (gross) {
        const auto a = reinterpret_cast<std::uintptr_t>(p);
        auto* ausgerichtet = reinterpret_cast<std::uint8_t*>(Aufgerundet(a, GrosseSeite));
        if (ausgerichtet > anfang) munmap(anfang, static_cast<std::size_t>(ausgerichtet - anfang));
        const std::size_t rest = abgebildet - static_cast<std::size_t>(ausgerichtet - anfang) - n;
        if (rest > 0) munmap(ausgerichtet + n, rest);
        anfang = ausgerichtet;
        // Ohne große Seiten (abgeschaltet, keine frei) bleiben es kleine.
        madvise(anfang, n, MADV_HUGEPAGE);
    }
    return std::unique_ptr<AusfuehrbarerSpeicher>(new AusfuehrbarerSpeicher(anfang, n));
}

AusfuehrbarerSpeicher::~AusfuehrbarerSpeicher() {
    if (groesse_ == 0) return;
    Vorrat& v = Zurueckgelegt();
    {
        const std::lock_guard<std::mutex> sperre(v.Sperre);
        if (v.Anfang == nullptr) {
            v.Anfang = anfang_;
            v.Groesse = groesse_;
            return;
        }
    }
    munmap(anfang_, groesse_);
}

bool AusfuehrbarerSpeicher::Fertig(std::size_t benutzt) {
    const std::size_t n = Aufgerundet(benutzt == 0 ? 1 : benutzt, Einheit(groesse_));
    if (n > groesse_) return false;
    if (n < groesse_) {
        munmap(anfang_ + n, groesse_ - n);
        groesse_ = n;
    }
    return mprotect(anfang_, groesse_, PROT_READ | PROT_EXEC) == 0;
}
