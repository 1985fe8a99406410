// Startwerte zur Startzeit: alles, was ein Startwert nennt, in der Reihenfolge
// seiner Abhängigkeiten mit dem Übersetzer der Gleichungssprache gerechnet.

#include "equations/Uebersetzer.h"
#include "exchange/KelvoraSyntax.h"
#include "exchange/Plan.h"
#include "platform/Zeichensatz.h"

#include <deque>
#include <functional>
#include <memory>

namespace {
// ZEIT, DT und Zahlen rechnet der Lauf selbst zur Startzeit; nur Namen nicht.
bool NenntObjekte(const Ausdruck& a) {
    if (a.IstName()) return true;
    for (const Ausdruck& k : a.Kinder)
        if (NenntObjekte(k)) return true;
    return false;
}
} // namespace

void BerechneStartwerte(Plan& p, Bericht& bericht) {
    const std::size_t n = p.Objekte.size();
    std::vector<std::size_t> offen;
    for (std::size_t i = 0; i < n; ++i) {
        const Planobjekt& o = p.Objekte[i];
        if (o.Typ == Planobjekt::Art::Zustand && !o.Abgelehnt && !o.Unveraendert && NenntObjekte(o.Gleichung))
            offen.push_back(i);
    }
    if (offen.empty()) return;

    AufzeichnendeMeldung stumm;
    Uebersetzer u(stumm);
    u.LerneFunktionen();
    u.SetzeVariable(u.ZeitEintrag, p.Start);
    u.SetzeVariable(u.DtEintrag, p.Dt);
    u.SetzeStartzeit(p.Start);
    std::vector<double> wert(n, 0.0);
    std::unique_ptr<bool[]> merker(new bool[n]());
    std::deque<std::vector<double>> verlauf(n);
    for (std::size_t i = 0; i < n; ++i)
        u.BindeVariable(p.Objekte[i].Name, &wert[i], &merker[i], &verlauf[i]);

    enum { Offen, InArbeit, Fertig, Fehlgeschlagen };
    std::vector<int> stand(n, Offen);
    std::vector<std::string> grund(n);
    std::function<bool(std::size_t)> rechne = [&](std::size_t i) -> bool {
        if (stand[i] == Fertig) return true;
        if (stand[i] == InArbeit) {
            grund[i] = "er hängt im Kreis von sich selbst ab";
            return false;
        }
        if (stand[i] == Fehlgeschlagen) return false;
        stand[i] = InArbeit;
        const Planobjekt& o = p.Objekte[i];
        bool gut = !o.Abgelehnt;
        if (!gut) grund[i] = Windows1252NachUtf8(o.Name) + " ist abgelehnt";
        for (int e : Eingaenge(p, o.Gleichung)) {
            if (!gut) break;
            const auto k = static_cast<std::size_t>(e);
            if (k == i) continue;
            if (!rechne(k)) {
                gut = false;
                grund[i] = grund[k].empty() ? Windows1252NachUtf8(p.Objekte[k].Name) + " lässt sich nicht rechnen"
                                            : grund[k];
            }
        }
        if (gut) {
            const PunktListe tabelle = o.Tabelle ? Tabellenpunkte(*o.Tabelle) : PunktListe{};
            auto baum = u.Uebersetze(Gleichungstext(o), o.Tabelle ? &tabelle : nullptr);
            if (!baum) {
                gut = false;
                grund[i] = "die Gleichung von " + Windows1252NachUtf8(o.Name) + " lässt sich nicht übersetzen";
            } else {
                wert[i] = u.Auswerten(baum.get());
                if (u.RechenFehler != Laufzeitfehler::Keiner) {
                    gut = false;
                    grund[i] = RechenfehlerMeldung(u.RechenFehler);
                    for (std::size_t z = 0; z + 1 < grund[i].size(); ++z)
                        if (grund[i][z] == '!') grund[i].resize(z);
                }
            }
        }
        stand[i] = gut ? Fertig : Fehlgeschlagen;
        return gut;
    };

    for (std::size_t i : offen) {
        Planobjekt& o = p.Objekte[i];
        const std::string vorher = SchreibeKelvoraAusdruck(o.Gleichung);
        if (rechne(i)) {
            o.Gleichung = Ausdruck::Zahl(wert[i]);
            bericht.Neu("»" + (o.Herkunft.empty() ? Windows1252NachUtf8(o.Name) : o.Herkunft) +
                        "«: der Startwert »" + Windows1252NachUtf8(vorher) + "« nennt andere Größen; er ist zur "
                        "Startzeit vorab berechnet: " + ZahlOhneExponent(wert[i]) + ".");
        } else {
            o.Abgelehnt = true;
            o.Grund = "der Startwert lässt sich nicht berechnen (" + grund[i] + ")";
            o.Rohtext = Windows1252NachUtf8(vorher);
        }
    }
}
