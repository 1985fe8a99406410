/*
 * Reads the installation script and turns its raw values into length-limited UTF-8 text, field
 * lists and numbers. Lies looks a key up in the profile file, converts the value with AlsUtf8 and
 * then cuts it with KuerzeAuf. Both rest on FolgenLaenge, which decides byte by byte what valid
 * UTF-8 is.
 */
#include "installer/Skript.h"

#include "platform/Zeichensatz.h"

#include <filesystem>

namespace {

// Länge der UTF-8-Folge ab i, 0 wenn dort keine gültige beginnt.
std::size_t FolgenLaenge(std::string_view t, std::size_t i) {
    const auto b = static_cast<unsigned char>(t[i]);
    std::size_t n = 0;
    unsigned kleinste = 0;
    if (b < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII characters.
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
        kleinste = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        kleinste = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        kleinste = 0x10000;
    } else {
        return 0;
    }
    if (i + n > t.size()) return 0;
    // The shift leaves just the payload bits of the lead byte: mask 0x1F for two bytes, 0x0F for
    // three, 0x07 for four.
    unsigned wert = b & (0x7Fu >> n);
    for (std::size_t k = 1; k < n; ++k) {
        const auto f = static_cast<unsigned char>(t[i + k]);
        if ((f & 0xC0) != 0x80) return 0;
        wert = (wert << 6) | (f & 0x3Fu);
    }
    // Rejects overlong forms, values beyond Unicode and surrogates: E0 80 AF decodes to 0x2F,
    // below the 0x800 that three bytes require.
    if (wert < kleinste || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF)) return 0;
    return n;
}

bool IstUtf8(std::string_view t) {
    for (std::size_t i = 0; i < t.size();) {
        const std::size_t n = FolgenLaenge(t, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

} // namespace

std::string AlsUtf8(std::string_view text) {
    // A single invalid byte makes the whole text count as Windows-1252; the two encodings are not
    // mixed within a value.
    return IstUtf8(text) ? std::string(text) : Windows1252NachUtf8(text);
}

std::string KuerzeAuf(std::string_view text, std::size_t zeichen) {
    std::size_t i = 0;
    for (std::size_t gezaehlt = 0; i < text.size() && gezaehlt < zeichen; ++gezaehlt) {
        const std::size_t n = FolgenLaenge(text, i);
        // An invalid byte counts as one character, so the loop always moves on.
        i += n == 0 ? 1 : n;
    }
    return std::string(text.substr(0, i));
}

bool Installationsskript::Lade(const std::string& pfad) {
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(pfad, fehler)) return false;
    return datei_.Lade(pfad);
}

std::string Installationsskript::Lies(std::string_view abschnitt, std::string_view schluessel,
                                      std::string_view vorgabe, std::size_t laenge) const {
    auto wert = datei_.LiesText(abschnitt, schluessel);
    // Ein Skript im Windows-Zeichensatz schreibt "Größe" anders.
    if (!wert) {
        const std::string alt = Utf8NachWindows1252(schluessel);
        // For plain ASCII keys both spellings are equal and a second lookup would find nothing
        // new.
        if (alt != schluessel) wert = datei_.LiesText(abschnitt, alt);
    }
    const std::string text = AlsUtf8(wert ? *wert : vorgabe);
    // Cutting after the conversion counts characters, not bytes: "Größe" with laenge 5 gives
    // "Größ". Zero is handled separately because laenge - 1 would wrap around to a huge limit.
    return laenge == 0 ? std::string() : KuerzeAuf(text, laenge - 1);
}

std::vector<std::string> Installationsskript::Schluessel(std::string_view abschnitt,
                                                         std::size_t puffer) const {
    std::vector<std::string> liste;
    std::size_t belegt = 1; // die abschließende zweite Null
    for (auto& s : datei_.Schluessel(abschnitt)) {
        // Each key costs its length plus one null: with puffer 10, "ABC" and "DEFG" fill 1 + 4 + 5
        // exactly. The first key that does not fit ends the list, even if a shorter one follows.
        if (belegt + s.size() + 1 > puffer) break;
        belegt += s.size() + 1;
        liste.push_back(std::move(s));
    }
    return liste;
}

std::vector<std::string> TeileFelder(std::string_view wert) {
    std::vector<std::string> felder;
    std::size_t anfang = 0;
    while (anfang <= wert.size()) {
        std::size_t komma = wert.find(',', anfang);
        if (komma == std::string_view::npos) komma = wert.size();
        // Empty fields are dropped and hold no position: "a,,b" gives two fields.
        if (komma > anfang) felder.emplace_back(wert.substr(anfang, komma - anfang));
        anfang = komma + 1;
    }
    return felder;
}

bool EnthaeltJ(std::string_view feld) {
    return feld.find_first_of("Jj") != std::string_view::npos;
}

std::int32_t FuehrendeZiffern(std::string_view text) {
    std::int64_t wert = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        wert = wert * 10 + (c - '0');
        // Checked after every digit, so wert never exceeds 21474836479 and the 64-bit calculation
        // cannot overflow.
        if (wert > INT32_MAX) return INT32_MAX;
    }
    return static_cast<std::int32_t>(wert);
}
