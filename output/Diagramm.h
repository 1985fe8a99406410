#pragma once
// Das Diagramm: Kurven aus (x, y)-Punkten in einem Rechteck einer Zeichenfläche,
// mit gepunktetem Raster, zwei Achsen mit Pfeilspitzen, Teilstrichen, Beschriftung,
// Achsentiteln, Legende und Datum. Es hält auch die Punkte, bis sie entfernt werden.
// Alle Kurven teilen die waagrechte Skala; senkrecht teilen sie eine Skala
// (GemeinsameSkala) oder jede bildet ihren eigenen Bereich auf die ganze Höhe ab.

#include "platform/Zeichenflaeche.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Linienzug;

struct Kurvenpunkt {
    double X = 0.0;
    double Y = 0.0;
};

struct Kurvenzug {
    std::vector<Kurvenpunkt> Punktliste;
    int Nummer = 0;
    std::optional<std::string> Name; // Legendentext (UTF-8)
    bool Sichtbar = true;
    Stift Stift_;
    double Obergrenze = 1.0;
    double Untergrenze = 0.0;
};

// Farben des Systems, wie das Diagramm sie ohne eigene Wahl des Fensters nimmt.
inline constexpr Farbe Knopfflaeche{192, 192, 192};
inline constexpr Farbe Knopfschatten{128, 128, 128};
inline constexpr Farbe Fensterfarbe{255, 255, 255};
inline constexpr Farbe Fenstertext{0, 0, 0};

class Diagramm {
public:
    Diagramm(int links, int oben, int breite, int hoehe, double xvon, double xbis, double yvon,
             double ybis, double xschritt, double yschritt, std::string titel, std::string xtitel,
             std::string ytitel, bool gemeinsameSkala, bool automatik);

    // Neue sichtbare Kurve mit der nächsten Nummer (ohne Stift: Standardstift).
    int NeueKurve(std::optional<Stift> stift = std::nullopt);
    void EntferneKurve(int nummer);
    void NeuerPunkt(int nummer, double x, double y);
    // Platz für so viele Punkte im Voraus (ein Lauf kennt ihre Zahl).
    void ReservierePunkte(int nummer, std::size_t anzahl);
    void SetzeKurvenname(int nummer, std::string name);
    void SetzeKurvenbereich(int nummer, double untergrenze, double obergrenze);

    // Ein leerer Bereich einer Achse wird abgelehnt: die Achse behält ihren letzten
    // guten Bereich und Schritt (false). Ein Schritt 0 gilt als 1.
    bool SetzeBereich(double xvon, double xbis, double yvon, double ybis, double xschritt,
                      double yschritt);
    void SetzeRechteck(int links, int oben, int breite, int hoehe);
    void SetzeAchsentitel(std::string xtitel, std::string ytitel);
    void SetzeDatumstext(std::optional<std::string> text);
    // Der Besitzer kann Schrift und Pinsel ersetzen; mit fremdem Pinsel stehen die
    // Texte auf durchsichtigem Grund.
    void SetzeSchrift(const Schrift& schrift) { schrift_ = schrift; }
    void SetzePinsel(const Pinsel& pinsel);

    void ZeichneDiagramm(Zeichenflaeche& f);
    // Kreis mit Radius 3 um den ersten Punkt der Kurve(n) mit dieser Nummer.
    void MarkiereAnfang(Zeichenflaeche& f, int nummer);
    // -1 außerhalb des Bereichs, sonst Spalte bzw. Zeile des Werts.
    int XPixel(double x) const;
    int YPixel(double y) const;

    const std::vector<Kurvenzug>& Kurven() const { return kurven_; }
    const Kurvenzug* Kurve(int nummer) const;
    const Schrift& Textschrift() const { return schrift_; }
    double Xvon() const { return xvon_; }
    double Xbis() const { return xbis_; }
    double Yvon() const { return yvon_; }
    double Ybis() const { return ybis_; }
    double XSchritt() const { return xschritt_; }
    double YSchritt() const { return yschritt_; }
    std::int64_t NullX() const { return nullX_; }
    std::int64_t NullY() const { return nullY_; }
    int Beschriftungsbreite() const { return beschriftungsbreite_; }
    const std::optional<std::string>& Datumstext() const { return datumstext_; }

private:
    Kurvenzug* Finde(int nummer);
    void Auslegen();
    void MissBeschriftungsbreite(Zeichenflaeche& f);
    void ZeichneRaster(Zeichenflaeche& f);
    void ZeichneAchsen(Zeichenflaeche& f, int xa, int ya);
    void BeschrifteX(Zeichenflaeche& f);
    void BeschrifteY(Zeichenflaeche& f, int xa);
    void BeschrifteKurven(Zeichenflaeche& f, int xa, int h);
    void ZeichneTitel(Zeichenflaeche& f);
    void ZeichneKurven(Zeichenflaeche& f, int h);
    void Geraetepunkte(const Kurvenzug& k, Linienzug& zug) const;
    void TextAus(Zeichenflaeche& f, Punkt p, const std::string& text, TextAusrichtung ausrichtung,
                 bool unten);
    int Spalte(double x) const;
    int Zeile(double y) const;

    std::vector<Kurvenzug> kurven_;
    int links_;
    int oben_;
    int breite_;
    int hoehe_;
    int rand_ = 20;
    std::int64_t nullX_ = 0;
    std::int64_t nullY_ = 0;
    double xvon_;
    double xbis_;
    double yvon_;
    double ybis_;
    double xschritt_;
    double yschritt_;
    double xfaktor_ = 1.0;
    double yfaktor_ = 1.0;
    std::string titel_;
    std::string xtitel_;
    std::string ytitel_;
    Schrift schrift_{"System", 16, 700};
    Pinsel pinsel_{Knopfflaeche, false};
    bool eigenerPinsel_ = true;
    Stift achsenstift_{Fenstertext, 1, Linienart::Durchgezogen};
    Stift rasterstift_{Knopfschatten, 1, Linienart::Gepunktet};
    Stift standardstift_{Fensterfarbe, 1, Linienart::Durchgezogen};
    bool gemeinsameSkala_;
    bool automatik_;
    int beschriftungsbreite_ = 0;
    std::optional<std::string> datumstext_;
    int kurvenzaehler_ = 0;
};
