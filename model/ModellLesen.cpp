// Lesen der Modelldatei: je Datensatz eine Funktion, in der Reihenfolge der
// Felder. Was die Datei nicht hält, bleibt beim Anfangswert des Konstruktors.
// Jeder Fehler macht die Datei unbrauchbar; dann entsteht kein Modell.

#include "model/Datenstrom.h"
#include "model/Modelldatei.h"
#include "model/Objekte.h"
#include "model/Typnummern.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

namespace {

// Ein Fehler im Aufbau der Datei (falsche Art, unmögliche Anzahl).
void Aufbaufehler(Lesestrom& s) {
    s.Fehler(StromGetError);
}

std::int16_t LiesAnzahl(Lesestrom& s, std::int16_t hoechstens) {
    const std::int16_t n = s.LiesInt16();
    if (n < 0 || n > hoechstens) Aufbaufehler(s);
    return n;
}

// Verweiseinträge: 4 Bytes ohne Bedeutung, dann die Position. Die Positionen
// der gültigen Einträge merkt sich der Leser fürs Verknüpfen.
constexpr std::size_t Verweiseintrag = 6;

// Die Positionen der ersten anzahl Einträge ab q (die im Vorrat liegen).
void MerkePositionen(const std::uint8_t* q, int anzahl, Verweispositionen& vp) {
    for (std::size_t i = 0; static_cast<int>(i) < anzahl; ++i)
        vp.Merke(Int16Bei(q + i * Verweiseintrag + 4));
}

template <std::size_t N>
void LiesVerweise(Lesestrom& s, std::int16_t anzahl, Verweispositionen& vp) {
    if (const std::uint8_t* q = s.Direkt(N * Verweiseintrag, N * Verweiseintrag - 2)) {
        MerkePositionen(q, std::min(static_cast<int>(anzahl), static_cast<int>(N)), vp);
        return;
    }
    for (std::size_t i = 0; i < N; ++i) {
        s.Ueberspringe(4);
        const std::int16_t position = s.LiesInt16();
        if (static_cast<int>(i) < anzahl) vp.Merke(position);
    }
}

// Der Basisdatensatz und wo seine Felder beginnen.
namespace basis {
constexpr std::size_t Name = 4;
constexpr std::size_t Gleichung = Name + MaxNamenslaenge + 1;
constexpr std::size_t Rechteck = Gleichung + MaxGleichungslaenge + 1;
constexpr std::size_t Definiert = Rechteck + 8;
constexpr std::size_t Anzahlen = Definiert + 1;
constexpr std::size_t Verweise = Anzahlen + 4;
constexpr std::size_t Groesse = Verweise + 2 * MaxPfeile * Verweiseintrag;
static_assert(Groesse == 426);
} // namespace basis

// Der ganze Basisdatensatz in einem Zug, wenn er schon im Vorrat liegt und
// seine Anzahlen stimmen (dasselbe Ergebnis wie Feld für Feld, ohne je Feld zu
// prüfen); sonst false und nichts gelesen. Als zuletzt gelesenes Feld gilt
// danach, wie Feld für Feld, die letzte Position.
bool LiesBasisAufEinmal(Lesestrom& s, SimuObjekt& o, Verweispositionen& vp) {
    const std::uint8_t* q = s.Vorschau(basis::Groesse);
    if (q == nullptr) return false;
    const std::int16_t wirkungen = Int16Bei(q + basis::Anzahlen);
    const std::int16_t eingaenge = Int16Bei(q + basis::Anzahlen + 2);
    if (wirkungen < 0 || wirkungen > MaxPfeile || eingaenge < 0 || eingaenge > MaxPfeile)
        return false; // den Fehler meldet der Weg Feld für Feld, an seinem Feld
    s.Direkt(basis::Groesse, basis::Groesse - 2);
    o.Breite = Int16Bei(q);
    o.Hoehe = Int16Bei(q + 2);
    o.Name = TextImFeld(q + basis::Name, MaxNamenslaenge + 1);
    o.Gleichung = TextImFeld(q + basis::Gleichung, MaxGleichungslaenge + 1);
    o.Rechteck.Links = Int16Bei(q + basis::Rechteck);
    o.Rechteck.Oben = Int16Bei(q + basis::Rechteck + 2);
    o.Rechteck.Rechts = Int16Bei(q + basis::Rechteck + 4);
    o.Rechteck.Unten = Int16Bei(q + basis::Rechteck + 6);
    o.Definiert = q[basis::Definiert] != 0;
    o.AnzahlWirkungen = wirkungen;
    o.AnzahlEingaenge = eingaenge;
    MerkePositionen(q + basis::Verweise, wirkungen, vp);
    MerkePositionen(q + basis::Verweise + MaxPfeile * Verweiseintrag, eingaenge, vp);
    return true;
}

// Basisdatensatz, 426 Bytes (Typ 150, 153 und der Anfang jedes Objekts)
void LiesBasis(Lesestrom& s, SimuObjekt& o, Verweispositionen& vp) {
    if (LiesBasisAufEinmal(s, o, vp)) return;
    o.Breite = s.LiesInt16();
    o.Hoehe = s.LiesInt16();
    o.Name = s.LiesText(MaxNamenslaenge + 1);
    o.Gleichung = s.LiesText(MaxGleichungslaenge + 1);
    o.Rechteck.Links = s.LiesInt16();
    o.Rechteck.Oben = s.LiesInt16();
    o.Rechteck.Rechts = s.LiesInt16();
    o.Rechteck.Unten = s.LiesInt16();
    o.Definiert = s.LiesByte() != 0;
    o.AnzahlWirkungen = LiesAnzahl(s, MaxPfeile);
    o.AnzahlEingaenge = LiesAnzahl(s, MaxPfeile);
    LiesVerweise<MaxPfeile>(s, o.AnzahlWirkungen, vp);
    LiesVerweise<MaxPfeile>(s, o.AnzahlEingaenge, vp);
}

// Typ 151: Basis, Anzahl Zuflüsse, Anzahl Abflüsse, Abflüsse[5], Zuflüsse[5]
SimuObjekt* LiesZustand(Lesestrom& s, Verweispositionen& vp, ObjektListe& liste) {
    auto* z = liste.LegeAn<ZustandObjekt>(0, 0, "");
    LiesBasis(s, *z, vp);
    z->AnzahlZufluesse = LiesAnzahl(s, MaxFluesse);
    z->AnzahlAbfluesse = LiesAnzahl(s, MaxFluesse);
    LiesVerweise<MaxFluesse>(s, z->AnzahlAbfluesse, vp);
    LiesVerweise<MaxFluesse>(s, z->AnzahlZufluesse, vp);
    return z;
}

// Typ 50 mit Tabellenpunkten (Typ 158: X, Y)
std::unique_ptr<PunktListe> LiesPunktliste(Lesestrom& s) {
    auto liste = std::make_unique<PunktListe>();
    const std::int16_t n = LiesAnzahl(s, INT16_MAX);
    liste->Limit = s.LiesInt16();
    liste->Delta = s.LiesInt16();
    for (int i = 0; i < n && s.Ok(); ++i) {
        if (s.LiesInt16() != TypTabellenpunkt) {
            if (s.Ok()) Aufbaufehler(s);
            break;
        }
        Tabellenpunkt p;
        p.X = s.LiesReal();
        p.Y = s.LiesReal();
        liste->Anhaengen(p);
    }
    return liste;
}

// Typ 152: Basis, Tabellenart, XMin, XMax, YMin, YMax, [Tabelle als Typdatensatz]
SimuObjekt* LiesWert(Lesestrom& s, Verweispositionen& vp, ObjektListe& liste) {
    auto* w = liste.LegeAn<WertObjekt>(0, 0, "");
    LiesBasis(s, *w, vp);
    w->Tabellenart = s.LiesByte();
    if (w->Tabellenart > 2) Aufbaufehler(s);
    w->XMin = s.LiesReal();
    w->XMax = s.LiesReal();
    w->YMin = s.LiesReal();
    w->YMax = s.LiesReal();
    if (w->Tabellenart != 0 && s.Ok()) {
        const std::int16_t typ = s.LiesInt16();
        if (typ == TypListe)
            w->Tabelle = LiesPunktliste(s);
        else if (typ != TypKeins && s.Ok())
            Aufbaufehler(s);
    }
    return w;
}

// Typ 155: Basis, QuellIndex, SenkenIndex; Größe immer 40 × 30
SimuObjekt* LiesVentil(Lesestrom& s, Verweispositionen& vp, ObjektListe& liste) {
    auto* v = liste.LegeAn<VentilObjekt>(0, 0, "", nullptr, nullptr);
    LiesBasis(s, *v, vp);
    v->QuellIndex = s.LiesInt16();
    v->SenkenIndex = s.LiesInt16();
    v->Breite = 40;
    v->Hoehe = 30;
    v->VentilX = v->Rechteck.Links + v->Breite / 2;
    v->VentilY = v->Rechteck.Oben + v->Hoehe / 2 - 16;
    return v;
}

// Typ 154: Basis, FlussIndex
SimuObjekt* LiesWolke(Lesestrom& s, Verweispositionen& vp, ObjektListe& liste) {
    auto* w = liste.LegeAn<Wolke>(0, 0);
    LiesBasis(s, *w, vp);
    w->FlussIndex = s.LiesInt16();
    w->Definiert = true;
    return w;
}

// Typ 156: Basis, QuellIndex, ZielIndex
SimuObjekt* LiesPfeil(Lesestrom& s, Verweispositionen& vp, ObjektListe& liste) {
    auto* p = liste.LegeAn<WirkPfeilObjekt>(nullptr, nullptr);
    LiesBasis(s, *p, vp);
    p->QuellIndex = s.LiesInt16();
    p->ZielIndex = s.LiesInt16();
    return p;
}

// Typ 153: nur der Basisdatensatz
SimuObjekt* LiesKonst(Lesestrom& s, Verweispositionen& vp, ObjektListe& liste) {
    auto* k = liste.LegeAn<KonstObjekt>(0, 0, "");
    LiesBasis(s, *k, vp);
    return k;
}

// Ein Eintrag der Objektliste: nur Modellobjekte; alles andere ist ein Aufbaufehler.
// Das Objekt steht schon in der Liste, bevor seine Felder gelesen sind: scheitert
// das Lesen, verwirft der Aufrufer die ganze Liste.
SimuObjekt* LiesModellobjekt(Lesestrom& s, Verweispositionen& vp, ObjektListe& liste) {
    const std::int16_t typ = s.LiesInt16();
    if (!s.Ok()) return nullptr;
    switch (typ) {
    case TypZustand:
        return LiesZustand(s, vp, liste);
    case TypWert:
        return LiesWert(s, vp, liste);
    case TypKonst:
        return LiesKonst(s, vp, liste);
    case TypWolke:
        return LiesWolke(s, vp, liste);
    case TypVentil:
        return LiesVentil(s, vp, liste);
    case TypPfeil:
        return LiesPfeil(s, vp, liste);
    default:
        Aufbaufehler(s);
        return nullptr;
    }
}

// Typ 50 mit Modellobjekten. true, wenn alte Konstanten darunter sind.
bool LiesObjektliste(Lesestrom& s, ObjektListe& liste, Verweispositionen& vp) {
    if (s.LiesInt16() != TypListe) {
        Aufbaufehler(s);
        return false;
    }
    const std::int16_t n = LiesAnzahl(s, INT16_MAX);
    liste.Limit = s.LiesInt16();
    liste.Delta = s.LiesInt16();
    if (s.Ok()) liste.Reserviere(n);
    bool konstanten = false;
    for (int i = 0; i < n && s.Ok(); ++i) {
        const SimuObjekt* o = LiesModellobjekt(s, vp, liste);
        konstanten = konstanten || (o != nullptr && o->Art == ArtKonst);
    }
    return konstanten;
}

// Typ 157: Startzeit, Endzeit, Dt, Speicherintervall, Euler, m, m Zeilen zu 256 Bytes
void LiesNumerik(Lesestrom& s, NumerikParameter& n) {
    if (s.LiesInt16() != TypNumerik) {
        Aufbaufehler(s);
        return;
    }
    n.Startzeit = s.LiesReal();
    n.Endzeit = s.LiesReal();
    n.Dt = s.LiesReal();
    n.Speicherintervall = s.LiesReal();
    n.Euler = s.LiesByte() != 0;
    n.Maximum = 10.0;
    const std::int16_t m = LiesAnzahl(s, INT16_MAX);
    for (int i = 0; i < m && s.Ok(); ++i) n.ModellInfo.push_back(s.LiesText(256));
}

int LiesModellAus(Lesestrom& s, Modell& ziel, Dateibericht& bericht) {
    Modell neu;
    Verweispositionen positionen;
    const bool konstanten = LiesObjektliste(s, neu.Objekte, positionen);
    LiesNumerik(s, neu.Numerik);
    bericht.Fehlerstelle = s.Fehlerstelle();
    if (!s.Ok()) return s.Status();
    // Nur alte Dateien haben Konstanten; sonst ersparen wir uns den Gang über alle Objekte.
    if (konstanten) neu.Objekte.WandleKonstanten();
    for (const auto& o : neu.Objekte)
        if (!o->Verknuepfe(neu.Objekte, positionen)) return StromGetError;
    if (!neu.Objekte.VerweiseStimmigNachVerknuepfen()) return StromGetError;
    ziel = std::move(neu);
    return StromOk;
}

} // namespace

int LiesModellAusBytes(std::span<const std::uint8_t> bytes, Modell& ziel) {
    Lesestrom s(bytes);
    Dateibericht bericht;
    return LiesModellAus(s, ziel, bericht);
}

int LiesModell(const std::string& dateiname, Modell& ziel) {
    Dateibericht bericht;
    return LiesModell(dateiname, ziel, bericht);
}

int LiesModell(const std::string& dateiname, Modell& ziel, Dateibericht& bericht) {
    bericht = Dateibericht{};
    std::FILE* datei = std::fopen(dateiname.c_str(), "rb");
    if (!datei) {
        bericht.Systemfehler = errno;
        return StromInitError;
    }
    // Ohne Puffer der Standardbibliothek: der Lesestrom holt selbst ganze
    // Blöcke, jeder mit einem Systemaufruf direkt in seinen Vorrat.
    std::setvbuf(datei, nullptr, _IONBF, 0);
    Lesestrom s(datei);
    const int status = LiesModellAus(s, ziel, bericht);
    bericht.Systemfehler = s.Systemfehler();
    std::fclose(datei);
    return status;
}
