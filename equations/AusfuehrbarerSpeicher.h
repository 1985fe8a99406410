#pragma once
// Seiten für erzeugten Maschinencode: erst nur beschreibbar, nach Fertig() nur
// les- und ausführbar, nie beides zugleich. Ein großer Bereich liegt auf großen
// Seiten, wo das System sie gibt.

#include <cstddef>
#include <cstdint>
#include <memory>

class AusfuehrbarerSpeicher {
public:
    // Mindestens groesse Bytes, beschreibbar; nullptr, wenn das System keine gibt.
    static std::unique_ptr<AusfuehrbarerSpeicher> Reserviere(std::size_t groesse);
    ~AusfuehrbarerSpeicher();
    AusfuehrbarerSpeicher(const AusfuehrbarerSpeicher&) = delete;
    AusfuehrbarerSpeicher& operator=(const AusfuehrbarerSpeicher&) = delete;

    std::uint8_t* Anfang() const { return anfang_; }
    std::size_t Groesse() const { return groesse_; }
    // Die ersten benutzt Bytes werden ausführbar und schreibgeschützt, auf
    // kleinen Seiten geht der Rest zurück, auf großen bleibt er unberührt (auch
    // schreibgeschützt). false: das System lehnt es ab (dann nicht ausführen).
    bool Fertig(std::size_t benutzt);

private:
    AusfuehrbarerSpeicher(std::uint8_t* anfang, std::size_t groesse, std::uint8_t* abbildung,
                          std::size_t abgebildet, bool gross)
        : anfang_(anfang), groesse_(groesse), abbildung_(abbildung), abgebildet_(abgebildet),
          grosseSeiten_(gross) {}
    std::uint8_t* anfang_;
    std::size_t groesse_;
    std::uint8_t*
        abbildung_; // die ganze Abbildung (bei großen Seiten größer, wegen der Ausrichtung)
    std::size_t abgebildet_;
    bool grosseSeiten_;
};
