#pragma once
// Die Zeichen der Namen der Gleichungssprache (Windows-1252): ein Name beginnt
// mit einem Buchstaben (auch Ä Ö Ü ä ö ü ß), danach Buchstaben, Ziffern und "_".

#include <string_view>

inline bool IstNamensbuchstabe(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == 0xC4 || c == 0xD6 ||
           c == 0xDC || c == 0xE4 || c == 0xF6 || c == 0xFC || c == 0xDF;
}

inline bool IstZiffer(unsigned char c) {
    return c >= '0' && c <= '9';
}

inline bool IstNamensform(std::string_view name) {
    if (name.empty() || !IstNamensbuchstabe(static_cast<unsigned char>(name.front()))) return false;
    for (const char z : name) {
        const auto c = static_cast<unsigned char>(z);
        if (!IstNamensbuchstabe(c) && !IstZiffer(c) && c != '_') return false;
    }
    return true;
}
