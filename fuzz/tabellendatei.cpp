// Wertetabellen gegen beliebige Bytes: der Leser liest nichts außerhalb, am Stück
// und stückweise gibt er dasselbe, eine gelesene Tabelle ist aufsteigend und im
// Bereich der Reellen; der Editor öffnet sie ohne Teilung durch 0 und ohne
// Pixel außerhalb der ganzen Zahlen, und die Gleichung mit dem Inhalt als Pfad
// bleibt in 255 Zeichen mit genau einem Kommentar am Ende.

#include "editor/Tabellendatei.h"
#include "editor/Tabellenentwurf.h"
#include "editor/Tabellengleichung.h"
#include "editor/Tabellengrafik.h"
#include "equations/Uebersetzer.h"
#include "fuzz/Fuzzhilfe.h"
#include "model/Reell.h"

#include <cmath>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const Tabellenergebnis ganz = LiesWertetabelle(text);

    Tabellenleser leser;
    const std::size_t stueck = groesse > 0 ? 1 + daten[0] % 7 : 1;
    for (std::size_t i = 0; i < groesse; i += stueck) leser.Lies(text.substr(i, stueck));
    const Tabellenergebnis teile = leser.Ende();
    Pruefe(teile.Fehler == ganz.Fehler && teile.Zeile == ganz.Zeile &&
               teile.Punkte.size() == ganz.Punkte.size(),
           "stückweise wie am Stück");

    Pruefe(ganz.Ok() != ganz.Punkte.empty(), "Punkte genau bei Erfolg");
    Pruefe(ganz.Punkte.size() <= MaxTabellenpunkte,
           "höchstens so viele Punkte wie die Datei fasst");
    for (std::size_t i = 0; i < ganz.Punkte.size(); ++i) {
        const Tabellenpunkt& p = ganz.Punkte[i];
        Pruefe(std::fabs(p.X) <= GroessteReelle && std::fabs(p.Y) <= GroessteReelle,
               "im Bereich der Reellen");
        Pruefe(i == 0 || ganz.Punkte[i - 1].X <= p.X, "aufsteigend");
    }

    if (ganz.Ok()) {
        WertObjekt wert(0, 0, "W");
        wert.Tabellenart = 2;
        wert.Tabelle = std::make_unique<PunktListe>();
        for (const Tabellenpunkt& p : ganz.Punkte) wert.Tabelle->Anhaengen(p);
        ZaehlendeMeldung meldung;
        Uebersetzer sprache(meldung);
        sprache.LerneFunktionen();
        const Tabellenentwurf entwurf(wert, sprache);
        const Grafikmass mass{282, 253};
        for (double c : entwurf.C) {
            Pruefe(std::isfinite(c), "Skalenwert endlich");
            (void)mass.PunktY(c);
        }
        (void)entwurf.YListe();
    }

    const std::string g = Wertetabellengleichung("Zeit", text);
    Pruefe(g.size() <= MaxGleichungslaenge, "Gleichung höchstens 255 Zeichen");
    Pruefe(g.find('{') == g.rfind('{') && g.find('}') == g.size() - 1, "ein Kommentar am Ende");
    return 0;
}
