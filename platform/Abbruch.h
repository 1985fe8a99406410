#pragma once
// Das Ende des Programms nach einem internen Fehler: erst die Meldung, dann Schluss.

#include "platform/Meldung.h"

#include <string>

// Zeigt text/titel mit OK (kein Symbol) und beendet das Programm mit Status 3.
[[noreturn]] void InternerAbbruch(Meldung& meldung, const std::string& text,
                                  const std::string& titel);

inline constexpr int InternerAbbruchStatus = 3;
