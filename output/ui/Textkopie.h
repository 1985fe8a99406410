#pragma once
// Die Zeilen eines Textfensters als Text in die Zwischenablage, jede mit "\r\n".

class Meldung;
class Zeilenspeicher;

inline constexpr const char* ZuWenigSpeicher = "zu wenig Speicher";
inline constexpr const char* ZuWenigSpeicherTitel = "Achtung !";

// Reicht der Speicher nicht, bleibt die Zwischenablage unberührt und es kommt
// die Meldung "zu wenig Speicher".
void KopiereZeilen(const Zeilenspeicher& zeilen, Meldung& meldung);
