#include "output/Laufausgaben.h"

#include "output/Skalenwert.h"
#include "platform/Zeichensatz.h"

#include <optional>

namespace {

bool IstKurve(const SimuObjekt& o) {
    return o.Kurve >= 1 && o.Kurve <= 4;
}

// Wie viele der Schritte 0 bis n durch u teilbar sind.
std::size_t GespeicherteSchritte(std::int32_t n, std::int32_t u) {
    return n < 0 ? 0 : static_cast<std::size_t>(n / u) + 1;
}

} // namespace

Laufausgaben::Laufausgaben(Ausgabefenster& fenster, const Ausgabewahl& wahl,
                           std::function<std::string()> datum)
    : fenster_(fenster), wahl_(wahl), datum_(std::move(datum)) {}

void Laufausgaben::AusgabenVorbereiten(const Laufstand& lauf) {
    lauf.Numerik.Maximum = 0;
    lauf.Numerik.Minimum = 0;
    kurvenobjekte_.clear();
    phasenX_ = phasenY_ = nullptr;
    for (const auto& o : lauf.Objekte) {
        if (o->Kurve > 0) {
            kurvenobjekte_.push_back(o.get());
            if (wahl_.AutoSkala || wahl_.GleicheSkala) o->Maximum = o->Minimum = 0;
        }
        if (o->Phasenrolle == 1) phasenX_ = o.get();
        if (o->Phasenrolle == 2) phasenY_ = o.get();
    }
    xMax_ = yMax_ = 1.0;
    xMin_ = yMin_ = 0.0;
    x_ = y_ = 0.0;

    if (Tabellenziel* tabelle = fenster_.AktuelleTabelle()) tabelle->TabelleLeeren();
    if (Diagrammziel* zeit = fenster_.AktuellesZeitdiagramm()) {
        Diagrammfenster& bild = zeit->Diagrammbild();
        bild.LeereKurven();
        // Jeder Punkt braucht nur seinen Platz: die Zahl der Schritte steht fest.
        for (const SimuObjekt* o : kurvenobjekte_)
            if (IstKurve(*o))
                bild.Bild().ReservierePunkte(bild.KurvenNummer(o->Kurve),
                                             GespeicherteSchritte(lauf.N, lauf.U));
    }
    if (Diagrammziel* phase = fenster_.AktuellesPhasendiagramm()) {
        Diagrammfenster& bild = phase->Diagrammbild();
        bild.LeereKurven();
        bild.Bild().ReservierePunkte(bild.KurvenNummer(1), GespeicherteSchritte(lauf.N, 1));
    }
}

void Laufausgaben::AusgabenBeschriften(const Laufstand& lauf) {
    if (Diagrammziel* zeit = fenster_.AktuellesZeitdiagramm()) {
        Diagrammfenster& bild = zeit->Diagrammbild();
        for (const SimuObjekt* o : kurvenobjekte_)
            if (IstKurve(*o))
                bild.Bild().SetzeKurvenname(bild.KurvenNummer(o->Kurve),
                                            Windows1252NachUtf8(o->Name));
    }
    if (Tabellenziel* tabelle = fenster_.AktuelleTabelle()) tabelle->Tabellenkopf(lauf);
}

void Laufausgaben::SchrittAusgeben(const Laufstand& lauf, std::int32_t k) {
    const bool gespeichert = k % lauf.U == 0;
    if (gespeichert) {
        if (Diagrammziel* zeit = fenster_.AktuellesZeitdiagramm()) {
            Diagrammfenster& bild = zeit->Diagrammbild();
            const bool eigeneBereiche = wahl_.AutoSkala && !wahl_.GleicheSkala;
            NumerikParameter& nu = lauf.Numerik;
            for (SimuObjekt* o : kurvenobjekte_) {
                const double w = o->Wert;
                if (IstKurve(*o)) {
                    bild.Bild().NeuerPunkt(bild.KurvenNummer(o->Kurve), lauf.Zeit, w);
                    if (eigeneBereiche) {
                        if (w < o->Minimum) o->Minimum = w;
                        if (w > o->Maximum) o->Maximum = w;
                    }
                }
                if (w > nu.Maximum) nu.Maximum = w;
                if (w < nu.Minimum) nu.Minimum = w;
            }
        }
    }
    if (Diagrammziel* phase = fenster_.AktuellesPhasendiagramm()) {
        if (phasenX_ != nullptr) x_ = phasenX_->Wert;
        if (phasenY_ != nullptr) y_ = phasenY_->Wert;
        if (x_ > xMax_) xMax_ = x_;
        if (x_ < xMin_) xMin_ = x_;
        if (y_ > yMax_) yMax_ = y_;
        if (y_ < yMin_) yMin_ = y_;
        Diagrammfenster& bild = phase->Diagrammbild();
        bild.Bild().NeuerPunkt(bild.KurvenNummer(1), x_, y_);
    }
    if (gespeichert)
        if (Tabellenziel* tabelle = fenster_.AktuelleTabelle()) tabelle->Tabellenzeile(lauf);
}

void Laufausgaben::ZeitdiagrammAbschliessen(const Laufstand& lauf, Diagrammfenster& bild) {
    NumerikParameter& nu = lauf.Numerik;
    if (wahl_.AutoSkala) {
        double max = nu.Maximum;
        double min = nu.Minimum;
        if (max <= min) {
            min = 0;
            max = 10;
        }
        if (max > 1e10) max = 1e10;
        if (min < -1e10) min = -1e10;
        nu.Maximum = max;
        nu.Minimum = min;
        bild.SetzeSkalierung(nu.Startzeit, nu.Endzeit, RundeSkalenwert(min), RundeSkalenwert(max));
    } else {
        bild.SetzeSkalierung(nu.Startzeit, nu.Endzeit, wahl_.SkalaMin, wahl_.SkalaMax);
    }
    if (!wahl_.GleicheSkala) {
        for (const SimuObjekt* o : kurvenobjekte_) {
            if (!IstKurve(*o)) continue;
            const int nummer = bild.KurvenNummer(o->Kurve);
            if (wahl_.AutoSkala)
                bild.Bild().SetzeKurvenbereich(nummer, RundeSkalenwert(o->Minimum),
                                               RundeSkalenwert(o->Maximum));
            else
                bild.Bild().SetzeKurvenbereich(nummer, o->Minimum, o->Maximum);
        }
        // Die gemeinsame Prozentachse der Kurven mit eigenen Bereichen.
        bild.SetzeSkalierung(nu.Startzeit, nu.Endzeit, 0, 100);
    }
}

void Laufausgaben::AusgabenAbschliessen(const Laufstand& lauf) {
    Diagrammziel* zeit = fenster_.AktuellesZeitdiagramm();
    Diagrammziel* phase = fenster_.AktuellesPhasendiagramm();
    std::optional<std::string> datum;
    if (datum_ && (zeit != nullptr || phase != nullptr)) datum = datum_();
    if (zeit != nullptr) {
        Diagrammfenster& bild = zeit->Diagrammbild();
        ZeitdiagrammAbschliessen(lauf, bild);
        bild.SetzeDatum(datum);
        zeit->NeuZeichnen();
    }
    if (phase != nullptr) {
        Diagrammfenster& bild = phase->Diagrammbild();
        bild.SetzeSkalierung(RundeSkalenwert(xMin_), RundeSkalenwert(xMax_), RundeSkalenwert(yMin_),
                             RundeSkalenwert(yMax_));
        bild.SetzeDatum(datum);
        phase->NeuZeichnen();
    }
    if (Tabellenziel* tabelle = fenster_.AktuelleTabelle()) tabelle->TabelleNeuZeichnen();
}

void Laufausgaben::AusgabenVerwerfen(const Laufstand&) {
    // Ohne Neuzeichnen: die Fenster zeigen ihr altes Bild, bis etwas sie neu zeichnet.
    if (Diagrammziel* zeit = fenster_.AktuellesZeitdiagramm()) zeit->Diagrammbild().LeereKurven();
    if (Diagrammziel* phase = fenster_.AktuellesPhasendiagramm())
        phase->Diagrammbild().LeereKurven();
}
