#pragma once
// Der Datenstrom der Modelldatei: Felder little endian, Texte in festen Feldern,
// Reelle als Real48. Der erste Fehler setzt den Status; danach liefert jedes
// Lesen nur Nullen und jedes Schreiben tut nichts.

#include "model/Modelldatei.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Der Text eines Felds fester Länge ab q: bis zur ersten NUL; ohne NUL das
// ganze Feld, auf feld − 1 Zeichen gekürzt.
std::string TextImFeld(const std::uint8_t* q, std::size_t feld);

// Die Ganzzahl mit 16 Bit ab q (niederwertiges Byte zuerst).
inline std::int16_t Int16Bei(const std::uint8_t* q) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(q[0] | (q[1] << 8)));
}

// Liest aus Bytes im Speicher oder aus einer Datei, die er in Blöcken zu 64 KiB
// in seinen Vorrat holt (eine Modelldatei besteht aus vielen kleinen Feldern;
// so kostet ein Feld kaum mehr als sein Kopieren). Am Ende der Bytes scheitert
// ein Feld mit StromReadError, an einem Lesefehler der Datei mit
// StromZugriffsfehler.
class Lesestrom {
public:
    explicit Lesestrom(std::span<const std::uint8_t> bytes) : Bytes(bytes) {}
    explicit Lesestrom(std::FILE* datei) : Datei(datei) {}
    Lesestrom(const Lesestrom&) = delete;
    Lesestrom& operator=(const Lesestrom&) = delete;

    int Status() const { return Zustand; }
    bool Ok() const { return Zustand == StromOk; }
    // Nur der erste Fehler zählt. Er gehört zum zuletzt gelesenen Feld: dem, das
    // fehlte, oder dem, dessen Wert nicht passt.
    void Fehler(int status) {
        if (Zustand != StromOk || status == StromOk) return;
        Zustand = status;
        Stelle = static_cast<std::int64_t>(Feldanfang);
    }
    // Byte (ab 0), an dem das fehlerhafte Feld beginnt; -1 ohne Fehler.
    std::int64_t Fehlerstelle() const { return Stelle; }
    // errno des gescheiterten Lesens der Datei, sonst 0.
    int Systemfehler() const { return Fehlernummer; }

    // Ein Block: fehlt etwas, kommt der ganze Block als Nullen.
    void Lies(std::uint8_t* ziel, std::size_t n) {
        const std::uint8_t* q = Feld(n);
        if (q != nullptr) [[likely]] {
            if (n > 0) std::memcpy(ziel, q, n);
        } else if (n > 0) {
            std::memset(ziel, 0, n);
        }
    }
    std::int16_t LiesInt16() {
        const std::uint8_t* q = Feld(2);
        return q == nullptr ? 0 : Int16Bei(q);
    }
    std::uint8_t LiesByte() {
        const std::uint8_t* q = Feld(1);
        return q == nullptr ? 0 : q[0];
    }
    double LiesReal();
    // Bis zur ersten NUL; ohne NUL das ganze Feld, auf feld − 1 Zeichen gekürzt
    // (wie TextImFeld).
    std::string LiesText(std::size_t feld);
    // Wie Lies in Blöcken zu 64 Bytes (ein Fehler gehört zu seinem Block).
    void Ueberspringe(std::size_t n);
    // Die nächsten n Bytes auf einmal, wenn sie schon im Vorrat liegen; sonst
    // nullptr und nichts gelesen (dann Feld für Feld). Als zuletzt gelesenes
    // Feld gilt danach das ab letztesFeld im Block.
    const std::uint8_t* Direkt(std::size_t n, std::size_t letztesFeld) {
        const std::uint8_t* q = Vorschau(n);
        if (q == nullptr) return nullptr;
        Feldanfang = Gelesen + letztesFeld;
        Gelesen += n;
        return q;
    }
    // Die nächsten n Bytes, wenn sie schon im Vorrat liegen, ohne sie zu lesen;
    // sonst nullptr.
    const std::uint8_t* Vorschau(std::size_t n) const {
        const std::uint64_t stelle = Gelesen - Basis;
        if (!Ok() || n > Bytes.size() - stelle) return nullptr;
        return Bytes.data() + stelle;
    }

private:
    // Die n Bytes des nächsten Felds; nullptr, wenn sie fehlen oder schon ein
    // Fehler vorliegt. Die Lesestelle rückt in jedem Fall um n weiter.
    const std::uint8_t* Feld(std::size_t n) {
        Feldanfang = Gelesen;
        Gelesen += n;
        const std::uint64_t stelle = Feldanfang - Basis;
        if (Ok() && n <= Bytes.size() - stelle) [[likely]]
            return Bytes.data() + stelle;
        return Ok() ? Nachladen(n) : nullptr;
    }
    // Holt den nächsten Block der Datei, bis das Feld ganz im Vorrat liegt, oder
    // setzt den Fehler.
    const std::uint8_t* Nachladen(std::size_t n);

    std::span<const std::uint8_t> Bytes; // was gelesen werden kann, ab Byte Basis
    std::uint64_t Basis = 0;
    std::FILE* Datei = nullptr;
    std::unique_ptr<std::uint8_t[]> Vorrat; // ein Block der Datei, vorn der Rest des vorigen
    std::size_t VorratGroesse = 0;
    int AmEnde = StromReadError;
    int Fehlernummer = 0;
    int Zustand = StromOk;
    std::uint64_t Gelesen = 0;
    std::uint64_t Feldanfang = 0;
    std::int64_t Stelle = -1;
};

class Schreibstrom {
public:
    int Status() const { return Zustand; }
    bool Ok() const { return Zustand == StromOk; }
    void Fehler(int status) {
        if (Zustand == StromOk) Zustand = status;
    }

    void SchreibeInt16(std::int16_t wert);
    // Ganzzahl auf den Bereich von int16 begrenzt.
    void SchreibeGanz(int wert);
    void SchreibeByte(std::uint8_t wert);
    // Außerhalb des Bereichs: größte Reelle des Vorzeichens.
    void SchreibeReal(double wert);
    // Text auf feld − 1 Zeichen gekürzt, der Rest des Felds Nullen.
    void SchreibeText(std::string_view text, std::size_t feld);
    void SchreibeNullen(std::size_t n);

    std::vector<std::uint8_t> Bytes;

private:
    int Zustand = StromOk;
};
