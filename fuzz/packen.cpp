// Beliebige Bytes durch den eigenen Packer und zurück durch libmspack: genau
// dieselben Bytes, und der Kopf nennt Länge und Zeichen.

#include "fuzz/Fuzzhilfe.h"
#include "installer/Entpacken.h"
#include "installer/Szdd.h"

#include <algorithm>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const char zeichen = groesse > 0 ? static_cast<char>(daten[0]) : 'X';
    const auto gepackt = PackeSzdd({daten, groesse}, zeichen);
    Pruefe(gepackt.has_value(), "packen gelingt");
    Pruefe((*gepackt)[9] == static_cast<std::uint8_t>(zeichen), "Zeichen im Kopf");
    Speicherausgabe aus;
    std::int64_t geschrieben = 0;
    Pruefe(EntpackeSpeicher(*gepackt, aus, geschrieben) == Entpackergebnis::Gut,
           "entpacken gelingt");
    Pruefe(aus.Daten.size() == groesse && std::equal(aus.Daten.begin(), aus.Daten.end(), daten),
           "dieselben Bytes");
    // Höchstens ein Flaggenbyte je acht Bytes mehr.
    Pruefe(gepackt->size() <= SzddKopflaenge + groesse + groesse / 8 + 1, "Größe");
    return 0;
}
