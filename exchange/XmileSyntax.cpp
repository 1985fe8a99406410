#include "exchange/XmileSyntax.h"

#include "equations/Namenszeichen.h"

#include <charconv>
#include <cstdlib>

namespace {

bool IstBuchstabe(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$' || c >= 0x80;
}
char Klein(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string Gross(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

constexpr int MaxTiefe = 200;

class Leser {
public:
    explicit Leser(std::string_view text) : T(text) {}

    bool Lies(Ausdruck& a, std::string& fehler) {
        Naechstes();
        a = Ausdruck_();
        if (Fehler.empty() && Sym != Art::Ende) Setze("unerwartetes Zeichen nach dem Ausdruck");
        fehler = Fehler;
        return Fehler.empty();
    }

private:
    enum class Art { Ende, Zahl, Name, Op, KlammerAuf, KlammerZu, Komma, Fehl };

    void Setze(const std::string& grund) {
        if (Fehler.empty()) Fehler = grund;
        Sym = Art::Fehl;
    }

    void UeberspringeLeeres() {
        while (P < T.size()) {
            const unsigned char c = static_cast<unsigned char>(T[P]);
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                ++P;
            } else if (c == '{') {
                const std::size_t ende = T.find('}', P);
                if (ende == std::string_view::npos) {
                    P = T.size();
                    Setze("Kommentar ohne schließende Klammer");
                    return;
                }
                P = ende + 1;
            } else {
                return;
            }
        }
    }

    void LiesZahl() {
        const std::size_t anfang = P;
        while (P < T.size() && IstZiffer(static_cast<unsigned char>(T[P]))) ++P;
        if (P < T.size() && T[P] == '.') {
            ++P;
            while (P < T.size() && IstZiffer(static_cast<unsigned char>(T[P]))) ++P;
        }
        if (P < T.size() && (T[P] == 'e' || T[P] == 'E')) {
            std::size_t q = P + 1;
            if (q < T.size() && (T[q] == '+' || T[q] == '-')) ++q;
            if (q < T.size() && IstZiffer(static_cast<unsigned char>(T[q]))) {
                P = q;
                while (P < T.size() && IstZiffer(static_cast<unsigned char>(T[P]))) ++P;
            }
        }
        Text = std::string(T.substr(anfang, P - anfang));
        if (Text == ".") {
            Setze("Zahl ohne Ziffern");
            return;
        }
        std::string lesbar = Text;
        if (lesbar.front() == '.') lesbar.insert(lesbar.begin(), '0');
        const auto e = std::from_chars(lesbar.data(), lesbar.data() + lesbar.size(), Wert);
        if (e.ec != std::errc{}) {
            Setze("Zahl außerhalb des Bereichs: " + Text);
            return;
        }
        Sym = Art::Zahl;
    }

    void LiesAnfuehrung() {
        ++P;
        std::string name;
        while (P < T.size() && T[P] != '"') {
            if (T[P] == '\\' && P + 1 < T.size()) {
                const char n = T[P + 1];
                if (n == 'n')
                    name += ' ';
                else if (n == '"' || n == '\\')
                    name += n;
                else {
                    Setze("ungültige Folge \\" + std::string(1, n) + " in einem Namen");
                    return;
                }
                P += 2;
                continue;
            }
            name += T[P++];
        }
        if (P >= T.size()) {
            Setze("Name ohne schließendes Anführungszeichen");
            return;
        }
        ++P;
        Text = name;
        Sym = Art::Name;
    }

    void Naechstes() {
        if (!Fehler.empty()) {
            Sym = Art::Fehl;
            return;
        }
        UeberspringeLeeres();
        if (!Fehler.empty()) return;
        if (P >= T.size()) {
            Sym = Art::Ende;
            return;
        }
        const unsigned char c = static_cast<unsigned char>(T[P]);
        if (IstZiffer(c) ||
            (c == '.' && P + 1 < T.size() && IstZiffer(static_cast<unsigned char>(T[P + 1])))) {
            LiesZahl();
            return;
        }
        if (c == '"') {
            LiesAnfuehrung();
            return;
        }
        if (IstBuchstabe(c)) {
            const std::size_t anfang = P;
            while (P < T.size() && (IstBuchstabe(static_cast<unsigned char>(T[P])) ||
                                    IstZiffer(static_cast<unsigned char>(T[P]))))
                ++P;
            Text = std::string(T.substr(anfang, P - anfang));
            if (P < T.size() && T[P] == '.' && P + 1 < T.size() &&
                IstBuchstabe(static_cast<unsigned char>(T[P + 1]))) {
                Setze("Verweis in ein Modul (" + Text + ".…) wird nicht unterstützt");
                return;
            }
            const std::string g = Gross(Text);
            if (g == "AND" || g == "OR" || g == "NOT" || g == "MOD" || g == "IF" || g == "THEN" ||
                g == "ELSE") {
                Text = g;
                Sym = Art::Op;
            } else {
                Sym = Art::Name;
            }
            return;
        }
        ++P;
        switch (c) {
        case '(':
            Sym = Art::KlammerAuf;
            return;
        case ')':
            Sym = Art::KlammerZu;
            return;
        case ',':
            Sym = Art::Komma;
            return;
        case '[':
        case ']':
            Setze("Felder (Arrays) werden nicht unterstützt");
            return;
        case '+':
        case '-':
        case '*':
        case '/':
        case '^':
        case '=':
            Text = std::string(1, static_cast<char>(c));
            Sym = Art::Op;
            return;
        case '<':
        case '>':
            Text = std::string(1, static_cast<char>(c));
            if (P < T.size() && (T[P] == '=' || (c == '<' && T[P] == '>'))) Text += T[P++];
            Sym = Art::Op;
            return;
        default:
            break;
        }
        Setze("unerlaubtes Zeichen »" + std::string(1, static_cast<char>(c)) + "«");
    }

    bool IstOp(std::string_view op) const { return Sym == Art::Op && Text == op; }

    Ausdruck Ausdruck_() {
        if (++Tiefe > MaxTiefe) {
            Setze("Ausdruck zu tief geschachtelt");
            --Tiefe;
            return {};
        }
        Ausdruck a = Oder();
        --Tiefe;
        return a;
    }

    Ausdruck Oder() {
        Ausdruck a = Und();
        while (Fehler.empty() && IstOp("OR")) {
            Naechstes();
            a = Ausdruck::Binaer("OR", std::move(a), Und());
        }
        return a;
    }
    Ausdruck Und() {
        Ausdruck a = Gleichheit();
        while (Fehler.empty() && IstOp("AND")) {
            Naechstes();
            a = Ausdruck::Binaer("AND", std::move(a), Gleichheit());
        }
        return a;
    }
    Ausdruck Gleichheit() {
        Ausdruck a = Relation();
        while (Fehler.empty() && (IstOp("=") || IstOp("<>"))) {
            const std::string op = Text;
            Naechstes();
            a = Ausdruck::Binaer(op, std::move(a), Relation());
        }
        return a;
    }
    Ausdruck Relation() {
        Ausdruck a = Summe();
        while (Fehler.empty() && (IstOp("<") || IstOp("<=") || IstOp(">") || IstOp(">="))) {
            const std::string op = Text;
            Naechstes();
            a = Ausdruck::Binaer(op, std::move(a), Summe());
        }
        return a;
    }
    Ausdruck Summe() {
        Ausdruck a = Produkt();
        while (Fehler.empty() && (IstOp("+") || IstOp("-"))) {
            const std::string op = Text;
            Naechstes();
            a = Ausdruck::Binaer(op, std::move(a), Produkt());
        }
        return a;
    }
    Ausdruck Produkt() {
        Ausdruck a = Einstellig();
        while (Fehler.empty() && (IstOp("*") || IstOp("/") || IstOp("MOD"))) {
            const std::string op = Text;
            Naechstes();
            a = Ausdruck::Binaer(op, std::move(a), Einstellig());
        }
        return a;
    }
    Ausdruck Einstellig() {
        if (IstOp("-") || IstOp("+") || IstOp("NOT")) {
            const std::string op = Text;
            if (++Tiefe > MaxTiefe) {
                Setze("Ausdruck zu tief geschachtelt");
                return {};
            }
            Naechstes();
            Ausdruck a = Ausdruck::Unaer(op, Einstellig());
            --Tiefe;
            return a;
        }
        return Potenz();
    }
    // Potenz = Primär [ "^" Einstellig ]: rechts gebunden, enger als das Vorzeichen.
    Ausdruck Potenz() {
        Ausdruck a = Primaer();
        if (Fehler.empty() && IstOp("^")) {
            if (++Tiefe > MaxTiefe) {
                Setze("Ausdruck zu tief geschachtelt");
                return {};
            }
            Naechstes();
            a = Ausdruck::Binaer("^", std::move(a), Einstellig());
            --Tiefe;
        }
        return a;
    }
    Ausdruck Primaer() {
        if (!Fehler.empty()) return {};
        switch (Sym) {
        case Art::Zahl: {
            Ausdruck a = Ausdruck::Zahl(Text, Wert);
            Naechstes();
            return a;
        }
        case Art::KlammerAuf: {
            Naechstes();
            Ausdruck a = Ausdruck_();
            if (Fehler.empty() && Sym != Art::KlammerZu) Setze("»)« erwartet");
            Naechstes();
            return a;
        }
        case Art::Name: {
            const std::string name = Text;
            Naechstes();
            if (Fehler.empty() && Sym == Art::KlammerAuf) return Aufruf(name);
            return Ausdruck::Name(XmileSchluessel(name));
        }
        case Art::Op:
            if (Text == "IF") {
                Naechstes();
                Ausdruck a;
                a.Typ = Ausdruck::Art::Wenn;
                a.Kinder.push_back(Ausdruck_());
                if (Fehler.empty() && !IstOp("THEN")) Setze("THEN erwartet");
                Naechstes();
                a.Kinder.push_back(Ausdruck_());
                if (Fehler.empty() && !IstOp("ELSE")) Setze("ELSE erwartet");
                Naechstes();
                a.Kinder.push_back(Ausdruck_());
                return a;
            }
            break;
        case Art::Ende:
            Setze("Ausdruck fehlt");
            return {};
        default:
            break;
        }
        Setze("Zahl, Name oder »(« erwartet");
        return {};
    }
    Ausdruck Aufruf(const std::string& name) {
        Naechstes();
        std::vector<Ausdruck> argumente;
        if (Fehler.empty() && Sym != Art::KlammerZu) {
            while (true) {
                argumente.push_back(Ausdruck_());
                if (!Fehler.empty()) return {};
                if (Sym == Art::Komma) {
                    Naechstes();
                    continue;
                }
                break;
            }
        }
        if (Fehler.empty() && Sym != Art::KlammerZu) Setze("»)« erwartet");
        Naechstes();
        return Ausdruck::Funktion(Gross(XmileSchluessel(name)), std::move(argumente));
    }

    std::string_view T;
    std::size_t P = 0;
    Art Sym = Art::Ende;
    std::string Text;
    double Wert = 0.0;
    std::string Fehler;
    int Tiefe = 0;
};

int Rang(const Ausdruck& a) {
    switch (a.Typ) {
    case Ausdruck::Art::Binaer:
        if (a.Text == "OR") return 1;
        if (a.Text == "AND") return 2;
        if (a.Text == "=" || a.Text == "<>") return 3;
        if (a.Text == "+" || a.Text == "-") return 5;
        if (a.Text == "*" || a.Text == "/" || a.Text == "MOD") return 6;
        if (a.Text == "^") return 8;
        return 4;
    case Ausdruck::Art::Unaer:
        return 7;
    case Ausdruck::Art::Wenn:
        return 0;
    default:
        return 9;
    }
}

void Schreibe(const Ausdruck& a, std::string& aus);

void SchreibeMindestens(const Ausdruck& a, int rang, std::string& aus) {
    InKlammern(Rang(a) < rang, aus, [&] { Schreibe(a, aus); });
}

void Schreibe(const Ausdruck& a, std::string& aus) {
    switch (a.Typ) {
    case Ausdruck::Art::Zahl:
        aus += a.Text;
        return;
    case Ausdruck::Art::Name:
        aus += XmileNamensform(a.Text);
        return;
    case Ausdruck::Art::Funktion:
        aus += a.Text;
        if (a.Kinder.empty() && (a.Text == "TIME" || a.Text == "DT" || a.Text == "PI" ||
                                 a.Text == "STARTTIME" || a.Text == "STOPTIME"))
            return;
        aus += '(';
        for (std::size_t i = 0; i < a.Kinder.size(); ++i) {
            if (i > 0) aus += ", ";
            Schreibe(a.Kinder[i], aus);
        }
        aus += ')';
        return;
    case Ausdruck::Art::Unaer:
        aus += a.Text == "NOT" ? "NOT " : a.Text;
        SchreibeMindestens(a.Kinder[0], 7, aus);
        return;
    case Ausdruck::Art::Binaer: {
        const int r = Rang(a);
        // ^ ist rechts gebunden, alle anderen links.
        SchreibeMindestens(a.Kinder[0], a.Text == "^" ? r + 1 : r, aus);
        const bool wort = a.Text == "AND" || a.Text == "OR" || a.Text == "MOD";
        aus += wort ? " " + a.Text + " " : a.Text;
        SchreibeMindestens(a.Kinder[1], a.Text == "^" ? 7 : r + 1, aus);
        return;
    }
    case Ausdruck::Art::Wenn:
        aus += "IF ";
        Schreibe(a.Kinder[0], aus);
        aus += " THEN ";
        Schreibe(a.Kinder[1], aus);
        aus += " ELSE ";
        Schreibe(a.Kinder[2], aus);
        return;
    }
}

} // namespace

std::string XmileSchluessel(std::string_view name) {
    std::string r;
    bool leer = false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        bool istLeer = c == ' ' || c == '_' || c == '\t' || c == '\r' || c == '\n';
        std::size_t weiter = 0;
        if (c == '\\' && i + 1 < name.size() && name[i + 1] == 'n') {
            istLeer = true;
            weiter = 1;
        } else if (c == 0xC2 && i + 1 < name.size() &&
                   static_cast<unsigned char>(name[i + 1]) == 0xA0) {
            istLeer = true;
            weiter = 1;
        }
        if (istLeer) {
            leer = true;
            i += weiter;
            continue;
        }
        if (leer && !r.empty()) r += '_';
        leer = false;
        if (c == 0xC3 && i + 1 < name.size()) {
            // À bis Þ (ohne ×) zu à bis þ
            unsigned char d = static_cast<unsigned char>(name[i + 1]);
            if (d >= 0x80 && d <= 0x9E && d != 0x97) d = static_cast<unsigned char>(d + 0x20);
            r += static_cast<char>(c);
            r += static_cast<char>(d);
            ++i;
            continue;
        }
        r += Klein(static_cast<char>(c));
    }
    return r;
}

bool LiesXmileAusdruck(std::string_view text, Ausdruck& ergebnis, std::string& fehler) {
    Leser l(text);
    return l.Lies(ergebnis, fehler);
}

std::string SchreibeXmileAusdruck(const Ausdruck& a) {
    std::string aus;
    Schreibe(a, aus);
    return aus;
}

std::string XmileNamensform(std::string_view name) {
    bool einfach = !name.empty() && !IstZiffer(static_cast<unsigned char>(name[0])) &&
                   name[0] != '$' && name.front() != '_' && name.back() != '_';
    for (char c : name)
        if (!IstBuchstabe(static_cast<unsigned char>(c)) &&
            !IstZiffer(static_cast<unsigned char>(c)))
            einfach = false;
    if (einfach) return std::string(name);
    std::string r = "\"";
    for (char c : name) {
        if (c == '"' || c == '\\') r += '\\';
        r += c;
    }
    return r + "\"";
}
