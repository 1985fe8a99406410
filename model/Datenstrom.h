#pragma once
// Der Datenstrom der Modelldatei: Felder little endian, Texte in festen Feldern,
// Reelle als Real48. Der erste Fehler setzt den Status; danach liefert jedes
// Lesen nur Nullen und jedes Schreiben tut nichts.

#include "model/Modelldatei.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Woher die Bytes kommen. Hole füllt genau n Bytes oder meldet, warum nicht:
// StromReadError (Ende erreicht) oder StromZugriffsfehler (das System verweigert).
class ByteQuelle {
public:
    virtual ~ByteQuelle() = default;
    virtual int Hole(std::uint8_t* ziel, std::size_t n) = 0;
};

class SpeicherQuelle : public ByteQuelle {
public:
    explicit SpeicherQuelle(std::span<const std::uint8_t> bytes) : Bytes(bytes) {}
    int Hole(std::uint8_t* ziel, std::size_t n) override;

private:
    std::span<const std::uint8_t> Bytes;
    std::size_t Lesestelle = 0;
};

// Liest blockweise in einen Vorrat: die Datei besteht aus vielen kleinen Feldern.
class DateiQuelle : public ByteQuelle {
public:
    explicit DateiQuelle(std::FILE* datei) : Datei(datei), Vorrat(16384) {}
    int Hole(std::uint8_t* ziel, std::size_t n) override;
    // errno des gescheiterten Lesens (StromZugriffsfehler), sonst 0.
    int Systemfehler() const { return Fehlernummer; }

private:
    std::FILE* Datei;
    int Fehlernummer = 0;
    std::vector<std::uint8_t> Vorrat;
    std::size_t Anfang = 0; // nächstes ungelesenes Byte im Vorrat
    std::size_t Ende = 0;
};

class Lesestrom {
public:
    explicit Lesestrom(ByteQuelle& quelle) : Quelle(quelle) {}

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

    // Ein Block: fehlt etwas, kommt der ganze Block als Nullen.
    void Lies(std::uint8_t* ziel, std::size_t n);
    std::int16_t LiesInt16();
    std::uint8_t LiesByte();
    double LiesReal();
    // Bis zur ersten NUL; ohne NUL das ganze Feld, auf feld − 1 Zeichen gekürzt.
    std::string LiesText(std::size_t feld);
    void Ueberspringe(std::size_t n);

private:
    ByteQuelle& Quelle;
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
