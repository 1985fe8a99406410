// Der Leser der Modelldatei gegen beliebige Bytes. Was er annimmt, muss sich
// schreiben und wieder lesen lassen (mit denselben Bytes), und Löschen und
// Sortieren dürfen auf dem gelesenen Modell keinem Zeiger aus der Liste folgen.
//
// Mit KELVORA_SAAT=<ordner> schreibt der Start einige gültige Modelle als
// Saat in den Ordner.

#include "fuzz/Fuzzhilfe.h"
#include "model/Modelldatei.h"
#include "model/Objekte.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

void SchreibeSaat(const std::string& ordner, const char* name, const ObjektListe& l,
                  const NumerikParameter& n) {
    const auto bytes = ModellBytes(l, n);
    const std::string pfad = ordner + "/" + name;
    if (std::FILE* f = std::fopen(pfad.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

void Saat(const std::string& ordner) {
    {
        ObjektListe l;
        auto* z = l.Einfuegen(std::make_unique<ZustandObjekt>(100, 80, "Bestand"));
        z->Gleichung = "100";
        z->Definiert = true;
        SchreibeSaat(ordner, "bestand.dyn", l, NumerikParameter(0, 100, 1, 1, false));
    }
    ObjektListe l;
    auto* beute = l.Einfuegen(std::make_unique<ZustandObjekt>(100, 100, "Beute"));
    auto* raeuber = l.Einfuegen(std::make_unique<ZustandObjekt>(300, 100, "R\xe4uber"));
    auto quelle = std::make_unique<Wolke>(0, 100);
    auto* geburt =
        l.Einfuegen(std::make_unique<VentilObjekt>(0, 0, "Geburten", quelle.get(), beute));
    quelle->SetzeFluss(geburt, l);
    l.Einfuegen(std::move(quelle));
    auto* fressen = l.Einfuegen(std::make_unique<VentilObjekt>(0, 0, "Fressen", beute, raeuber));
    auto senke = std::make_unique<Wolke>(500, 100);
    auto* tod = l.Einfuegen(std::make_unique<VentilObjekt>(0, 0, "Tod", raeuber, senke.get()));
    senke->SetzeFluss(tod, l);
    l.Einfuegen(std::move(senke));
    auto* rate = l.Einfuegen(std::make_unique<WertObjekt>(100, 250, "Rate"));
    rate->Tabellenart = 1;
    rate->Tabelle = std::make_unique<PunktListe>();
    rate->Tabelle->Anhaengen({0, 0.5});
    rate->Tabelle->Anhaengen({10, 1.5});
    auto* k = l.Einfuegen(std::make_unique<KonstObjekt>(300, 250,
                                                        "Gr\xf6\xdf"
                                                        "e"));
    k->Gleichung = "0.1";
    l.Einfuegen(std::make_unique<WirkPfeilObjekt>(rate, geburt));
    l.Einfuegen(std::make_unique<WirkPfeilObjekt>(beute, geburt));
    l.Einfuegen(std::make_unique<WirkPfeilObjekt>(k, tod));
    l.Einfuegen(std::make_unique<WirkPfeilObjekt>(raeuber, fressen));
    NumerikParameter n(0, 50, 0.25, 1, true);
    n.ModellInfo = {"R\xe4uber und Beute", ""};
    SchreibeSaat(ordner, "raeuber_beute.dyn", l, n);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* ordner = std::getenv("KELVORA_SAAT")) Saat(ordner);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    Modell m;
    if (LiesModellAusBytes({daten, groesse}, m) != StromOk) return 0;

    int status = StromOk;
    const auto erste = ModellBytes(m.Objekte, m.Numerik, status);
    Pruefe(status == StromOk, "ein gelesenes Modell lässt sich schreiben");
    Modell wieder;
    Pruefe(LiesModellAusBytes(erste, wieder) == StromOk, "das Geschriebene lässt sich lesen");
    Pruefe(ModellBytes(wieder.Objekte, wieder.Numerik) == erste, "gleiche Bytes beim zweiten Mal");

    // Ein Objekt löschen, wie es der Editor täte (Wolken nie allein).
    ZaehlendeMeldung meldung;
    const int n = m.Objekte.Anzahl();
    for (int i = 0; i < n; ++i) {
        SimuObjekt* o = m.Objekte.An((i + daten[0]) % n);
        if (o->Art == ArtWolke) continue;
        o->MarkiereGeloescht(meldung);
        m.Objekte.Packe();
        break;
    }
    Pruefe(meldung.Anzahl == 0, "kein interner Fehler beim Löschen");
    Pruefe(m.Objekte.VerweiseStimmig(), "Verweise nach dem Löschen stimmig");
    m.Objekte.Sortiere();
    return 0;
}
