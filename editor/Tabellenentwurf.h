#pragma once
// Der Tabelleneditor ohne Oberfläche: Bereiche, die elf Ausgänge auf 0 bis 10
// skaliert (0 = YMin, 10 = YMax), die Listen der x- und y-Werte, OK.

#include "model/ObjektListe.h"
#include "model/Objekte.h"
#include "platform/Meldung.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class Uebersetzer;

inline constexpr int Tabellenpunktzahl = 11;
using Skalenwerte = std::array<double, Tabellenpunktzahl>;

// Die vier Bereichsfelder mit den Nummern ihrer Eingabefelder.
enum class Bereichsfeld { XMin = 101, XMax = 102, YMax = 103, YMin = 104 };

class Tabellenentwurf {
public:
    // Bereiche vom Objekt. Eine gezeichnete Tabelle mit elf Punkten gibt ihre
    // y-Werte; ohne Tabelle ist die Linie flach unten. Jede andere Tabelle (aus
    // einer Datei, oder nicht elf Punkte) wird an elf gleich verteilten x-Werten
    // mit ihrer eigenen Interpolation abgetastet; eine Wertetabelle aus einer
    // Datei bringt dabei den x- und y-Bereich ihrer Punkte mit.
    // Das Objekt bleibt unverändert.
    Tabellenentwurf(const WertObjekt& wert, Uebersetzer& sprache);

    double XMin = 0.0;
    double XMax = 10.0;
    double YMin = 0.0;
    double YMax = 10.0;
    Skalenwerte C{};

    double Bereich(Bereichsfeld feld) const;
    // Text eines Bereichsfelds (höchstens 29 Zeichen, "," als "."); ist er keine
    // Zahl, bleibt der letzte gültige Wert: false.
    bool SetzeBereich(Bereichsfeld feld, std::string_view text);

    double X(int i) const { return XMin + i * (XMax - XMin) / 10.0; }
    double Y(int i) const { return YMin + C[static_cast<std::size_t>(i)] * (YMax - YMin) / 10.0; }
    // Listen 105 und 106: Breite 5, 2 Nachkommastellen.
    std::vector<std::string> XListe() const;
    std::vector<std::string> YListe() const;
    // Bereichsfelder beim Öffnen: Breite 4, 2 Nachkommastellen.
    static std::string Feldtext(double wert);

private:
    double& Feld(Bereichsfeld feld);
};

// Skalenwert eines Ausgangs; bei YMin = YMax 0 (flach unten, ohne Teilung durch 0).
double Skaliere(double y, double yMin, double yMax);

// OK: Name aus Feld 108 (höchstens 29 Zeichen). Ist er anders und vergeben:
// "Der Name ist bereits vergeben!" und false. Sonst Name, Bereiche, elf Punkte,
// Tabellenart 1, Definiert und die Gleichung "Tabelle(...)".
bool UebernimmTabelle(WertObjekt& wert, const Tabellenentwurf& entwurf, std::string_view name,
                      const ObjektListe& objekte, Meldung& meldung);
