#pragma once
// Namen für Kelvora: aus XMILE-Namen gültige, eindeutige Objektnamen machen.
// Gültig: ein Buchstabe (A–Z, a–z, Ä, Ö, Ü, ä, ö, ü, ß), dann Buchstaben, Ziffern
// und "_", höchstens 29 Zeichen (so viel nimmt der Namensdialog), kein Name der
// Gleichungssprache. Eindeutig so, wie die Gleichungen vergleichen (groß).

#include <set>
#include <string>
#include <string_view>

inline constexpr std::size_t MaxImportName = 29;

// Windows-1252-Form eines UTF-8-Namens nach den Regeln oben, noch ohne Eindeutigkeit;
// Akzente werden zum Grundbuchstaben, anderes zu "_". Leer, wenn nichts übrig bleibt.
std::string KelvoraNamensform(std::string_view utf8);

// Ob ein Windows-1252-Name den Namensregeln genügt.
bool IstGueltigerName(std::string_view name);

class Namensvergabe {
public:
    // Der Wunsch, oder mit "_2", "_3" … der erste freie; danach vergeben.
    std::string Vergib(std::string wunsch);
    bool Frei(std::string_view name) const;

private:
    std::set<std::string> Vergeben; // groß geschrieben
};
