#pragma once
// Seiten für erzeugten Maschinencode: erst nur beschreibbar, nach Fertig() nur
// les- und ausführbar, nie beides zugleich. Der Bereich eines beendeten Codes
// wird nicht gleich freigegeben, sondern vom nächsten wieder beschrieben.

#include <cstddef>
#include <cstdint>
#include <memory>

class AusfuehrbarerSpeicher {
public:
    // Mindestens groesse Bytes (Groesse() sagt, wie viele), beschreibbar;
    // nullptr, wenn das System keine gibt.
    static std::unique_ptr<AusfuehrbarerSpeicher> Reserviere(std::size_t groesse);
    ~AusfuehrbarerSpeicher();
    AusfuehrbarerSpeicher(const AusfuehrbarerSpeicher&) = delete;
    AusfuehrbarerSpeicher& operator=(const AusfuehrbarerSpeicher&) = delete;

    std::uint8_t* Anfang() const { return anfang_; }
    std::size_t Groesse() const { return groesse_; }
    // Die ersten benutzt Bytes werden ausführbar und schreibgeschützt, der Rest
    // geht zurück. false: das System lehnt es ab (dann nicht ausführen).
    bool Fertig(std::size_t benutzt);

private:
    AusfuehrbarerSpeicher(std::uint8_t* anfang, std::size_t groesse)
        : anfang_(anfang), groesse_(groesse) {}
    std::uint8_t* anfang_;
    std::size_t groesse_;
};
