/*
 * Brings the files listed under "Dateien" to their targets. KopiereDateien splits each script
 * value into fields and calls KopiereDatei or EntpackeDatei. Both find the directory through
 * BereiteZielortVor, write into a Zieldatei and call Uebernimm only once all data has been
 * written. They share the counter KopierteBytes in the Zustand, from which the progress is
 * computed. An error is shown where it occurs, and the returned false ends the loop.
 */
#include "installer/Kopieren.h"

#include "installer/Entpacken.h"
#include "installer/Installtexte.h"
#include "installer/Optionen.h"
#include "installer/Pfade.h"
#include "installer/Szdd.h"
#include "installer/Zieldatei.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <new>
#include <unistd.h>

namespace {

// Returns false so that a failing step can report and leave in a single return statement.
bool Fehler(Installationsumgebung& u, int nummer) {
    ZeigeInstallFehler(u.Meldung_, u.Anzeige, nummer);
    return false;
}

// With the error_code form nothing is thrown; a path whose state cannot be determined counts as
// not existing.
bool Besteht(const std::string& pfad) {
    std::error_code fehler;
    return std::filesystem::exists(pfad, fehler);
}

// Das Zielverzeichnis einer Datei; "W" und "S" entstehen bei Bedarf.
std::optional<std::string> BereiteZielortVor(const Installationszustand& z, const Zielart& art) {
    auto ort = Zielort(z, art);
    if (ort && (art.Art == 'W' || art.Art == 'S')) {
        std::error_code fehler;
        // A failure is not reported here; the caller gets the path all the same. Numbered
        // directories are not created at this point.
        std::filesystem::create_directories(*ort, fehler);
    }
    return ort;
}

void MeldeFortschritt(Installationsumgebung& u) {
    u.Anzeige.Fortschritt(Prozent(u.Zustand.KopierteBytes, u.Zustand.Plattenbedarf));
    u.Anzeige.VerarbeiteNachrichten();
}

// Liest bis voll oder zum Ende; -1 bei einem Lesefehler.
long LiesBlock(int fd, std::uint8_t* puffer, std::size_t groesse) {
    std::size_t gelesen = 0;
    // read may deliver less than requested, so the loop continues until the buffer is full. A
    // short result therefore means the end of the file, and KopiereDatei relies on that to stop.
    while (gelesen < groesse) {
        const ssize_t n = ::read(fd, puffer + gelesen, groesse - gelesen);
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (n == 0) break;
        gelesen += static_cast<std::size_t>(n);
    }
    return static_cast<long>(gelesen);
}

// Closes the descriptor on every way out of KopiereDatei. Copying is forbidden because two owners
// would close the same descriptor twice.
struct Quelldatei {
    explicit Quelldatei(const std::string& pfad) : Fd(::open(pfad.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~Quelldatei() {
        if (Fd >= 0) ::close(Fd);
    }
    Quelldatei(const Quelldatei&) = delete;
    Quelldatei& operator=(const Quelldatei&) = delete;
    int Fd;
};

} // namespace

Zielart LiesZielart(std::string_view feld) {
    Zielart art;
    // Only the first character counts, and only as a capital: "System" gives 'S', while "s" goes
    // on to the number.
    if (!feld.empty() && (feld[0] == 'S' || feld[0] == 'W')) {
        art.Art = feld[0];
        return art;
    }
    art.Nummer = FuehrendeZiffern(feld);
    return art;
}

std::optional<std::string> Zielort(const Installationszustand& z, const Zielart& art) {
    if (art.Art == 'S') return z.Systemverzeichnis;
    if (art.Art == 'W') return z.Windowsverzeichnis;
    if (art.Nummer == 0) return z.Ziellaufwerk + z.Zielverzeichnis;
    // Numbers count from 1: with two entries, 1 and 2 are valid and 3 gives nothing. The negative
    // test comes first because the cast would turn a negative number into a huge one.
    if (art.Nummer < 0 || static_cast<std::size_t>(art.Nummer) > z.Unterverzeichnisse.size())
        return std::nullopt;
    const std::string& eintrag = z.Unterverzeichnisse[static_cast<std::size_t>(art.Nummer) - 1];
    if (eintrag.empty()) return std::nullopt;
    return z.Ziellaufwerk + eintrag;
}

std::uint16_t Prozent(std::int64_t kopiert, std::int32_t bedarf) {
    if (bedarf <= 0 || kopiert <= 0) return 0;
    // Whole-number division makes the result coarse: with a need of 250 the divisor is 2, so 250
    // copied bytes give 125. Below 100 the divisor would be 0, hence the second formula: 25 of 50
    // gives 50.
    const std::int64_t teiler = bedarf / 100;
    const std::int64_t p = teiler > 0 ? kopiert / teiler : kopiert * 100 / bedarf;
    return static_cast<std::uint16_t>(p > 65535 ? 65535 : p);
}

bool KopiereDatei(Installationsumgebung& u, const std::string& schluessel,
                  std::string_view ueberschreiben, const Zielart& art) {
    const std::string name = AlsUtf8(schluessel);
    // Ein Name mit Pfad würde die Verzeichnisse verlassen.
    if (!IstEinfacherName(name)) return Fehler(u, EingabedateiOeffnen);
    const auto ort = BereiteZielortVor(u.Zustand, art);
    if (!ort) return Fehler(u, AusgabedateiAnlegen);
    const std::string quelle = u.Zustand.Quelllaufwerk + u.Zustand.Quellverzeichnis + name;
    const std::string ziel = *ort + name;
    // An existing target without the overwrite mark counts as success. The source is not even
    // opened, and its bytes are not added to the progress.
    if (!EnthaeltJ(ueberschreiben) && Besteht(ziel)) return true;

    Quelldatei ein(quelle);
    if (ein.Fd < 0) return Fehler(u, EingabedateiOeffnen);
    Zieldatei aus;
    if (!aus.Oeffne(ziel)) return Fehler(u, AusgabedateiAnlegen);
    // nothrow turns a lack of memory into a message instead of an exception.
    std::unique_ptr<std::uint8_t[]> puffer(new (std::nothrow) std::uint8_t[Kopierblock]);
    if (!puffer) return Fehler(u, ZuwenigHauptspeicher);

    u.Anzeige.SetzeZeilen("Kopiere " + name, "");
    for (;;) {
        const long n = LiesBlock(ein.Fd, puffer.get(), Kopierblock);
        if (n < 0) return Fehler(u, Lesefehler);
        u.Zustand.KopierteBytes += n;
        if (!aus.Schreibe(puffer.get(), static_cast<std::size_t>(n)))
            return Fehler(u, Schreibfehler);
        MeldeFortschritt(u);
        // A file of 120000 bytes takes blocks of 50000, 50000 and 20000. One of exactly 100000
        // needs a third pass with 0 bytes to notice the end.
        if (static_cast<std::size_t>(n) < Kopierblock) break;
    }
    if (!aus.Uebernimm(RechteNachQuelle(ein.Fd))) return Fehler(u, Schreibfehler);
    return true;
}

bool EntpackeDatei(Installationsumgebung& u, const std::string& schluessel,
                   std::string_view ueberschreiben, const Zielart& art) {
    const std::string name = AlsUtf8(schluessel);
    if (!IstEinfacherName(name)) return Fehler(u, EingabedateiOeffnen);
    const std::string quelle = u.Zustand.Quelllaufwerk + u.Zustand.Quellverzeichnis + name;

    // Der entpackte Name steht im Kopf; eine ungepackte Datei behält ihren.
    Szddkopf kopf;
    const Kopfergebnis k = LiesSzddKopf(quelle, kopf);
    if (k == Kopfergebnis::NichtVorhanden) {
        // This message names the source path, so it needs the filled-in text that Fehler cannot
        // pass on.
        ZeigeInstallFehler(u.Meldung_, u.Anzeige, NichtDekomprimiert,
                           InstallText(NichtDekomprimiert, quelle));
        return false;
    }
    const std::string entpackt =
        k == Kopfergebnis::Gut ? EntpackterName(name, kopf.FehlendesZeichen) : name;
    // The header contributes a character to this name, so the name is checked again before it
    // becomes part of a target path.
    if (!IstEinfacherName(entpackt)) return Fehler(u, LzeDateiOeffnen);

    const auto ort = BereiteZielortVor(u.Zustand, art);
    if (!ort) return Fehler(u, LzeDateiAnlegen);
    const std::string ziel = *ort + entpackt;
    if (!EnthaeltJ(ueberschreiben) && Besteht(ziel)) return true;

    // A file without an SZDD header is refused only here. If its target already exists and must
    // not be overwritten, it has counted as done above.
    if (k != Kopfergebnis::Gut) return Fehler(u, LzeDateiOeffnen);
    Zieldatei aus;
    if (!aus.Oeffne(ziel)) return Fehler(u, LzeDateiAnlegen);

    u.Anzeige.SetzeZeilen("Kopiere " + name + " ...", "nach " + entpackt);
    std::int64_t geschrieben = 0;
    // The three arguments select the function from Entpacken.h, so this is not a recursion.
    const Entpackergebnis e = EntpackeDatei(quelle, aus, geschrieben);
    // Added before the result is examined, so the output of a failed unpacking counts too.
    u.Zustand.KopierteBytes += geschrieben;
    u.Anzeige.VerarbeiteNachrichten();
    switch (e) {
    case Entpackergebnis::Gut:
        break;
    case Entpackergebnis::Lesefehler:
        return Fehler(u, Lesefehler);
    case Entpackergebnis::Schreibfehler:
        return Fehler(u, Schreibfehler);
    case Entpackergebnis::NichtVorhanden:
    case Entpackergebnis::Beschaedigt:
        return Fehler(u, LzeDateiOeffnen);
    }
    if (!aus.Uebernimm(RechteNachQuelle(quelle))) return Fehler(u, Schreibfehler);
    MeldeFortschritt(u);
    return true;
}

bool KopiereDateien(Installationsumgebung& u) {
    u.Anzeige.ZeigeWartezeiger();
    const auto schluessel = u.Skript.Schluessel("Dateien", 9999);
    u.Zustand.KopierteBytes = 0;
    // Ohne Dateien ist nichts installiert.
    bool gut = false;
    for (const auto& s : schluessel) {
        // The fields are target, description, unpack mark and overwrite mark; missing ones read as
        // empty.
        const auto felder = TeileFelder(u.Skript.Lies("Dateien", s, "", 255));
        auto feld = [&](std::size_t i) { return i < felder.size() ? felder[i] : std::string(); };
        const Zielart art = LiesZielart(feld(0));
        u.Anzeige.SetzeBeschreibung(feld(1));
        gut = EnthaeltJ(feld(2)) ? EntpackeDatei(u, s, feld(3), art)
                                 : KopiereDatei(u, s, feld(3), art);
        if (!gut) break;
    }
    // The loop is left by break, not by return, so these steps also run after an error and the
    // pointer is restored in either case.
    u.Anzeige.VerarbeiteNachrichten();
    u.Anzeige.Piep();
    u.Anzeige.Warte(1500);
    u.Anzeige.StelleZeigerWiederHer();
    return gut;
}
