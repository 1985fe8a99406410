#pragma once
// Initialisierungsdatei (Abschnitte in Klammern, Zeilen Schlüssel=Wert), gelesen
// und geschrieben nach den Regeln der alten Profilfunktionen: Abschnitte und
// Schlüssel ohne Rücksicht auf Groß/klein, der erste Treffer gilt, Zeilen mit ";"
// sind Kommentare. Schreiben ändert nur die eine Zeile (oder fügt sie an) und
// lässt alle anderen Abschnitte, Schlüssel, Kommentare und die Reihenfolge stehen.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Profildatei {
public:
    // Größere Dateien werden nicht gelesen und nie überschrieben.
    static constexpr std::size_t Hoechstgroesse = 4 * 1024 * 1024;

    Profildatei() = default;
    explicit Profildatei(std::string_view inhalt) { SetzeInhalt(inhalt); }

    // Fehlt die Datei, ist der Inhalt leer (true). false, wenn sie nicht gelesen
    // werden kann oder zu groß ist; dann schreibt Speichere nicht.
    bool Lade(const std::string& pfad);
    // Atomar: temporäre Datei daneben, dann Umbenennen. false bei jedem Fehler;
    // eine vorhandene Datei bleibt dann, wie sie war.
    bool Speichere(const std::string& pfad) const;

    void SetzeInhalt(std::string_view inhalt);
    std::string Inhalt() const;

    // Wert ohne Leerraum (und ohne umschließende Anführungszeichen); nichts,
    // wenn Abschnitt oder Schlüssel fehlen.
    std::optional<std::string> LiesText(std::string_view abschnitt,
                                        std::string_view schluessel) const;
    // Führende Ziffern (mit Vorzeichen) als Zahl, 0 wenn der Text nicht mit einer
    // Zahl beginnt; vorgabe, wenn Abschnitt oder Schlüssel fehlen. Übergroße
    // Zahlen werden auf den int-Bereich begrenzt.
    int LiesGanzzahl(std::string_view abschnitt, std::string_view schluessel, int vorgabe) const;
    // Die Schlüssel eines Abschnitts in ihrer Reihenfolge, jeder einmal (der erste
    // gilt, wie beim Lesen); leer, wenn der Abschnitt fehlt.
    std::vector<std::string> Schluessel(std::string_view abschnitt) const;

    void SchreibeText(std::string_view abschnitt, std::string_view schluessel,
                      std::string_view wert);

private:
    struct Zeile {
        std::string Text; // ohne Zeilenende
        std::string Ende; // "\n", "\r\n" oder "" (letzte Zeile ohne Ende)
    };
    // Index der Abschnittszeile, -1 wenn es ihn nicht gibt.
    long FindeAbschnitt(std::string_view abschnitt) const;
    // Index der Schlüsselzeile im Abschnitt ab kopf, -1 wenn es ihn nicht gibt.
    long FindeSchluessel(long kopf, std::string_view schluessel) const;
    std::string Zeilenende() const;

    std::vector<Zeile> zeilen_;
    bool gesperrt_ = false;
};

// Zahl nach der Regel der Profilfunktionen: Leerraum, Vorzeichen, Ziffern.
int ProfilZahl(std::string_view text);
