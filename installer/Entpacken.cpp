#include "installer/Entpacken.h"

#include <mspack.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

// Was libmspack als "Datei" bekommt: der Name, den es an open() weiterreicht,
// ist die Adresse eines solchen Stroms.
struct Strom {
    // Eingabe aus dem Speicher oder aus einer Datei
    std::span<const std::uint8_t> Speicher;
    bool AusDatei = false;
    std::string Pfad;
    int Fd = -1;
    std::int64_t Stelle = 0;
    bool Lesefehler = false;

    // Ausgabe mit Grenze
    Ausgabe* Ziel = nullptr;
    std::int64_t Grenze = 0;
    std::int64_t Geschrieben = 0;
    bool Ueberlang = false;
    bool Schreibfehler = false;
    std::vector<std::uint8_t> Puffer;

    void Leere() {
        if (!Puffer.empty() && !Ziel->Schreibe(Puffer.data(), Puffer.size())) Schreibfehler = true;
        Puffer.clear();
    }
};

Strom* AlsStrom(mspack_file* f) {
    return reinterpret_cast<Strom*>(f);
}

mspack_file* Oeffne(mspack_system*, const char* name, int art) {
    auto* s = reinterpret_cast<Strom*>(const_cast<char*>(name));
    if (art == MSPACK_SYS_OPEN_READ) {
        if (s->Ziel != nullptr) return nullptr;
        s->Stelle = 0;
        if (s->AusDatei) {
            s->Fd = ::open(s->Pfad.c_str(), O_RDONLY | O_CLOEXEC);
            if (s->Fd < 0) return nullptr;
        }
        return reinterpret_cast<mspack_file*>(s);
    }
    if (art == MSPACK_SYS_OPEN_WRITE && s->Ziel != nullptr)
        return reinterpret_cast<mspack_file*>(s);
    return nullptr;
}

void Schliesse(mspack_file* f) {
    Strom* s = AlsStrom(f);
    if (s->Ziel != nullptr) {
        s->Leere();
    } else if (s->Fd >= 0) {
        ::close(s->Fd);
        s->Fd = -1;
    }
}

int Lies(mspack_file* f, void* puffer, int anzahl) {
    Strom* s = AlsStrom(f);
    if (anzahl < 0 || s->Ziel != nullptr) return -1;
    if (!s->AusDatei) {
        const auto rest = static_cast<std::int64_t>(s->Speicher.size()) - s->Stelle;
        const std::int64_t n = rest < anzahl ? (rest < 0 ? 0 : rest) : anzahl;
        if (n > 0) std::memcpy(puffer, s->Speicher.data() + s->Stelle, static_cast<std::size_t>(n));
        s->Stelle += n;
        return static_cast<int>(n);
    }
    // Kurze Lesevorgänge hält libmspack für das Ende: bis zum Ende oder voll lesen.
    auto* p = static_cast<std::uint8_t*>(puffer);
    int gelesen = 0;
    while (gelesen < anzahl) {
        const ssize_t n = ::read(s->Fd, p + gelesen, static_cast<std::size_t>(anzahl - gelesen));
        if (n < 0) {
            if (errno == EINTR) continue;
            s->Lesefehler = true;
            return -1;
        }
        if (n == 0) break;
        gelesen += static_cast<int>(n);
    }
    s->Stelle += gelesen;
    return gelesen;
}

int Schreibe(mspack_file* f, void* puffer, int anzahl) {
    Strom* s = AlsStrom(f);
    if (anzahl < 0 || s->Ziel == nullptr) return -1;
    int erlaubt = anzahl;
    if (s->Geschrieben + anzahl > s->Grenze) {
        s->Ueberlang = true;
        erlaubt = static_cast<int>(s->Grenze - s->Geschrieben);
    }
    const auto* p = static_cast<const std::uint8_t*>(puffer);
    s->Puffer.insert(s->Puffer.end(), p, p + erlaubt);
    s->Geschrieben += erlaubt;
    if (s->Puffer.size() >= 65536) s->Leere();
    return s->Schreibfehler ? -1 : erlaubt;
}

int Suche(mspack_file* f, off_t wo, int art) {
    Strom* s = AlsStrom(f);
    if (s->Ziel != nullptr) return -1;
    std::int64_t ende = static_cast<std::int64_t>(s->Speicher.size());
    if (s->AusDatei) {
        const off_t e = ::lseek(s->Fd, 0, SEEK_END);
        if (e < 0) return -1;
        ende = e;
    }
    std::int64_t neu = wo;
    if (art == MSPACK_SYS_SEEK_CUR)
        neu += s->Stelle;
    else if (art == MSPACK_SYS_SEEK_END)
        neu += ende;
    else if (art != MSPACK_SYS_SEEK_START)
        return -1;
    if (neu < 0 || neu > ende) return -1;
    if (s->AusDatei && ::lseek(s->Fd, static_cast<off_t>(neu), SEEK_SET) < 0) return -1;
    s->Stelle = neu;
    return 0;
}

off_t Stelle(mspack_file* f) {
    Strom* s = AlsStrom(f);
    return static_cast<off_t>(s->Ziel != nullptr ? s->Geschrieben : s->Stelle);
}

void Nachricht(mspack_file*, const char*, ...) {}

void* Hole(mspack_system*, std::size_t anzahl) {
    return std::malloc(anzahl);
}

void Gib(void* p) {
    std::free(p);
}

void Kopiere(void* von, void* nach, std::size_t anzahl) {
    std::memmove(nach, von, anzahl);
}

mspack_system System = {Oeffne,    Schliesse, Lies, Schreibe, Suche,  Stelle,
                        Nachricht, Hole,      Gib,  Kopiere,  nullptr};

struct Entpacker {
    Entpacker() {
        int test = MSPACK_ERR_OK;
        MSPACK_SYS_SELFTEST(test);
        if (test == MSPACK_ERR_OK) d = mspack_create_szdd_decompressor(&System);
    }
    ~Entpacker() {
        if (d != nullptr) mspack_destroy_szdd_decompressor(d);
    }
    msszdd_decompressor* d = nullptr;
};

const char* AlsName(Strom& s) {
    return reinterpret_cast<const char*>(&s);
}

Entpackergebnis Entpacke(Strom& ein, Ausgabe& ausgabe, std::int64_t& geschrieben) {
    geschrieben = 0;
    Entpacker e;
    if (e.d == nullptr) return Entpackergebnis::Beschaedigt;
    msszddd_header* kopf = e.d->open(e.d, AlsName(ein));
    if (kopf == nullptr) {
        const int fehler = e.d->last_error(e.d);
        if (fehler == MSPACK_ERR_OPEN) return Entpackergebnis::NichtVorhanden;
        return ein.Lesefehler ? Entpackergebnis::Lesefehler : Entpackergebnis::Beschaedigt;
    }
    Strom aus;
    aus.Ziel = &ausgabe;
    aus.Grenze = static_cast<std::int64_t>(kopf->length);
    const int fehler = e.d->extract(e.d, kopf, AlsName(aus));
    e.d->close(e.d, kopf);
    geschrieben = aus.Geschrieben;
    if (aus.Schreibfehler) return Entpackergebnis::Schreibfehler;
    if (ein.Lesefehler) return Entpackergebnis::Lesefehler;
    if (fehler != MSPACK_ERR_OK || aus.Ueberlang || aus.Geschrieben != aus.Grenze)
        return Entpackergebnis::Beschaedigt;
    return Entpackergebnis::Gut;
}

} // namespace

Kopfergebnis LiesSzddKopf(const std::string& pfad, Szddkopf& kopf) {
    Entpacker e;
    if (e.d == nullptr) return Kopfergebnis::KeinSzdd;
    Strom ein;
    ein.AusDatei = true;
    ein.Pfad = pfad;
    msszddd_header* h = e.d->open(e.d, AlsName(ein));
    if (h == nullptr)
        return e.d->last_error(e.d) == MSPACK_ERR_OPEN ? Kopfergebnis::NichtVorhanden
                                                       : Kopfergebnis::KeinSzdd;
    kopf.FehlendesZeichen = h->missing_char;
    kopf.Laenge = static_cast<std::int64_t>(h->length);
    e.d->close(e.d, h);
    return Kopfergebnis::Gut;
}

Entpackergebnis EntpackeDatei(const std::string& pfad, Ausgabe& ausgabe,
                              std::int64_t& geschrieben) {
    Strom ein;
    ein.AusDatei = true;
    ein.Pfad = pfad;
    return Entpacke(ein, ausgabe, geschrieben);
}

Entpackergebnis EntpackeSpeicher(std::span<const std::uint8_t> daten, Ausgabe& ausgabe,
                                 std::int64_t& geschrieben) {
    Strom ein;
    ein.Speicher = daten;
    return Entpacke(ein, ausgabe, geschrieben);
}
