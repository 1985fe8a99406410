/*
 * Runs the command line program as a function call inside the test process and hands back its
 * status and both output streams as text. A test first gets an empty folder, saves a model or raw
 * bytes there, passes the path to the call and then compares the text directly or splits it into
 * rows of numbers. The folder is derived from the running test, so it has to be requested inside a
 * test, and once only, because a second request deletes what the first one holds.
 */
#pragma once
// kelvora-sim im Testprozess aufrufen; Modelldateien in einem eigenen Ordner.

#include "cli/KelvoraSim.h"
#include "model/Modelldatei.h"

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace simtest {

struct Ergebnis {
    // Shows that no call has filled the result yet.
    int Status = -1;
    std::string Aus;
    std::string Fehler;
};

inline Ergebnis Sim(const std::vector<std::string>& argumente) {
    std::ostringstream aus, fehler;
    Ergebnis e;
    e.Status = KelvoraSim(argumente, aus, fehler);
    e.Aus = aus.str();
    e.Fehler = fehler.str();
    return e;
}

// Ein frischer Ordner je Test und Prozess (andere Bauordner testen gleichzeitig).
inline std::filesystem::path Arbeitsordner() {
    // Null outside a running test, so this cannot serve to initialise globals.
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    auto ordner = std::filesystem::temp_directory_path() /
                  ("kelvora-sim-test-" + std::to_string(::getpid())) /
                  (std::string(info->test_suite_name()) + "." + info->name());
    // Process numbers are reused, so an earlier run may have left files under the same path.
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);
    return ordner;
}

inline std::string Speichere(const std::filesystem::path& pfad, const Modell& m) {
    // EXPECT instead of ASSERT, because ASSERT returns without a value and this function has to
    // return the path.
    EXPECT_EQ(SchreibeModell(pfad.string(), m.Objekte, m.Numerik), 0);
    return pfad.string();
}

inline void SchreibeBytes(const std::filesystem::path& pfad, const std::vector<std::uint8_t>& b) {
    std::ofstream aus(pfad, std::ios::binary);
    aus.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

inline std::string LiesText(const std::filesystem::path& pfad) {
    // Binary, so line ends are compared as written. A missing file reads as empty text.
    std::ifstream ein(pfad, std::ios::binary);
    std::ostringstream s;
    s << ein.rdbuf();
    return s.str();
}

// CSV: Kopf und Zahlenzeilen. Jede Zahl muss sich ganz lesen lassen.
struct Tabelle {
    std::vector<std::string> Kopf;
    std::vector<std::vector<double>> Zeilen;

    std::size_t Spalte(const std::string& name) const {
        for (std::size_t i = 0; i < Kopf.size(); ++i)
            if (Kopf[i] == name) return i;
        // Records the failure and goes on with column 0, as the function has to return an index.
        ADD_FAILURE() << "keine Spalte " << name;
        return 0;
    }
};

inline std::vector<std::string> Teile(const std::string& zeile) {
    std::vector<std::string> teile;
    std::size_t anfang = 0;
    while (true) {
        const std::size_t p = zeile.find(';', anfang);
        // For the last part p is npos; the length is then far too large and substr cuts it at the
        // end of the line. Empty fields are kept: "a;;b" gives three parts, an empty line gives
        // one.
        teile.push_back(zeile.substr(anfang, p - anfang));
        if (p == std::string::npos) break;
        anfang = p + 1;
    }
    return teile;
}

inline Tabelle LiesCsv(const std::string& text) {
    Tabelle t;
    std::istringstream ein(text);
    std::string zeile;
    bool kopf = true;
    while (std::getline(ein, zeile)) {
        if (kopf) {
            t.Kopf = Teile(zeile);
            kopf = false;
            continue;
        }
        std::vector<double> werte;
        for (const std::string& feld : Teile(zeile)) {
            double x = 0;
            // Ignores the locale and accepts only a decimal point. Checking the end pointer as
            // well rejects fields such as "1,5", where reading stops after the 1.
            const auto r = std::from_chars(feld.data(), feld.data() + feld.size(), x);
            EXPECT_TRUE(r.ec == std::errc{} && r.ptr == feld.data() + feld.size())
                << "keine Zahl: " << feld;
            werte.push_back(x);
        }
        EXPECT_EQ(werte.size(), t.Kopf.size()) << zeile;
        t.Zeilen.push_back(std::move(werte));
    }
    return t;
}

} // namespace simtest
