#pragma once
// Namen und Gleichungen liegen im Kern als Windows-1252-Bytes vor ("Ä" = 0xC4).
// Die Oberfläche und die Kommandozeile wandeln an ihren Grenzen von und nach UTF-8.

#include <string>
#include <string_view>

// UTF-8 → Windows-1252; was Windows-1252 nicht fassen kann (und kaputtes UTF-8), wird "?".
std::string Utf8NachWindows1252(std::string_view utf8);

// Windows-1252 → UTF-8; die fünf unbelegten Bytes werden zu den gleichnamigen C1-Zeichen.
std::string Windows1252NachUtf8(std::string_view text);
