// Der XMILE-Leser gegen beliebige Bytes. Was er annimmt, muss stimmige Verweise
// haben, sich als Modelldatei und als XMILE schreiben und wieder lesen lassen.
//
// Mit KELVORA_SAAT=<ordner> legt der Start die XMILE-Modelle der Tests als Saat ab.

#include "exchange/Xmile.h"
#include "fuzz/Fuzzhilfe.h"
#include "model/Modelldatei.h"

#include <cstdlib>
#include <filesystem>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* ordner = std::getenv("KELVORA_SAAT");
    if (!ordner) return 0;
    std::error_code f;
    for (const auto& e : std::filesystem::directory_iterator("tests/data/xmile", f))
        std::filesystem::copy_file(e.path(), std::filesystem::path(ordner) / e.path().filename(),
                                   std::filesystem::copy_options::skip_existing, f);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    Modell m;
    Bericht bericht;
    std::string fehler;
    if (!LiesXmileAusBytes({daten, groesse}, m, bericht, fehler)) {
        Pruefe(!fehler.empty(), "ein Fehler hat einen Grund");
        Pruefe(m.Objekte.Leer(), "nach einem Fehler bleibt das Ziel leer");
        return 0;
    }
    Pruefe(m.Objekte.VerweiseStimmig(), "Verweise stimmig");
    if (m.Objekte.Anzahl() < 30000) {
        int status = StromOk;
        const auto bytes = ModellBytes(m.Objekte, m.Numerik, status);
        Pruefe(status == StromOk, "als Modelldatei schreibbar");
        Modell wieder;
        Pruefe(LiesModellAusBytes(bytes, wieder) == StromOk, "Modelldatei wieder lesbar");
    }
    Bericht export_;
    const std::string text = XmileText(m, export_);
    Modell zurueck;
    Bericht b2;
    Pruefe(LiesXmileAusBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()},
                             zurueck, b2, fehler),
           "das Geschriebene lässt sich lesen");
    Pruefe(zurueck.Objekte.Anzahl() >= 0, "");
    return 0;
}
