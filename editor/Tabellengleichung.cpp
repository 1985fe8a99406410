/*
 * Builds the equation text of a table function from the name of its input, and for a table read
 * from a file adds the path as a comment, cut to fit the length limit.
 */
#include "editor/Tabellengleichung.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

std::string Eingangsname(const WertObjekt& wert) {
    if (wert.AnzahlEingaenge == 1)
        if (const auto* pfeil = dynamic_cast<const WirkPfeilObjekt*>(wert.Eingaenge[0].Objekt))
            if (pfeil->Quelle != nullptr) return pfeil->Quelle->Name;
    return "Zeit";
}

std::string Tabellengleichung(std::string_view eingang) {
    return "Tabelle(" + std::string(eingang) + ")";
}

std::string Wertetabellengleichung(std::string_view eingang, std::string_view pfad) {
    std::string kommentar(pfad);
    std::replace(kommentar.begin(), kommentar.end(), '{', '(');
    std::replace(kommentar.begin(), kommentar.end(), '}', ')');
    const std::string kopf = Tabellengleichung(eingang) + " {";
    // Without room for at least "..." and the closing bracket the comment is dropped; this also
    // keeps platz - 3 below from wrapping around.
    if (kopf.size() + 1 + 3 > MaxGleichungslaenge) return Tabellengleichung(eingang);
    // For the input "Zeit" kopf has 15 characters, which leaves 239: a path of 300 characters
    // keeps its last 236 behind the dots, 255 in all.
    const std::size_t platz = MaxGleichungslaenge - kopf.size() - 1;
    if (kommentar.size() > platz)
        kommentar = "..." + kommentar.substr(kommentar.size() - (platz - 3));
    return kopf + kommentar + "}";
}

std::string Anzeigepfad(const std::string& pfad) {
    std::string klein = pfad;
    for (char& z : klein)
        if (z >= 'A' && z <= 'Z') z = static_cast<char>(z - 'A' + 'a');
    if (klein == pfad) return pfad;
    // With the error code a missing file does not throw; any failure gives the path back
    // unchanged.
    std::error_code f;
    if (std::filesystem::equivalent(klein, pfad, f) && !f) return klein;
    return pfad;
}
