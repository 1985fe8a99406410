#include "platform/Zeichensatz.h"

#include <array>
#include <cstdint>

namespace {

// Unicode der Bytes 0x80 bis 0x9F; unbelegte Stellen tragen ihren C1-Code.
constexpr std::array<char32_t, 32> Bereich80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t NachUnicode(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) return Bereich80[b - 0x80u];
    return b;
}

// -1, wenn Windows-1252 das Zeichen nicht hat.
int NachByte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (std::size_t i = 0; i < Bereich80.size(); ++i)
        if (Bereich80[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

void AnhaengenUtf8(std::string& aus, char32_t c) {
    if (c < 0x80) {
        aus += static_cast<char>(c);
    } else if (c < 0x800) {
        aus += static_cast<char>(0xC0 | (c >> 6));
        aus += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        aus += static_cast<char>(0xE0 | (c >> 12));
        aus += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        aus += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string Utf8NachWindows1252(std::string_view utf8) {
    std::string aus;
    aus.reserve(utf8.size());
    std::size_t i = 0;
    const std::size_t n = utf8.size();
    while (i < n) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        std::size_t laenge = 0;
        char32_t c = 0;
        if (b < 0x80) {
            laenge = 1;
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            laenge = 2;
            c = b & 0x1Fu;
        } else if ((b & 0xF0) == 0xE0) {
            laenge = 3;
            c = b & 0x0Fu;
        } else if ((b & 0xF8) == 0xF0) {
            laenge = 4;
            c = b & 0x07u;
        }
        bool gueltig = laenge > 0 && i + laenge <= n;
        for (std::size_t k = 1; gueltig && k < laenge; ++k) {
            const auto f = static_cast<unsigned char>(utf8[i + k]);
            if ((f & 0xC0) != 0x80) {
                gueltig = false;
            } else {
                c = (c << 6) | (f & 0x3Fu);
            }
        }
        // Überlange Formen zählen als kaputt.
        if (gueltig && ((laenge == 2 && c < 0x80) || (laenge == 3 && c < 0x800) ||
                        (laenge == 4 && c < 0x10000)))
            gueltig = false;
        if (!gueltig) {
            aus += '?';
            ++i;
            continue;
        }
        const int byte = NachByte(c);
        aus += byte < 0 ? '?' : static_cast<char>(byte);
        i += laenge;
    }
    return aus;
}

std::string Windows1252NachUtf8(std::string_view text) {
    std::string aus;
    aus.reserve(text.size() + text.size() / 4);
    for (char ch : text) AnhaengenUtf8(aus, NachUnicode(static_cast<unsigned char>(ch)));
    return aus;
}
