#pragma once
// Modale Meldungsbox: Text, Titel, Symbol, Knöpfe; liefert die Antwort.
// Texte sind UTF-8; Zeilenumbrüche stehen als Paare "\n\r", "\r\n" oder "\f\r"
// im Text, wie das Programm sie schreibt. Die Oberfläche zeigt jedes Paar als
// einen Zeilenumbruch.

#include <string>
#include <vector>

enum class MeldungSymbol { Keins, Information, Ausruf, Frage, Stopp };
enum class MeldungKnoepfe { Ok, JaNein, JaNeinAbbrechen };
enum class MeldungAntwort { Ok, Ja, Nein, Abbrechen };

class Meldung {
public:
    virtual ~Meldung() = default;
    virtual MeldungAntwort Zeige(const std::string& text, const std::string& titel,
                                 MeldungSymbol symbol = MeldungSymbol::Keins,
                                 MeldungKnoepfe knoepfe = MeldungKnoepfe::Ok) = 0;
};

// Für Tests: merkt sich jede Meldung und gibt vorbereitete Antworten zurück.
class AufzeichnendeMeldung : public Meldung {
public:
    struct Eintrag {
        std::string Text;
        std::string Titel;
        MeldungSymbol Symbol;
        MeldungKnoepfe Knoepfe;
    };

    MeldungAntwort Zeige(const std::string& text, const std::string& titel, MeldungSymbol symbol,
                         MeldungKnoepfe knoepfe) override;

    // Antworten in der Reihenfolge der Fragen; sind sie aufgebraucht, gilt
    // der erste Knopf der Box (OK bzw. Ja).
    void Antworte(MeldungAntwort antwort) { Antworten.push_back(antwort); }
    // Nur die Texte der gezeigten Meldungen, in ihrer Reihenfolge.
    std::vector<std::string> Texte() const;

    std::vector<Eintrag> Eintraege;
    std::vector<MeldungAntwort> Antworten;
};

// Zeilenumbruch-Paare eines Programmtexts als "\n" (für Konsole und Oberfläche).
std::string MitZeilenumbruechen(const std::string& text);
