// Beschädigte gepackte Dateien durch libmspack: nie mehr Bytes, als der Kopf
// nennt, und "gut" nur mit genau so vielen.
// Mit KELVORA_SAAT=<ordner> schreibt der Start einige gepackte Dateien als Saat.

#include "installer/Entpacken.h"
#include "fuzz/Fuzzhilfe.h"
#include "installer/Szdd.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Packs the content and writes it as one seed. A file that cannot be opened is skipped without a
// message, so a missing folder does not stop the start.
void SchreibeSaat(const std::string& ordner, const char* name, const std::string& inhalt) {
    const auto gepackt =
        PackeSzdd({reinterpret_cast<const std::uint8_t*>(inhalt.data()), inhalt.size()}, 'E');
    const std::string pfad = ordner + "/" + name;
    if (std::FILE* f = std::fopen(pfad.c_str(), "wb")) {
        std::fwrite(gepackt->data(), 1, gepackt->size(), f);
        std::fclose(f);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* ordner = std::getenv("KELVORA_SAAT")) {
        SchreibeSaat(ordner, "leer.EX_", "");
        SchreibeSaat(ordner, "text.EX_",
                     "Kelvora Kelvora Kelvora rechnet Modelle, Modelle, Modelle.");
        SchreibeSaat(ordner, "leerzeichen.EX_", std::string(5000, ' '));
        std::string muster;
        // 7 and 251 share no factor, so the bytes pass through all values 0 to 250 before they
        // repeat: 0, 7, 14 up to 245, then 252 % 251 = 1.
        for (int i = 0; i < 9000; ++i) muster += static_cast<char>(i * 7 % 251);
        SchreibeSaat(ordner, "muster.EX_", muster);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    Speicherausgabe aus;
    std::int64_t geschrieben = 0;
    const Entpackergebnis e = EntpackeSpeicher({daten, groesse}, aus, geschrieben);
    // Checked whatever the result, so also after a failure halfway through the data.
    Pruefe(geschrieben == static_cast<std::int64_t>(aus.Daten.size()), "gezählte Bytes");
    // The size is tested first, so that memcmp does not read past a short input.
    const bool kopf =
        groesse >= SzddKopflaenge && std::memcmp(daten, "SZDD\x88\xF0\x27\x33", 8) == 0;
    if (kopf) {
        // Low byte first: hex 2C 01 00 00 gives 300. Widening before the shift keeps a high byte
        // 13 from making the length negative.
        const std::int64_t laenge = static_cast<std::int64_t>(daten[10]) |
                                    (static_cast<std::int64_t>(daten[11]) << 8) |
                                    (static_cast<std::int64_t>(daten[12]) << 16) |
                                    (static_cast<std::int64_t>(daten[13]) << 24);
        Pruefe(geschrieben <= laenge, "nicht über die Länge des Kopfs");
        if (e == Entpackergebnis::Gut) Pruefe(geschrieben == laenge, "gut heißt vollständig");
    } else if (groesse >= 12 && std::memcmp(daten, "SZ \x88\xF0\x27\x33\xD1", 8) == 0) {
        // die Form von QBasic: Länge ab Byte 8
        std::int64_t laenge = 0;
        // Runs from byte 11 down to byte 8, so byte 8 ends up lowest.
        for (int i = 3; i >= 0; --i) laenge = (laenge << 8) | daten[8 + i];
        Pruefe(geschrieben <= laenge, "nicht über die Länge des Kopfs (QBasic)");
        if (e == Entpackergebnis::Gut) Pruefe(geschrieben == laenge, "gut heißt vollständig");
    } else {
        // Inputs with a matching signature but too few bytes for the header land here as well.
        Pruefe(e != Entpackergebnis::Gut, "ohne Kennung nicht gut");
    }
    return 0;
}
