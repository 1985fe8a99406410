// Dateien, die kelvora-sim nicht lesen oder schreiben kann: die Meldung des Programms
// und danach eine Zeile mit dem Grund; Rückgabewert 2.
#include "SimAufruf.h"

#include "simulation/TestModell.h"

#include <functional>
#include <optional>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace simtest;
using namespace testmodell;

namespace fs = std::filesystem;

namespace {

// Zustand an 0, Wolke an 1, Fluss an 2.
std::vector<std::uint8_t> ModellMitFluss() {
    // The order of creation fixes the byte offsets used in ModellLaesstSichNichtLesen; another
    // object or another order would shift them.
    Modell m;
    auto* s = Zustand(m, "S", "100");
    Fluss(m, "F", "1", nullptr, s);
    return ModellBytes(m.Objekte, m.Numerik);
}

// Builds the second line of the error output. The newline belongs to it because the tests compare
// the complete error text.
std::string Grund(const fs::path& pfad, const std::string& grund) {
    return "kelvora-sim: " + pfad.string() + ": " + grund + "\n";
}

// Als gewöhnlicher Nutzer: root darf jede Datei lesen und schreiben, also rechnet dann
// ein Kindprozess unter der Kennung von nobody. Leer, wenn der Wechsel nicht geht.
std::optional<Ergebnis> SimOhneRootrechte(const std::vector<std::string>& argumente) {
    // Without root rights the permission checks already apply, so no child process is needed.
    if (::geteuid() != 0) return Sim(argumente);
    int rohr[2];
    if (::pipe(rohr) != 0) return std::nullopt;
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(rohr[0]);
        // The groups go first and the user last: after setuid the process would no longer have the
        // right to change its groups. Leaving through _exit keeps the child from running the test
        // program's exit handlers or flushing output buffers copied from the parent.
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(99);
        const Ergebnis e = Sim(argumente);
        // The packet is status, length of Aus, then both texts back to back. The length marks the
        // border, since either text may contain newlines; status 2 with empty output starts with
        // "2", "0" and goes straight on to Fehler.
        const std::string paket = std::to_string(e.Status) + "\n" + std::to_string(e.Aus.size()) +
                                  "\n" + e.Aus + e.Fehler;
        for (std::size_t i = 0; i < paket.size();) {
            // write may accept only part of the data, so the loop continues from the first byte
            // not yet sent.
            const ssize_t n = ::write(rohr[1], paket.data() + i, paket.size() - i);
            if (n <= 0) ::_exit(98);
            i += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(rohr[1]);
    // Read to the end before waiting: a packet larger than the pipe's buffer would block the child
    // in write while the parent sat in waitpid. The end only arrives because the parent has closed
    // its own writing end.
    std::string paket;
    char puffer[4096];
    for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;)
        paket.append(puffer, static_cast<std::size_t>(n));
    ::close(rohr[0]);
    int status = 0;
    // A failed fork is caught first, as waitpid with -1 would wait for any child. Exit codes 98
    // and 99 also end here, and the callers then skip their test.
    if (kind < 0 || ::waitpid(kind, &status, 0) != kind || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return std::nullopt;
    std::istringstream ein(paket);
    Ergebnis e;
    std::size_t laenge = 0;
    ein >> e.Status >> laenge;
    // Removes just the newline after the length. Another formatted read would also swallow
    // whitespace that belongs to the output.
    ein.get();
    e.Aus.resize(laenge);
    ein.read(e.Aus.data(), static_cast<std::streamsize>(laenge));
    // Whatever follows the counted bytes is the error text.
    e.Fehler.assign(std::istreambuf_iterator<char>(ein), {});
    return e;
}

} // namespace

TEST(Dateifehler, ModellLaesstSichNichtLesen) {
    const auto ordner = Arbeitsordner();
    const auto bytes = ModellMitFluss();
    // The offsets build on one another: typ 8, name 8 + 6 = 14, wirkungen 14 + 33 + 256 + 8 + 1 =
    // 312. Only dt is counted from the end.
    const std::size_t typ = 8;                             // Typnummer des ersten Objekts
    const std::size_t name = typ + 6;                      // nach Typ, Breite, Höhe
    const std::size_t wirkungen = name + 33 + 256 + 8 + 1; // nach Gleichung, Rechteck, Definiert
    const std::size_t dt = bytes.size() - 15; // Dt, vor Intervall, Euler und Zeilenzahl
    // Guards the offsets: if the first object no longer starts here, the test stops before
    // damaging the wrong bytes.
    ASSERT_EQ(bytes[typ], 151);

    struct Fall {
        const char* datei;
        // Puts the broken file, or whatever stands in its place, at the given path before the
        // program runs.
        std::function<void(const fs::path&)> lege;
        const char* meldung;
        std::string grund;
    };
    // Yields a function that writes only the first n bytes. n is captured by value because it is
    // gone once teil returns; bytes is captured by reference and outlives all cases.
    const auto teil = [&](std::size_t n) {
        return [&bytes, n](const fs::path& p) {
            SchreibeBytes(p, std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + long(n)));
        };
    };
    // Yields a function that changes a single byte in a copy, so the cases do not affect each
    // other. at throws if the offset lies outside the model.
    const auto mit = [&](std::size_t stelle, std::uint8_t wert) {
        return [&bytes, stelle, wert](const fs::path& p) {
            auto b = bytes;
            b.at(stelle) = wert;
            SchreibeBytes(p, b);
        };
    };
    const std::string stelle = " (Lesen scheiterte bei Byte-Offset ";
    // Truncated files report the start of the unfinished field: 19 bytes end inside the name, yet
    // the offset given is 14. For verweis.dyn the sum skips the first two objects, 8 + 2 + 490 =
    // 500 and 500 + 2 + 428 = 930, then goes 2 + 426 into the flow, to 1358. The value 77 points
    // past a list whose last index is 2.
    const Fall faelle[] = {
        {"fehlt.dyn", [](const fs::path&) {}, "InitError", "Die Datei gibt es nicht."},
        {"ordner.dyn", [](const fs::path& p) { fs::create_directory(p); }, "Zugriffsfehler",
         "Das ist ein Verzeichnis, keine Datei."},
        {"datei.dyn/modell.dyn", [&](const fs::path& p) { SchreibeBytes(p.parent_path(), bytes); },
         "InitError", "Ein Teil des Pfads ist kein Verzeichnis."},
        {"leer.dyn", teil(0), "ReadError",
         "Keine gültige Modelldatei: Sie endet vorzeitig" + stelle + "0)."},
        // Abgeschnitten im Namen: die Stelle ist der Anfang des Felds, nicht das Dateiende.
        {"im_namen.dyn", teil(name + 5), "ReadError",
         "Keine gültige Modelldatei: Sie endet vorzeitig" + stelle + std::to_string(name) + ")."},
        {"in_der_numerik.dyn", teil(bytes.size() - 10), "ReadError",
         "Keine gültige Modelldatei: Sie endet vorzeitig" + stelle + std::to_string(dt) + ")."},
        {"fremder_typ.dyn", mit(typ, 160), "GetError",
         "Keine gültige Modelldatei: unerwarteter Inhalt" + stelle + "8)."},
        {"elf_pfeile.dyn", mit(wirkungen, 11), "GetError",
         "Keine gültige Modelldatei: unerwarteter Inhalt" + stelle + std::to_string(wirkungen) +
             ")."},
        // Der Fluss nennt als Quelle eine Stelle hinter der Liste: alles gelesen, doch
        // die Verweise passen nicht.
        {"verweis.dyn", mit(8 + 2 + 490 + 2 + 428 + 2 + 426, 77), "GetError",
         "Keine gültige Modelldatei: Die Verbindungen der Objekte passen nicht zusammen."},
    };
    for (const auto& f : faelle) {
        // A case name may contain a slash: for datei.dyn/modell.dyn the parent itself is written
        // as a file.
        const fs::path pfad = ordner / f.datei;
        f.lege(pfad);
        const Ergebnis e = Sim({pfad.string(), "--endzeit", "3"});
        EXPECT_EQ(e.Status, SimAufruffehler) << f.datei;
        EXPECT_EQ(e.Aus, "") << f.datei;
        EXPECT_EQ(e.Fehler,
                  std::string("Konstruktion öffnen: ") + f.meldung + "\n" + Grund(pfad, f.grund));
    }
}

TEST(Dateifehler, OhneLeserecht) {
    const auto ordner = Arbeitsordner();
    const fs::path pfad = ordner / "geheim.dyn";
    SchreibeBytes(pfad, ModellMitFluss());
    fs::permissions(pfad, fs::perms::none);
    const auto e = SimOhneRootrechte({pfad.string()});
    if (!e) GTEST_SKIP() << "kein Wechsel zu einem gewöhnlichen Nutzer möglich";
    EXPECT_EQ(e->Status, SimAufruffehler);
    EXPECT_EQ(e->Aus, "");
    // The first line is the same as for a missing file; only the reason tells the two apart.
    EXPECT_EQ(e->Fehler, "Konstruktion öffnen: InitError\n" +
                             Grund(pfad, "Zugriff verweigert: keine Berechtigung zum Lesen."));
}

TEST(Dateifehler, AusgabedateiLaesstSichNichtSchreiben) {
    const auto ordner = Arbeitsordner();
    const fs::path modell = ordner / "modell.dyn";
    SchreibeBytes(modell, ModellMitFluss());
    fs::create_directory(ordner / "ordner.csv");
    // For a target that cannot be opened the path appears twice, once in the message and once in
    // the reason line.
    const auto anlegen = [](const fs::path& p, const std::string& grund) {
        return "kelvora-sim: Ausgabedatei lässt sich nicht anlegen: " + p.string() + "\n" +
               Grund(p, grund);
    };
    struct Fall {
        fs::path ziel;
        std::string fehler;
    };
    // A vector rather than an array, because the last case is added only where the device exists.
    std::vector<Fall> faelle = {
        {ordner / "fehlt" / "aus.csv",
         anlegen(ordner / "fehlt" / "aus.csv",
                 "Das Verzeichnis, in das die Datei soll, gibt es nicht.")},
        {ordner / "ordner.csv",
         anlegen(ordner / "ordner.csv", "Das ist ein Verzeichnis, keine Datei.")},
    };
    // Öffnen gelingt, erst das Schreiben scheitert.
    if (fs::exists("/dev/full"))
        faelle.push_back(
            {"/dev/full", "kelvora-sim: Fehler beim Schreiben der Ausgabe.\n" +
                              Grund("/dev/full", "Auf dem Datenträger ist kein Platz mehr.")});
    for (const auto& f : faelle) {
        const Ergebnis e = Sim({modell.string(), "-o", f.ziel.string()});
        EXPECT_EQ(e.Status, SimAufruffehler) << f.ziel;
        EXPECT_EQ(e.Aus, "");
        EXPECT_EQ(e.Fehler, f.fehler);
    }
    // The failed call must not have created the missing directory.
    EXPECT_FALSE(fs::exists(ordner / "fehlt"));
}

TEST(Dateifehler, KonvertierungLaesstSichNichtSchreiben) {
    const auto ordner = Arbeitsordner();
    const fs::path modell = ordner / "modell.dyn";
    SchreibeBytes(modell, ModellMitFluss());
    fs::create_directory(ordner / "ordner.dyn");
    // The third target treats the model file itself as a directory.
    const struct {
        fs::path ziel;
        const char* grund;
    } faelle[] = {
        {ordner / "fehlt" / "neu.dyn", "Das Verzeichnis, in das die Datei soll, gibt es nicht."},
        {ordner / "ordner.dyn", "Das ist ein Verzeichnis, keine Datei."},
        {modell / "neu.dyn", "Ein Teil des Pfads ist kein Verzeichnis."},
    };
    for (const auto& f : faelle) {
        const Ergebnis e = Sim({modell.string(), "--konvertiere", f.ziel.string()});
        EXPECT_EQ(e.Status, SimAufruffehler) << f.ziel;
        EXPECT_EQ(e.Fehler, "Modell speichern: InitError\n" + Grund(f.ziel, f.grund));
    }
    // A failed conversion leaves nothing behind in the directory it was pointed at.
    EXPECT_TRUE(fs::is_empty(ordner / "ordner.dyn"));
}

TEST(Dateifehler, OhneSchreibrecht) {
    // Als root gehört der Ordner root, als Nutzer wird er schreibgeschützt.
    const auto ordner = Arbeitsordner();
    const fs::path modell = ordner / "modell.dyn";
    SchreibeBytes(modell, ModellMitFluss());
    const fs::path geschuetzt = ordner / "geschuetzt";
    fs::create_directory(geschuetzt);
    // Removing the write bits would not stop root, so there the protection comes from the change
    // of user instead.
    if (::geteuid() != 0)
        fs::permissions(geschuetzt,
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    const std::string verweigert = "Zugriff verweigert: keine Berechtigung zum Schreiben.";

    // Both calls run before any check, while the directory is still protected.
    const auto o = SimOhneRootrechte({modell.string(), "-o", (geschuetzt / "aus.csv").string()});
    const auto k =
        SimOhneRootrechte({modell.string(), "--konvertiere", (geschuetzt / "neu.dyn").string()});
    // Restored before the skip below, which returns at once and would otherwise leave the
    // directory locked.
    fs::permissions(geschuetzt, fs::perms::owner_all);
    if (!o || !k) GTEST_SKIP() << "kein Wechsel zu einem gewöhnlichen Nutzer möglich";
    EXPECT_EQ(o->Status, SimAufruffehler);
    EXPECT_EQ(o->Fehler, "kelvora-sim: Ausgabedatei lässt sich nicht anlegen: " +
                             (geschuetzt / "aus.csv").string() + "\n" +
                             Grund(geschuetzt / "aus.csv", verweigert));
    EXPECT_EQ(k->Status, SimAufruffehler);
    EXPECT_EQ(k->Fehler,
              "Modell speichern: InitError\n" + Grund(geschuetzt / "neu.dyn", verweigert));
    // Neither the output nor the conversion may leave a file, not even an empty one.
    EXPECT_TRUE(fs::is_empty(geschuetzt));
}
