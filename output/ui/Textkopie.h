#pragma once
// Die Zeilen eines Textfensters als Text in die Zwischenablage, jede mit "\r\n",
// oder als Zeilenausdruck auf den Drucker.

#include <string>

class Drucker;
class Meldung;
class Zeilenspeicher;

inline constexpr const char* ZuWenigSpeicher = "zu wenig Speicher";
inline constexpr const char* ZuWenigSpeicherTitel = "Achtung !";

// Reicht der Speicher nicht, bleibt die Zwischenablage unberührt und es kommt
// die Meldung "zu wenig Speicher".
void KopiereZeilen(const Zeilenspeicher& zeilen, Meldung& meldung);

// Drucken (mit diesem Titel; ohne Drucker nichts) und Kopieren eines Textfensters;
// true für diese beiden Befehle.
bool Zeilenbefehl(int id, const Zeilenspeicher& zeilen, const std::string& titel, Drucker* drucker,
                  Meldung& meldung);
