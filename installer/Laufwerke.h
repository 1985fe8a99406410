#pragma once
// Freier Platz auf dem Dateisystem eines Ziels.

#include <cstdint>
#include <optional>
#include <string>

class Laufwerke {
public:
    virtual ~Laufwerke() = default;
    // Freie Bytes für den Pfad (auch wenn er noch nicht besteht); nichts, wenn
    // sich das nicht ermitteln lässt.
    virtual std::optional<std::int64_t> FreieBytes(const std::string& pfad) = 0;
};

// Fragt das Dateisystem des nächsten bestehenden Verzeichnisses über dem Pfad.
class Dateisysteme : public Laufwerke {
public:
    std::optional<std::int64_t> FreieBytes(const std::string& pfad) override;
};
