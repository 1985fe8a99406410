#pragma once
// Das Lesen einer XMILE-Datei in eine Zwischenform: nur was die Datei sagt, noch
// ohne Übersetzung. Fremde Namensräume, fehlende Deklarationen und Übergangenes
// stehen im Bericht; Unbrauchbares (kein XML, kein <xmile>) ist ein Fehler.

#include "exchange/Bericht.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

inline constexpr std::size_t MaxXmileGroesse = 16u * 1024u * 1024u;
inline constexpr const char* XmileNamensraum = "http://docs.oasis-open.org/xmile/ns/XMILE/v1.0";
inline constexpr const char* XmileNamensraumAlt = "http://www.systemdynamics.org/XMILE";
inline constexpr const char* KelvoraNamensraum = "urn:kelvora:xmile:1";

struct XGrafik {
    std::string Name; // leer bei einer eingebetteten
    std::string Typ = "continuous";
    std::vector<double> X;
    std::vector<double> Y;
    std::optional<double> YMin, YMax;
    std::optional<double> XMin, XMax;   // Kelvoras Eingabebereich, wenn er von den Punkten abweicht
    std::optional<int> Tabellenart;     // Kelvoras Art (1 Editor, 2 aus Datei)
};

struct XVariable {
    enum class Art { Bestand, Fluss, Hilfsgroesse, Grafik };
    Art Typ = Art::Hilfsgroesse;
    std::string Name;       // wie in der Datei (UTF-8)
    std::string Schluessel; // XmileSchluessel(Name)
    std::string Gleichung;
    std::vector<std::string> Zufluesse; // Schlüssel
    std::vector<std::string> Abfluesse;
    std::optional<bool> NichtNegativ;
    std::optional<XGrafik> Grafik;
    std::string Ablehnung; // nicht leer: wird nicht übernommen, mit diesem Grund
    // Eigene Erweiterung: die Gleichung und der Name, wie Kelvora sie schrieb.
    std::optional<std::string> KelvoraGleichung;
    std::optional<std::string> KelvoraName;
};

struct XSichtObjekt {
    double X = 0.0, Y = 0.0; // Mitte
    std::vector<std::pair<double, double>> Punkte;
};

struct XModell {
    double Start = 0.0, Stop = 100.0, Dt = 1.0;
    std::optional<double> Speicherintervall;
    bool Euler = true;
    std::vector<XVariable> Variablen;
    bool MitSicht = false;
    std::map<std::string, XSichtObjekt> Sicht; // nach Schlüssel
    std::vector<std::string> ModellInfo;       // UTF-8
    bool BestaendeNichtNegativ = false;        // <behavior>
    bool FluesseNichtNegativ = false;
    std::vector<std::string> Makros; // Schlüssel definierter Makros
};

// false: die Datei ist nicht zu gebrauchen; fehler sagt warum (UTF-8).
bool LiesXmileDatei(std::span<const std::uint8_t> bytes, XModell& modell, Bericht& bericht,
                    std::string& fehler);
