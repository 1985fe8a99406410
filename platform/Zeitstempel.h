#pragma once
// Datum und Uhrzeit als Text: "TT.MM.JJJJ - hh:mm:ss" (Diagramme nach einem Lauf).

#include <ctime>
#include <string>

std::string Zeitstempel(const std::tm& zeit);
// Jetzt, in Ortszeit.
std::string Zeitstempel();
