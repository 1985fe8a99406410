// Scanner: liest den groß geschriebenen Text Zeichen für Zeichen und liefert
// Symbole. Kommentare "{…}" dürfen überall stehen, auch mitten in Namen und Zahlen.

#include "equations/Namenszeichen.h"
#include "equations/Uebersetzer.h"

#include "model/Reell.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace {

// Zeichenklassen nach der Großschreibung, eine Tabelle für alle 256 Bytes.
enum Klasse : std::uint8_t { Sonstiges = 0, Buchstabe = 1, Ziffer = 2 };

struct Zeichentabellen {
    std::array<std::uint8_t, 256> Klasse{};
    std::array<char, 256> Gross{};
};

constexpr Zeichentabellen BaueTabellen() {
    Zeichentabellen t;
    for (int c = 0; c < 256; ++c) {
        // Erst die Umlaute, dann a–z; ß und andere Zeichen bleiben.
        int g = c;
        if (c == 0xE4 || c == 0xF6 || c == 0xFC)
            g = c - 0x20;
        else if (c >= 'a' && c <= 'z')
            g = c - ('a' - 'A');
        t.Gross[static_cast<std::size_t>(c)] = static_cast<char>(static_cast<unsigned char>(g));
        // Buchstaben nach der Großschreibung: A–Z, "_", Ä, Ö, Ü, ß (Windows-1252).
        if ((c >= 'A' && c <= 'Z') || c == '_' || c == 0xC4 || c == 0xD6 || c == 0xDC || c == 0xDF)
            t.Klasse[static_cast<std::size_t>(c)] = Buchstabe;
        else if (c >= '0' && c <= '9')
            t.Klasse[static_cast<std::size_t>(c)] = Ziffer;
    }
    return t;
}

constexpr Zeichentabellen Tabellen = BaueTabellen();

bool IstBuchstabe(unsigned char c) {
    return Tabellen.Klasse[c] == Buchstabe;
}

bool IstNamenszeichen(unsigned char c) {
    return Tabellen.Klasse[c] != Sonstiges;
}

bool IstVergleichszeichen(unsigned char c) {
    return c == '<' || c == '=' || c == '>';
}

} // namespace

void Uebersetzer::Grossschreibung(std::string& text) {
    // Je 8 Bytes auf einmal, solange sie nur ASCII sind (fast immer): ein Byte
    // von a bis z verliert Bit 5. Sonst Byte für Byte über die Tabelle.
    constexpr std::uint64_t Eins = 0x0101010101010101ull, Hoch = 0x8080808080808080ull;
    char* z = text.data();
    std::size_t n = text.size();
    for (; n >= 8; z += 8, n -= 8) {
        std::uint64_t w;
        std::memcpy(&w, z, 8);
        if ((w & Hoch) != 0) {
            for (int i = 0; i < 8; ++i) z[i] = Tabellen.Gross[static_cast<unsigned char>(z[i])];
            continue;
        }
        // Jedes Byte < 0x80: die Summen laufen nicht ins Nachbarbyte über.
        const std::uint64_t abA = w + (0x80 - 'a') * Eins;        // Bit 7: Byte >= 'a'
        const std::uint64_t ueberZ = w + (0x80 - 'z' - 1) * Eins; // Bit 7: Byte > 'z'
        w ^= ((abA & ~ueberZ) & Hoch) >> 2;
        std::memcpy(z, &w, 8);
    }
    for (; n > 0; ++z, --n) *z = Tabellen.Gross[static_cast<unsigned char>(*z)];
}

void Uebersetzer::SetzeFehler(Uebersetzungsfehler code) {
    if (code == Uebersetzungsfehler::Keiner) {
        Fehler = false;
        FehlerNummer = Uebersetzungsfehler::Keiner;
    } else if (!Fehler) {
        Fehler = true;
        FehlerNummer = code;
    }
}

void Uebersetzer::StarteScanner(std::string_view text) {
    // Wie ein C-Text endet die Gleichung am ersten Nullbyte.
    text_.assign(text.substr(0, text.find('\0')));
    Grossschreibung(text_);
    SetzeFehler(Uebersetzungsfehler::Keiner);
    aktuellesSymbol_ = Symbol{};
    position_ = 0;
    SymbolPosition = 0;
    zeichen_ = text_.empty() ? 0 : static_cast<unsigned char>(text_[0]);
    if (zeichen_ == '{') UeberliesKommentar();
    if (!Fehler) LiesSymbol();
}

char Uebersetzer::LiesZeichen() {
    const auto alt = static_cast<char>(zeichen_);
    // Am Ende bleibt position_ auf dem letzten Zeichen stehen.
    if (position_ + 1 < text_.size()) {
        ++position_;
        zeichen_ = static_cast<unsigned char>(text_[position_]);
    } else {
        zeichen_ = 0;
    }
    if (zeichen_ == '{') UeberliesKommentar();
    return alt;
}

void Uebersetzer::UeberliesKommentar() {
    for (;;) {
        while (position_ + 1 < text_.size() && text_[position_] != '}') ++position_;
        if (position_ < text_.size() && text_[position_] == '}') {
            ++position_; // darf hinter das letzte Zeichen zeigen
            zeichen_ = position_ < text_.size() ? static_cast<unsigned char>(text_[position_]) : 0;
            if (zeichen_ == '{') continue;
            return;
        }
        SetzeFehler(Uebersetzungsfehler::KommentarOffen);
        zeichen_ = 0;
        return;
    }
}

void Uebersetzer::LiesSymbol() {
    if (Fehler) InternerFehler("Interner Fehler 19!", "Prozedur LiesSymbol");
    while (zeichen_ == ' ') LiesZeichen();
    SymbolPosition = position_ > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())
                         ? std::numeric_limits<std::int16_t>::max()
                         : static_cast<std::int16_t>(position_);
    aktuellesSymbol_ = Symbol{};
    if (IstBuchstabe(zeichen_)) {
        LiesName();
        return;
    }
    if (IstZiffer(zeichen_)) {
        LiesZahl();
        return;
    }
    SymbolArt art = SymbolArt::Unbekannt;
    switch (zeichen_) {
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
        aktuellesSymbol_.Art = SymbolArt::Vergleichsoperator;
        return;
    default:
        SetzeFehler(Uebersetzungsfehler::UnerlaubtesZeichen);
        break;
    }
    aktuellesSymbol_.Art = art;
    LiesZeichen();
}

void Uebersetzer::LiesName() {
    // Meist steht der Name am Stück im Text; nur ein Kommentar darin braucht
    // den Weg Zeichen für Zeichen.
    std::size_t ende = position_;
    while (ende < text_.size() && IstNamenszeichen(static_cast<unsigned char>(text_[ende]))) ++ende;
    std::string langsam;
    std::string_view name;
    if (ende < text_.size() && text_[ende] == '{') {
        while (IstNamenszeichen(zeichen_)) {
            const char c = LiesZeichen();
            if (langsam.size() <= MaxNamenslaenge) langsam.push_back(c);
        }
        name = langsam;
    } else {
        name = std::string_view(text_).substr(position_, ende - position_);
        // Wie LiesZeichen: am Ende bleibt position_ auf dem letzten Zeichen.
        if (ende < text_.size()) {
            position_ = ende;
            zeichen_ = static_cast<unsigned char>(text_[ende]);
        } else {
            position_ = text_.size() - 1;
            zeichen_ = 0;
        }
    }
    // Ein Name über 40 Zeichen passt zu keinem Eintrag.
    Symboleintrag* eintrag = name.size() > MaxNamenslaenge ? nullptr : SucheSymbol(name);
    if (eintrag == nullptr) {
        aktuellesSymbol_.Art = SymbolArt::Unbekannt;
        SetzeFehler(Uebersetzungsfehler::UndeklarierterBezeichner);
        return;
    }
    aktuellesSymbol_.Art = eintrag->Art;
    aktuellesSymbol_.Eintrag = eintrag;
}

const Symboleintrag* Uebersetzer::SchlichteModellvariable(std::string_view name) const {
    // Wie der Scanner den Namen im Text läse: groß geschrieben, ein Buchstabe
    // vorn, nur Namenszeichen, höchstens 40.
    if (name.empty() || name.size() > MaxNamenslaenge) return nullptr;
    char gross[MaxNamenslaenge];
    for (std::size_t i = 0; i < name.size(); ++i) {
        gross[i] = Tabellen.Gross[static_cast<unsigned char>(name[i])];
        if (!IstNamenszeichen(static_cast<unsigned char>(gross[i]))) return nullptr;
    }
    if (!IstBuchstabe(static_cast<unsigned char>(gross[0]))) return nullptr;
    const Symboleintrag* e = SucheSymbol(std::string_view(gross, name.size()));
    return e != nullptr && e->Art == SymbolArt::Modellvariable ? e : nullptr;
}

void Uebersetzer::LiesZahl() {
    // Jede Nachkommastelle mit einem Faktor, der durch wiederholtes ·0,1 entsteht.
    double v = 0.0;
    while (IstZiffer(zeichen_)) v = v * 10.0 + (LiesZeichen() - '0');
    if (zeichen_ == '.' || zeichen_ == ',') {
        LiesZeichen();
        double f = 0.1;
        while (IstZiffer(zeichen_)) {
            v = v + (LiesZeichen() - '0') * f;
            f = f * 0.1;
        }
    }
    // Zu kleine Werte werden 0; zu große bleiben stehen und scheitern beim Auswerten.
    if (v < KleinsteReelle) v = 0.0;
    aktuellesSymbol_.Art = SymbolArt::Zahl;
    aktuellesSymbol_.Wert = v;
}

Vergleich Uebersetzer::LiesVergleich() {
    const auto c1 = static_cast<unsigned char>(LiesZeichen());
    unsigned char c2 = 0;
    if (IstVergleichszeichen(zeichen_)) c2 = static_cast<unsigned char>(LiesZeichen());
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
    SetzeFehler(Uebersetzungsfehler::FehlerhafteWenn);
    return Vergleich::Gleich;
}
