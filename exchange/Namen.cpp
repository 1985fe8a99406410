#include "exchange/Namen.h"

#include "equations/Namenszeichen.h"
#include "equations/Uebersetzer.h"
#include "exchange/KelvoraSyntax.h"
#include "platform/Zeichensatz.h"

namespace {

// Latin-1-Buchstaben mit Akzent auf ihren Grundbuchstaben (0 für keinen).
char Grundbuchstabe(unsigned char c) {
    static const char* const gross = "AAAAAAACEEEEIIIIDNOOOOO_OUUUUYTs";
    static const char* const klein = "aaaaaaaceeeeiiiidnooooo_ouuuuyty";
    if (c >= 0xC0 && c <= 0xDF) return gross[c - 0xC0];
    if (c >= 0xE0) return klein[c - 0xE0];
    if (c == 0x8A || c == 0x9A) return c == 0x8A ? 'S' : 's';
    if (c == 0x8E || c == 0x9E) return c == 0x8E ? 'Z' : 'z';
    return 0;
}

std::string Gross(std::string_view s) {
    std::string g(s);
    Uebersetzer::Grossschreibung(g);
    return g;
}

} // namespace

std::string KelvoraNamensform(std::string_view utf8) {
    const std::string w = Utf8NachWindows1252(utf8);
    std::string r;
    for (std::size_t i = 0; i < w.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(w[i]);
        if (c == '\\' && i + 1 < w.size() && w[i + 1] == 'n') {
            r += '_';
            ++i;
            continue;
        }
        if (IstNamensbuchstabe(c) || IstZiffer(c) || c == '_') {
            r += static_cast<char>(c);
            continue;
        }
        const char g = c >= 0x80 ? Grundbuchstabe(c) : 0;
        r += (g != 0 && g != '_') ? g : '_';
    }
    std::string k;
    for (char c : r)
        if (!(c == '_' && (k.empty() || k.back() == '_'))) k += c;
    while (!k.empty() && k.back() == '_') k.pop_back();
    if (!k.empty() && !IstNamensbuchstabe(static_cast<unsigned char>(k[0]))) k = "V_" + k;
    if (k.size() > MaxImportName) k.resize(MaxImportName);
    while (!k.empty() && k.back() == '_') k.pop_back();
    return k;
}

bool IstGueltigerName(std::string_view name) {
    return name.size() <= 32 && IstNamensform(name) && !IstKelvoraEingebaut(Gross(name));
}

bool Namensvergabe::Frei(std::string_view name) const {
    return IstGueltigerName(name) && !Vergeben.count(Gross(name));
}

std::string Namensvergabe::Vergib(std::string wunsch) {
    if (wunsch.empty()) wunsch = "Objekt";
    if (wunsch.size() > MaxImportName) wunsch.resize(MaxImportName);
    std::string name = wunsch;
    for (int n = 2; !Frei(name); ++n) {
        const std::string endung = "_" + std::to_string(n);
        std::string basis = wunsch;
        if (basis.size() + endung.size() > MaxImportName)
            basis.resize(MaxImportName - endung.size());
        name = basis + endung;
    }
    Vergeben.insert(Gross(name));
    return name;
}
