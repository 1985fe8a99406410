#include "selbstpruefung/Selbstpruefung.h"

#include "selbstpruefung/Referenzwerte.h"
#include "selbstpruefung/Sha256.h"

#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

std::optional<Referenz> BerechneReferenz(const std::string& datei) {
    const int fd = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    Sha256 summe;
    Referenz r;
    std::vector<std::uint8_t> puffer(1 << 16);
    for (;;) {
        const ssize_t n = ::read(fd, puffer.data(), puffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        summe.Fuege(puffer.data(), static_cast<std::size_t>(n));
        r.Laenge += static_cast<std::uint64_t>(n);
    }
    ::close(fd);
    r.Summe = summe.Ende();
    return r;
}

std::optional<Referenz> LiesReferenz(const std::string& bibliothek, Pruefergebnis& fehler) {
    std::error_code f;
    if (!std::filesystem::exists(bibliothek, f)) {
        fehler = Pruefergebnis::BibliothekFehlt;
        return std::nullopt;
    }
    fehler = Pruefergebnis::BibliothekUnbrauchbar;
    void* griff = ::dlopen(bibliothek.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (griff == nullptr) return std::nullopt;
    std::optional<Referenz> ergebnis;
    if (void* symbol = ::dlsym(griff, KelvocrcFunktion); symbol != nullptr) {
        const auto abfrage = reinterpret_cast<KelvocrcAbfrage>(symbol);
        if (const KelvoraReferenz* k = abfrage(); k != nullptr && k->Fassung == 1) {
            Referenz r;
            r.Laenge = k->Laenge;
            for (std::size_t i = 0; i < r.Summe.size(); ++i) r.Summe[i] = k->Sha256[i];
            ergebnis = r;
            fehler = Pruefergebnis::Gut;
        }
    }
    ::dlclose(griff);
    return ergebnis;
}

Pruefergebnis PruefeProgramm(const std::string& programm, const std::string& bibliothek) {
    Pruefergebnis fehler = Pruefergebnis::Gut;
    const auto soll = LiesReferenz(bibliothek, fehler);
    if (!soll) return fehler;
    const auto ist = BerechneReferenz(programm);
    if (!ist) return Pruefergebnis::ProgrammUnlesbar;
    return *ist == *soll ? Pruefergebnis::Gut : Pruefergebnis::Veraendert;
}

std::string Prueftext(Pruefergebnis ergebnis) {
    const std::string ende = "\n\rKelvora wird beendet. Bitte installieren Sie das Programm neu.";
    switch (ergebnis) {
    case Pruefergebnis::Gut:
        return "";
    case Pruefergebnis::BibliothekFehlt:
        return "Die Prüfbibliothek kelvocrc fehlt im Programmverzeichnis." + ende;
    case Pruefergebnis::BibliothekUnbrauchbar:
        return "Die Prüfbibliothek kelvocrc ist beschädigt oder passt nicht zu diesem Programm." +
               ende;
    case Pruefergebnis::ProgrammUnlesbar:
        return "Die Programmdatei kann nicht gelesen werden." + ende;
    case Pruefergebnis::Veraendert:
        return "Die Programmdatei wurde verändert: sie stimmt nicht mit ihren Prüfwerten "
               "überein." +
               ende;
    }
    return "";
}

bool Selbstpruefung(Meldung& meldung, const std::string& programm, const std::string& bibliothek) {
    const Pruefergebnis ergebnis = PruefeProgramm(programm, bibliothek);
    if (ergebnis == Pruefergebnis::Gut) return true;
    meldung.Zeige(Prueftext(ergebnis), "Selbstprüfung", MeldungSymbol::Stopp, MeldungKnoepfe::Ok);
    return false;
}
