// Scanner: liest den groß geschriebenen Text Zeichen für Zeichen und liefert
// Symbole. Kommentare "{…}" dürfen überall stehen, auch mitten in Namen und Zahlen.

#include "equations/Uebersetzer.h"

#include "model/Reell.h"

#include <limits>

namespace {

bool IstZiffer(unsigned char c) {
    return c >= '0' && c <= '9';
}

// Buchstaben nach der Großschreibung: A–Z, "_", Ä, Ö, Ü, ß (Windows-1252).
bool IstBuchstabe(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || c == '_' || c == 0xC4 || c == 0xD6 || c == 0xDC || c == 0xDF;
}

bool IstVergleichszeichen(unsigned char c) {
    return c == '<' || c == '=' || c == '>';
}

} // namespace

void Uebersetzer::Grossschreibung(std::string& text) {
    // Erst die Umlaute, dann a–z; ß und andere Zeichen bleiben.
    for (char& zeichen : text) {
        const auto c = static_cast<unsigned char>(zeichen);
        if (c == 0xE4 || c == 0xF6 || c == 0xFC)
            zeichen = static_cast<char>(c - 0x20);
        else if (c >= 'a' && c <= 'z')
            zeichen = static_cast<char>(c - ('a' - 'A'));
    }
}

void Uebersetzer::SetzeFehler(std::uint8_t code) {
    if (code == 0) {
        Fehler = false;
        FehlerNummer = 0;
    } else if (!Fehler) {
        Fehler = true;
        FehlerNummer = code;
    }
}

void Uebersetzer::StarteScanner(std::string_view text) {
    // Wie ein C-Text endet die Gleichung am ersten Nullbyte.
    Text.assign(text.substr(0, text.find('\0')));
    Grossschreibung(Text);
    SetzeFehler(0);
    AktuellesSymbol = Symbol{};
    Position = 0;
    SymbolPosition = 0;
    Zeichen = Text.empty() ? 0 : static_cast<unsigned char>(Text[0]);
    if (Zeichen == '{') UeberliesKommentar();
    if (!Fehler) LiesSymbol();
}

char Uebersetzer::LiesZeichen() {
    const auto alt = static_cast<char>(Zeichen);
    // Am Ende bleibt Position auf dem letzten Zeichen stehen.
    if (Position + 1 < Text.size()) {
        ++Position;
        Zeichen = static_cast<unsigned char>(Text[Position]);
    } else {
        Zeichen = 0;
    }
    if (Zeichen == '{') UeberliesKommentar();
    return alt;
}

void Uebersetzer::UeberliesKommentar() {
    for (;;) {
        while (Position + 1 < Text.size() && Text[Position] != '}') ++Position;
        if (Position < Text.size() && Text[Position] == '}') {
            ++Position; // darf hinter das letzte Zeichen zeigen
            Zeichen = Position < Text.size() ? static_cast<unsigned char>(Text[Position]) : 0;
            if (Zeichen == '{') continue;
            return;
        }
        SetzeFehler(11);
        Zeichen = 0;
        return;
    }
}

void Uebersetzer::LiesSymbol() {
    if (Fehler) InternerFehler("Interner Fehler 19!", "Prozedur LiesSymbol");
    while (Zeichen == ' ') LiesZeichen();
    SymbolPosition = Position > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())
                         ? std::numeric_limits<std::int16_t>::max()
                         : static_cast<std::int16_t>(Position);
    AktuellesSymbol = Symbol{};
    if (IstBuchstabe(Zeichen)) {
        LiesName();
        return;
    }
    if (IstZiffer(Zeichen)) {
        LiesZahl();
        return;
    }
    SymbolArt art = SymbolArt::Unbekannt;
    switch (Zeichen) {
    case ';':
        art = SymbolArt::Semikolon;
        break;
    case '(':
        art = SymbolArt::KlammerAuf;
        break;
    case ')':
        art = SymbolArt::KlammerZu;
        break;
    case '-':
        art = SymbolArt::Minus;
        break;
    case '+':
        art = SymbolArt::Plus;
        break;
    case '/':
        art = SymbolArt::Durch;
        break;
    case '*':
        art = SymbolArt::Mal;
        break;
    case '^':
        art = SymbolArt::Hoch;
        break;
    case 0:
        art = SymbolArt::Ende;
        break;
    case '<':
    case '=':
    case '>':
        // Die Zeichen des Vergleichs liest LiesVergleich.
        AktuellesSymbol.Art = SymbolArt::Vergleichsoperator;
        return;
    default:
        SetzeFehler(1);
        break;
    }
    AktuellesSymbol.Art = art;
    LiesZeichen();
}

void Uebersetzer::LiesName() {
    std::string name;
    while (IstBuchstabe(Zeichen) || IstZiffer(Zeichen)) {
        const char c = LiesZeichen();
        if (name.size() <= MaxNamenslaenge) name.push_back(c);
    }
    // Ein Name über 40 Zeichen passt zu keinem Eintrag.
    Symboleintrag* eintrag = name.size() > MaxNamenslaenge ? nullptr : SucheSymbol(name);
    if (eintrag == nullptr) {
        AktuellesSymbol.Art = SymbolArt::Unbekannt;
        SetzeFehler(2);
        return;
    }
    AktuellesSymbol.Art = eintrag->Art;
    AktuellesSymbol.Eintrag = eintrag;
}

void Uebersetzer::LiesZahl() {
    // Jede Nachkommastelle mit einem Faktor, der durch wiederholtes ·0,1 entsteht.
    double v = 0.0;
    while (IstZiffer(Zeichen)) v = v * 10.0 + (LiesZeichen() - '0');
    if (Zeichen == '.' || Zeichen == ',') {
        LiesZeichen();
        double f = 0.1;
        while (IstZiffer(Zeichen)) {
            v = v + (LiesZeichen() - '0') * f;
            f = f * 0.1;
        }
    }
    // Zu kleine Werte werden 0; zu große bleiben stehen und scheitern beim Auswerten.
    if (v < KleinsteReelle) v = 0.0;
    AktuellesSymbol.Art = SymbolArt::Zahl;
    AktuellesSymbol.Wert = v;
}

Vergleich Uebersetzer::LiesVergleich() {
    const auto c1 = static_cast<unsigned char>(LiesZeichen());
    unsigned char c2 = 0;
    if (IstVergleichszeichen(Zeichen)) c2 = static_cast<unsigned char>(LiesZeichen());
    if (c2 == 0) {
        switch (c1) {
        case '=':
            return Vergleich::Gleich;
        case '>':
            return Vergleich::Groesser;
        case '<':
            return Vergleich::Kleiner;
        default:
            break;
        }
    } else if (c1 == '>' && c2 == '=') {
        return Vergleich::GroesserGleich;
    } else if (c1 == '<' && c2 == '=') {
        return Vergleich::KleinerGleich;
    } else if (c1 == '<' && c2 == '>') {
        return Vergleich::Ungleich;
    }
    SetzeFehler(12);
    return Vergleich::Gleich;
}
