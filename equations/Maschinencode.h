#pragma once
// Die Gleichungen eines Schrittprogramms als x86-64-Maschinencode, beim Start
// eines Laufs erzeugt. Er rechnet dieselben Operationen in derselben
// Reihenfolge wie Berechne und die Schritte (skalar in SSE2, mit derselben
// Bereichsprüfung nach jeder Operation: kleine Beträge und −0 werden 0), also
// dieselben Bits. Bei jedem Fehler hört er vor dem Schreiben auf und nennt die
// Gleichung; der Aufrufer rechnet sie auf dem genauen Weg nach (Fehlercodes,
// ihr Vorrang und die Züge von NOISE kommen so von dort). Eingebaute Routinen
// ruft er wie Berechne auf, die einfachen rechnet er selbst; eine Gleichung,
// die er nicht kann, ruft ihren Schritt.
//
// Der Code liegt in eigenen Seiten, die nie zugleich beschreibbar und
// ausführbar sind; die Programme eines Laufs teilen sie sich. Ohne x86-64,
// ohne die Bau-Option oder ohne Speicher gibt es keinen Maschinencode; dann
// rechnen die Schritte.

#include "equations/AusfuehrbarerSpeicher.h"
#include "equations/Codebedarf.h"
#include "equations/Schrittprogramm.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct Knoten;

// Was eine Gleichung beim Rechnen ablegt: ihren Wert im Ziel (Wert) oder, für
// die Raten von Runge-Kutta, Wert · Faktor (geprüft) im Ziel um einen Versatz
// in Bytes verschoben (Rate).
enum class Ablage : std::uint8_t { Wert, Rate };

class Maschinencode {
public:
    struct Gleichung {
        const Knoten* Wurzel = nullptr; // nullptr: nur über den Schritt
        double* Ziel = nullptr;
        Ausfuehrung F = nullptr; // der Schritt der Gleichung (für das, was der Code nicht kann)
        const Wort* Start = nullptr;
    };

    // Was vor dem Bau der Schritte feststeht, in einem Durchgang über die
    // Gleichungen: ob der Code jede selbst rechnet, ihr Bedarf und die
    // Schätzung der ganzen Größe. Erzeuge baut daraus.
    class Plan {
    public:
        // Nimmt die nächste Gleichung auf; true, wenn der Code sie selbst
        // rechnet (sonst ruft er ihren Schritt).
        bool Nimm(const Knoten* wurzel);
        // Ob der Code voraussichtlich unter hoechstens Bytes bleibt; sonst
        // lohnt es nicht, ihn zu erzeugen.
        bool Lohnt(std::size_t hoechstens) const;

    private:
        friend class Maschinencode;
        std::vector<Bedarf> bedarf_;
        std::vector<bool> selbst_;
        std::size_t schaetzung_ = 0;
    };

    // Ein Programm: seine Gleichungen, wie plan sie in derselben Reihenfolge
    // aufgenommen hat. Blätter der Modellwerte lesen dort, wohin umlenken zeigt
    // (leer: am Knoten).
    struct Auftrag {
        std::span<const Gleichung> Gleichungen;
        const Plan* Bauplan = nullptr;
        const Schrittprogramm::Umlenkung* Umlenken = nullptr;
        Ablage Ziel = Ablage::Wert;
    };
    // Code für jedes Programm, alle in einem Bereich (eine Abbildung, ein
    // Wechsel der Rechte für alle); je Auftrag nullptr, wo es keinen
    // Maschinencode gibt oder er mehr als hoechstens Bytes bräuchte (die
    // Erzeugung hört dann auf, sobald er zu groß wird).
    static std::vector<std::unique_ptr<Maschinencode>> Erzeuge(std::span<const Auftrag> auftraege,
                                                               std::size_t hoechstens = SIZE_MAX);
    // Ob diese Maschine Maschinencode erzeugen kann.
    static bool Verfuegbar();

    ~Maschinencode();
    Maschinencode(const Maschinencode&) = delete;
    Maschinencode& operator=(const Maschinencode&) = delete;

    // Rechnet die Gleichungen ab "ab" der Reihe nach. Liefert ihre Zahl, wenn
    // alle glatt gingen, sonst den Index der ersten, die es nicht tat: ihr Ziel
    // ist nicht geschrieben, zustand ist der Zufallszustand vor ihr, RechenFehler
    // kann gesetzt sein. faktor und versatz gelten bei Ablage::Rate.
    std::size_t Rechne(std::size_t ab, Uebersetzer& u, std::uint32_t& zustand, double faktor = 0.0,
                       std::ptrdiff_t versatz = 0) const;

    // Der Code und seine Bytes (Messung, Prüfung der Seitenrechte).
    const void* Code() const { return code_; }
    std::size_t Groesse() const { return groesse_; }

private:
    Maschinencode() = default;
    std::size_t GleichungBei(std::uintptr_t adresse) const;

    // Geteilt mit den anderen Programmen desselben Bereichs.
    std::shared_ptr<const AusfuehrbarerSpeicher> speicher_;
    const std::uint8_t* code_ = nullptr;
    const std::uint8_t* eintritt_ = nullptr;
    std::size_t groesse_ = 0;
    std::size_t kaltBeginn_ = 0;
    std::vector<std::uint32_t> anfaenge_; // je Gleichung: Beginn ihres Codes
    std::vector<std::uint32_t> kalt_;     // je Gleichung: Beginn ihrer seltenen Wege
    std::vector<bool> ruft_; // ruft etwas, das ziehen kann: der Zustand vor ihr ist gesichert

    friend class Codeerzeuger;
};

// Was der Code während eines Aufrufs liest und schreibt (feste Anordnung).
struct Maschinenstand {
    Laufzeitfehler* Fehler = nullptr;
    std::uint32_t* Zustand = nullptr;
    double Faktor = 0.0;
    std::ptrdiff_t Versatz = 0;
    std::uint32_t Anfang = 0; // Zufallszustand vor der letzten Gleichung mit Aufrufen
};
