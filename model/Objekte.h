#pragma once
// Die Arten der Modellobjekte: Zustand, Hilfsgröße (und die alte Konstante),
// Fluss mit Ventil, Wolke, Wirkungspfeil.

#include "model/SimuObjekt.h"
#include "model/Tabellenpunkt.h"

// Zustand (Bestand): Gleichung = Startwert; ändert sich um Zuflüsse − Abflüsse.
class ZustandObjekt : public SimuObjekt {
public:
    static constexpr std::int16_t EigeneArt = ArtZustand; // setzt der Konstruktor
    ZustandObjekt(int x, int y, std::string_view name);

    const char* TypName() const override { return "ZustandObjekt"; }
    void MarkiereGeloescht(Meldung& meldung) override;
    bool Verknuepfe(const ObjektListe& liste, Verweispositionen& positionen) override;

    // Anhängen: volle Liste (5) bleibt unverändert. Entfernen: fehlt der Fluss,
    // "Interner Fehler" mit Titel "ZustandObjekt".
    void NeuerZufluss(SimuObjekt* fluss);
    void NeuerAbfluss(SimuObjekt* fluss);
    void EntferneZufluss(SimuObjekt* fluss, Meldung& meldung);
    void EntferneAbfluss(SimuObjekt* fluss, Meldung& meldung);

    std::unique_ptr<Ausdrucksbaum> StartBaum;
    double K1 = 0.0;
    double K2 = 0.0;
    double K3 = 0.0;
    double K4 = 0.0;
    std::int16_t AnzahlZufluesse = 0;
    std::int16_t AnzahlAbfluesse = 0;
    std::array<Verweis, MaxFluesse> Abfluesse{};
    std::array<Verweis, MaxFluesse> Zufluesse{};
};

// Hilfsgröße, 22 × 22; ohne eingehende Pfeile eine Konstante.
class WertObjekt : public SimuObjekt {
public:
    static constexpr std::int16_t EigeneArt = ArtWert; // setzt der Konstruktor
    WertObjekt(int x, int y, std::string_view name);

    const char* TypName() const override { return "WertObjekt"; }

    // 0 Gleichung, 1 Tabellenfunktion (Tabelleneditor), 2 Wertetabelle aus Datei
    std::uint8_t Tabellenart = 0;
    double XMin = 0.0;
    double XMax = 10.0;
    double YMin = 0.0;
    double YMax = 10.0;
    std::unique_ptr<PunktListe> Tabelle;
};

// Alte Konstante; nur beim Lesen alter Dateien, WandleKonstanten ersetzt sie.
class KonstObjekt : public SimuObjekt {
public:
    static constexpr std::int16_t EigeneArt = ArtKonst; // setzt der Konstruktor
    KonstObjekt(int x, int y, std::string_view name);
    const char* TypName() const override { return "WertObjekt"; }
};

// Fluss mit Ventil, 40 × 30; das Rohr liegt 16 Pixel über der Mitte des Rechtecks.
class VentilObjekt : public SimuObjekt {
public:
    static constexpr std::int16_t EigeneArt = ArtVentil; // setzt der Konstruktor
    // Trägt sich bei Zustand-Enden als Abfluss bzw. Zufluss ein.
    VentilObjekt(int x, int y, std::string_view name, SimuObjekt* quelle, SimuObjekt* senke);

    const char* TypName() const override { return "VentilObjekt"; }
    void MarkiereGeloescht(Meldung& meldung) override;
    bool Verknuepfe(const ObjektListe& liste, Verweispositionen& positionen) override;

    SimuObjekt* Quelle = nullptr; // ZustandObjekt oder Wolke
    SimuObjekt* Senke = nullptr;  // ZustandObjekt oder Wolke
    std::int16_t QuellIndex = -1;
    std::int16_t SenkenIndex = -1;
    int VentilX = 0;
    int VentilY = 0;
};

// Quelle oder Senke außerhalb des Modells, 18 × 18, Name "YYY", immer definiert.
class Wolke : public SimuObjekt {
public:
    static constexpr std::int16_t EigeneArt = ArtWolke; // setzt der Konstruktor
    Wolke(int x, int y);

    const char* TypName() const override { return "Wolke"; }
    void SetzePosition(int x, int y) override;
    bool Verknuepfe(const ObjektListe& liste, Verweispositionen& positionen) override;

    // Setzt Fluss und FlussIndex (Position des Flusses in der Liste).
    void SetzeFluss(VentilObjekt* fluss, const ObjektListe& liste);

    VentilObjekt* Fluss = nullptr;
    std::int16_t FlussIndex = -1;
};

// Wirkungspfeil, Name "XXX", immer definiert; sein Rechteck dient nur dem Treffertest.
class WirkPfeilObjekt : public SimuObjekt {
public:
    static constexpr std::int16_t EigeneArt = ArtPfeil; // setzt der Konstruktor
    // Rechteck um die Mitte zwischen den Mittelpunkten; trägt sich bei beiden Enden ein.
    WirkPfeilObjekt(SimuObjekt* quelle, SimuObjekt* ziel);

    const char* TypName() const override { return "WirkPfeilObjekt"; }
    void MarkiereGeloescht(Meldung& meldung) override;
    bool Verknuepfe(const ObjektListe& liste, Verweispositionen& positionen) override;

    SimuObjekt* Quelle = nullptr;
    SimuObjekt* Ziel = nullptr;
    std::int16_t QuellIndex = -1;
    std::int16_t ZielIndex = -1;
};
