#include "platform/Meldung.h"

std::vector<std::string> AufzeichnendeMeldung::Texte() const {
    std::vector<std::string> t;
    for (const auto& e : Eintraege) t.push_back(e.Text);
    return t;
}

MeldungAntwort AufzeichnendeMeldung::Zeige(const std::string& text, const std::string& titel,
                                           MeldungSymbol symbol, MeldungKnoepfe knoepfe) {
    Eintraege.push_back({text, titel, symbol, knoepfe});
    if (!Antworten.empty()) {
        MeldungAntwort a = Antworten.front();
        Antworten.erase(Antworten.begin());
        return a;
    }
    return knoepfe == MeldungKnoepfe::Ok ? MeldungAntwort::Ok : MeldungAntwort::Ja;
}

std::string MitZeilenumbruechen(const std::string& text) {
    std::string aus;
    aus.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        char n = i + 1 < text.size() ? text[i + 1] : '\0';
        if ((c == '\n' && n == '\r') || (c == '\r' && n == '\n') || (c == '\f' && n == '\r')) {
            aus += '\n';
            ++i;
        } else if (c == '\n' || c == '\r' || c == '\f') {
            aus += '\n';
        } else {
            aus += c;
        }
    }
    return aus;
}
