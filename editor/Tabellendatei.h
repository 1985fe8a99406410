#pragma once
// Wertetabellen aus Textdateien: je Zeile zwei Zahlen, durch ";" getrennt.
// Der Leser nimmt die Bytes stückweise, hält von jeder Zeile höchstens 255
// Zeichen und liest nie über seine Eingabe hinaus, was die Datei auch enthält.

#include "model/Tabellenpunkt.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class Tabellenfehler {
    Keiner,
    KeinSemikolon, // eigene Meldung
    XKeineZahl,
    Unsortiert, // eigene Meldung
    YKeineZahl,
    KeineDaten,    // keine einzige Datenzeile
    ZuVielePunkte, // mehr, als eine Liste der Modelldatei fasst
    Dateifehler,   // Öffnen oder Lesen gescheitert
};

inline constexpr const char* TabelleLadenTitel = "Tabelle laden";
inline constexpr const char* TabelleLadenFehler = "Fehler beim Laden der Tabelle!";
inline constexpr std::size_t MaxTabellenzeile = 255;
inline constexpr std::size_t MaxZahltext = 30;
inline constexpr std::size_t MaxTabellenpunkte = 32767;

// Die eigene Meldung eines Fehlers vor "Fehler beim Laden der Tabelle!", sonst nullptr.
const char* Tabellenfehlermeldung(Tabellenfehler fehler);

struct Tabellenergebnis {
    Tabellenfehler Fehler = Tabellenfehler::Keiner;
    std::int64_t Zeile = 0; // die gescheiterte Zeile, ab 1; 0 ohne Zeile
    std::vector<Tabellenpunkt> Punkte;
    bool Ok() const { return Fehler == Tabellenfehler::Keiner; }
};

// Zahl einer Tabellenzeile: der ganze Text, Punkt als Dezimalzeichen, endlich
// und im Bereich der Reellen (kleinere Beträge werden 0).
bool LiesTabellenzahl(std::string_view text, double& wert);

class Tabellenleser {
public:
    // Das nächste Stück der Datei; false, sobald ein Fehler feststeht.
    bool Lies(std::string_view stueck);
    // Die letzte Zeile (auch ohne Zeilenende) und das Ergebnis.
    Tabellenergebnis Ende();

private:
    void Zeilenende();
    void Zeile();

    Tabellenergebnis e_;
    std::string zeile_;
    bool zeileBegonnen_ = false;
    bool nachWagenruecklauf_ = false;
    std::optional<double> vorigesX_;
};

Tabellenergebnis LiesWertetabelle(std::string_view inhalt);
// Liest die Datei in Stücken; nicht zu öffnen oder zu lesen: Dateifehler.
Tabellenergebnis LadeWertetabelle(const std::string& pfad);
