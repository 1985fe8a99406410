#include "exchange/KelvoraSyntax.h"

#include "equations/Namenszeichen.h"
#include "equations/Uebersetzer.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 18> Stellen1 = {
    "SIN", "COS",     "TAN",  "ARCTAN", "SINH", "COSH", "TANH",  "LN",     "EXP",
    "SQR", "QUADRAT", "SQRT", "WURZEL", "ABS",  "SIGN", "NOISE", "ZUFALL", "INT"};
constexpr std::array<std::string_view, 6> Stellen2 = {"MAX", "MIN", "RAMP", "RAMPE", "MOD", "DIV"};
constexpr std::array<std::string_view, 4> Stellen3 = {"PULSE", "IMPULS", "SWITCH", "FIFZE"};
constexpr std::array<std::string_view, 2> Stellen4 = {"CLIP", "FIFGE"};

template <std::size_t N> bool In(const std::array<std::string_view, N>& liste, std::string_view s) {
    for (std::string_view x : liste)
        if (x == s) return true;
    return false;
}

bool Primaer(const Ausdruck& a) {
    return a.Typ != Ausdruck::Art::Binaer;
}

int Rang(const Ausdruck& a) {
    if (a.Typ != Ausdruck::Art::Binaer) return 4;
    if (a.Text == "+" || a.Text == "-") return 1;
    if (a.Text == "*" || a.Text == "/") return 2;
    return 3;
}

void Schreibe(const Ausdruck& a, std::string& aus);

void Mindestens(const Ausdruck& a, int rang, std::string& aus) {
    InKlammern(Rang(a) < rang, aus, [&] { Schreibe(a, aus); });
}

void Schreibe(const Ausdruck& a, std::string& aus) {
    switch (a.Typ) {
    case Ausdruck::Art::Zahl:
        aus += a.Text;
        return;
    case Ausdruck::Art::Name:
        aus += a.Text;
        return;
    case Ausdruck::Art::Unaer:
        aus += '-';
        Mindestens(a.Kinder[0], 4, aus);
        return;
    case Ausdruck::Art::Binaer:
        Mindestens(a.Kinder[0], a.Text == "^" ? 4 : Rang(a), aus);
        aus += a.Text;
        Mindestens(a.Kinder[1], a.Text == "^" ? 3 : Rang(a) + 1, aus);
        return;
    case Ausdruck::Art::Wenn:
        aus += "WENN(";
        Mindestens(a.Kinder[0], 4, aus);
        aus += a.Text;
        Mindestens(a.Kinder[1], 4, aus);
        aus += ';';
        Schreibe(a.Kinder[2], aus);
        aus += ';';
        Schreibe(a.Kinder[3], aus);
        aus += ')';
        return;
    case Ausdruck::Art::Funktion: {
        aus += a.Text;
        if (a.Kinder.empty()) return;
        const int stellen = KelvoraStellen(a.Text);
        aus += '(';
        if (a.Text == "TABELLE" || a.Text == "XTBF") {
            Mindestens(a.Kinder[0], 4, aus);
            aus += ')';
            if (a.Kinder.size() > 1) {
                aus += '(';
                for (std::size_t i = 1; i + 1 < a.Kinder.size(); i += 2) {
                    aus += '(';
                    Schreibe(a.Kinder[i], aus);
                    aus += ';';
                    Schreibe(a.Kinder[i + 1], aus);
                    aus += ')';
                }
                aus += ')';
            }
            return;
        }
        for (std::size_t i = 0; i < a.Kinder.size(); ++i) {
            if (i > 0) aus += ';';
            // Drei- und vierstellige Funktionen und der Anfangswert von ALTERWERT
            // nehmen nur Primärausdrücke.
            const bool nurPrimaer = stellen >= 3 || (a.Text == "ALTERWERT" && i != 1);
            if (nurPrimaer)
                Mindestens(a.Kinder[i], 4, aus);
            else
                Schreibe(a.Kinder[i], aus);
        }
        aus += ')';
        return;
    }
    }
}

// Leser der Gleichungssprache: dieselbe Grammatik wie der Übersetzer.
class Leser {
public:
    Leser(std::string text) : T(std::move(text)) {}

    bool Lies(Ausdruck& a, std::string& fehler) {
        Naechstes();
        a = Ausdruck_();
        if (Fehler.empty() && S != Sym::Ende) Setze("Operator erwartet");
        fehler = Fehler;
        return Fehler.empty();
    }

private:
    enum class Sym { Ende, Zahl, Name, Op, Auf, Zu, Semi, Rel, Fehl };

    void Setze(const std::string& g) {
        if (Fehler.empty()) Fehler = g;
        S = Sym::Fehl;
    }
    static bool Buchstabe(unsigned char c) { return IstNamensbuchstabe(c) || c == '_'; }
    static bool Ziffer(unsigned char c) { return IstZiffer(c); }

    void Naechstes() {
        if (!Fehler.empty()) return;
        while (P < T.size() && T[P] == ' ') ++P;
        if (P >= T.size()) {
            S = Sym::Ende;
            return;
        }
        const unsigned char c = static_cast<unsigned char>(T[P]);
        if (Buchstabe(c)) {
            const std::size_t a = P;
            while (P < T.size() && (Buchstabe(static_cast<unsigned char>(T[P])) ||
                                    Ziffer(static_cast<unsigned char>(T[P]))))
                ++P;
            Text = T.substr(a, P - a);
            S = Sym::Name;
            return;
        }
        if (Ziffer(c)) {
            const std::size_t a = P;
            while (P < T.size() && Ziffer(static_cast<unsigned char>(T[P]))) ++P;
            if (P < T.size() && (T[P] == '.' || T[P] == ',')) {
                ++P;
                while (P < T.size() && Ziffer(static_cast<unsigned char>(T[P]))) ++P;
            }
            Text = T.substr(a, P - a);
            for (char& z : Text)
                if (z == ',') z = '.';
            if (Text.back() == '.') Text.pop_back();
            S = Sym::Zahl;
            return;
        }
        ++P;
        switch (c) {
        case '(':
            S = Sym::Auf;
            return;
        case ')':
            S = Sym::Zu;
            return;
        case ';':
            S = Sym::Semi;
            return;
        case '+':
        case '-':
        case '*':
        case '/':
        case '^':
            Text = std::string(1, static_cast<char>(c));
            S = Sym::Op;
            return;
        case '<':
        case '=':
        case '>': {
            Text = std::string(1, static_cast<char>(c));
            if (P < T.size() && (T[P] == '<' || T[P] == '=' || T[P] == '>')) Text += T[P++];
            if (Text != "<" && Text != "=" && Text != ">" && Text != "<=" && Text != ">=" &&
                Text != "<>") {
                Setze("Fehler in Wenn-Funktion");
                return;
            }
            S = Sym::Rel;
            return;
        }
        default:
            break;
        }
        Setze("Unerlaubtes Zeichen im Text!");
    }

    void Erwarte(Sym s, const char* grund) {
        if (!Fehler.empty()) return;
        if (S != s) {
            Setze(grund);
            return;
        }
        Naechstes();
    }

    Ausdruck Ausdruck_() {
        if (++Tiefe > 500) {
            Setze("zu tief geschachtelt");
            return {};
        }
        Ausdruck a = Term();
        while (Fehler.empty() && S == Sym::Op && (Text == "+" || Text == "-")) {
            const std::string op = Text;
            Naechstes();
            a = Ausdruck::Binaer(op, std::move(a), Term());
        }
        --Tiefe;
        return a;
    }
    Ausdruck Term() {
        Ausdruck a = Faktor();
        while (Fehler.empty() && S == Sym::Op && (Text == "*" || Text == "/")) {
            const std::string op = Text;
            Naechstes();
            a = Ausdruck::Binaer(op, std::move(a), Faktor());
        }
        return a;
    }
    Ausdruck Faktor() {
        Ausdruck a = Primaer_();
        if (Fehler.empty() && S == Sym::Op && Text == "^") {
            if (++Tiefe > 500) {
                Setze("zu tief geschachtelt");
                return {};
            }
            Naechstes();
            a = Ausdruck::Binaer("^", std::move(a), Faktor());
            --Tiefe;
        }
        return a;
    }
    Ausdruck Primaer_() {
        if (!Fehler.empty()) return {};
        if (++Tiefe > 500) {
            Setze("zu tief geschachtelt");
            return {};
        }
        Ausdruck a = PrimaerInnen();
        --Tiefe;
        return a;
    }
    Ausdruck PrimaerInnen() {
        switch (S) {
        case Sym::Auf: {
            Naechstes();
            Ausdruck a = Ausdruck_();
            Erwarte(Sym::Zu, "\")\" erwartet!");
            return a;
        }
        case Sym::Op:
            if (Text == "-") {
                Naechstes();
                return Ausdruck::Unaer("-", Primaer_());
            }
            break;
        case Sym::Zahl: {
            Ausdruck a = Ausdruck::Zahl(Text, 0.0);
            Naechstes();
            return a;
        }
        case Sym::Name:
            return NameOderAufruf();
        default:
            break;
        }
        Setze("Arithmetischer Ausdruck erwartet!");
        return {};
    }
    Ausdruck NameOderAufruf() {
        const std::string geschrieben = Text;
        std::string gross = Text;
        Uebersetzer::Grossschreibung(gross);
        Naechstes();
        if (IstKelvoraVariable(gross)) return Ausdruck::Funktion(gross, {});
        if (gross == "WENN" || gross == "IF") return Wenn();
        if (gross == "TABELLE" || gross == "XTBF") return Tabelle(gross);
        if (gross == "ALTERWERT") return Alterwert();
        const int n = KelvoraStellen(gross);
        if (n == 0) return Ausdruck::Name(geschrieben);
        Erwarte(Sym::Auf, "\"(\" erwartet!");
        std::vector<Ausdruck> arg;
        for (int i = 0; i < n && Fehler.empty(); ++i) {
            if (i > 0) Erwarte(Sym::Semi, "\";\" erwartet!");
            arg.push_back(n >= 3 ? Primaer_() : Ausdruck_());
        }
        Erwarte(Sym::Zu, "\")\" erwartet!");
        return Ausdruck::Funktion(gross, std::move(arg));
    }
    Ausdruck Wenn() {
        Erwarte(Sym::Auf, "\"(\" erwartet!");
        Ausdruck w;
        w.Typ = Ausdruck::Art::Wenn;
        w.Kinder.push_back(Primaer_());
        if (Fehler.empty() && S != Sym::Rel) Setze("Fehler in Wenn-Funktion");
        w.Text = Text;
        Naechstes();
        w.Kinder.push_back(Primaer_());
        Erwarte(Sym::Semi, "\";\" erwartet!");
        w.Kinder.push_back(Ausdruck_());
        Erwarte(Sym::Semi, "\";\" erwartet!");
        w.Kinder.push_back(Ausdruck_());
        Erwarte(Sym::Zu, "\")\" erwartet!");
        return w;
    }
    Ausdruck Tabelle(const std::string& name) {
        Erwarte(Sym::Auf, "\"(\" erwartet!");
        std::vector<Ausdruck> k;
        k.push_back(Primaer_());
        Erwarte(Sym::Zu, "\")\" erwartet!");
        if (Fehler.empty() && S == Sym::Auf) {
            Naechstes();
            do {
                Erwarte(Sym::Auf, "Fehlerhafte Tabellenfunktion!");
                for (int i = 0; i < 2 && Fehler.empty(); ++i) {
                    if (S != Sym::Zahl) {
                        Setze("Fehlerhafte Tabellenfunktion!");
                        break;
                    }
                    k.push_back(Ausdruck::Zahl(Text, 0.0));
                    Naechstes();
                    if (i == 0) Erwarte(Sym::Semi, "Fehlerhafte Tabellenfunktion!");
                }
                Erwarte(Sym::Zu, "\")\" erwartet!");
            } while (Fehler.empty() && S != Sym::Zu);
            Naechstes();
        }
        return Ausdruck::Funktion(name == "XTBF" ? "TABELLE" : name, std::move(k));
    }
    Ausdruck Alterwert() {
        Erwarte(Sym::Auf, "\"(\" erwartet!");
        std::vector<Ausdruck> k;
        k.push_back(Primaer_());
        if (Fehler.empty() && !k[0].IstName()) Setze("Fehlerhafte Funktion AlterWert!");
        Erwarte(Sym::Semi, "Fehlerhafte Funktion AlterWert!");
        k.push_back(Ausdruck_());
        Erwarte(Sym::Semi, "Fehlerhafte Funktion AlterWert!");
        k.push_back(Primaer_());
        Erwarte(Sym::Zu, "\")\" erwartet!");
        return Ausdruck::Funktion("ALTERWERT", std::move(k));
    }

    std::string T;
    std::size_t P = 0;
    Sym S = Sym::Ende;
    std::string Text;
    std::string Fehler;
    int Tiefe = 0;
};

} // namespace

int KelvoraStellen(std::string_view n) {
    if (In(Stellen1, n)) return 1;
    if (In(Stellen2, n)) return 2;
    if (In(Stellen3, n)) return 3;
    if (In(Stellen4, n)) return 4;
    return 0;
}

bool IstKelvoraVariable(std::string_view n) {
    return n == "ZEIT" || n == "DT" || n == "PI" || n == "E";
}

bool IstKelvoraEingebaut(std::string_view n) {
    return KelvoraStellen(n) != 0 || IstKelvoraVariable(n) || n == "WENN" || n == "IF" ||
           n == "TABELLE" || n == "XTBF" || n == "ALTERWERT";
}

std::string SchreibeKelvoraAusdruck(const Ausdruck& a) {
    std::string aus;
    Schreibe(a, aus);
    (void)Primaer;
    return aus;
}

bool LiesKelvoraAusdruck(std::string_view text, Ausdruck& ergebnis, std::string& fehler) {
    // Kommentare fallen weg; ein Name läuft hinter einem Kommentar weiter.
    std::string ohne;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            const std::size_t ende = text.find('}', i);
            if (ende == std::string_view::npos) {
                fehler = "Abschließende Kommentarklammer fehlt!";
                return false;
            }
            i = ende;
            continue;
        }
        ohne += text[i];
    }
    if (ohne.find_first_not_of(' ') == std::string::npos) {
        fehler = "Eingabe fehlt!";
        return false;
    }
    Leser l(std::move(ohne));
    return l.Lies(ergebnis, fehler);
}
