#pragma once
// Namen der Modellobjekte und ihr Weg in die Gleichungen der Abhängigen.
// Texte sind Windows-1252-Bytes; ein Umlaut ist ein Zeichen.

#include "model/SimuObjekt.h"

#include <string_view>

// Nicht leer, beginnt mit einem Buchstaben (A-Z, a-z, Ä, Ö, Ü, ä, ö, ü, ß) und
// besteht aus Buchstaben, Ziffern und "_".
bool NameGueltig(std::string_view name);

// Ersetzt alt durch neu in der Gleichung von ziel, wenn alt genau einmal darin
// vorkommt (rein als Text, Groß/klein unterschieden; auch als Teil eines
// längeren Worts zählt es). Sonst bleibt die Gleichung, wie sie ist: false.
bool UmbenenneInGleichung(SimuObjekt& ziel, std::string_view alt, std::string_view neu);

// Für jeden Wirkungspfeil des Objekts: die Gleichung seines Ziels folgt dem neuen
// Namen, oder das Ziel wird undefiniert.
void TrageNamenWeiter(SimuObjekt& objekt, std::string_view alt, std::string_view neu);
