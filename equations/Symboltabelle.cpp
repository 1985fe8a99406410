/*
 * Keeps the names an equation may use and hands out the entries behind them. Built-in names are
 * entered in both directories, eingebaut_ and namen_, while model names go only into namen_, the
 * one directory that lookups ask. Dropping a model therefore means copying the built-in directory
 * back over the combined one. Built-ins are heap objects held by symboltabelle_ and keep their
 * address; model entries live in reusable blocks and last only until LeereModellvariablen.
 */
#include "equations/Uebersetzer.h"

#include "equations/Knoten.h"
#include "platform/Abbruch.h"

// At 14:35:20.07 the low half is 14 * 256 + 35 = 0x0E23 and the high half 20 * 256 + 7 = 0x1407,
// giving 0x14070E23.
std::uint32_t Zufallssaat(const Tageszeit& zeit) {
    const auto niedrig = static_cast<std::uint32_t>(zeit.Stunde * 256 + zeit.Minute) & 0xFFFFu;
    const auto hoch = static_cast<std::uint32_t>(zeit.Sekunde * 256 + zeit.Hundertstel) & 0xFFFFu;
    return (hoch << 16) | niedrig;
}

Uebersetzer::Uebersetzer(Meldung& meldung) : meldung_(meldung) {
    LerneVariable("ZEIT", 0.0);
    LerneVariable("DT", 1.0);
    // The lookups need both names registered first; the cached pointers then stay valid, since
    // built-in entries never move.
    ZeitEintrag = SucheSymbol("ZEIT");
    DtEintrag = SucheSymbol("DT");
    Zufallszustand = Zufallssaat(LiesTageszeit());
}

Uebersetzer::~Uebersetzer() = default;

void Uebersetzer::InternerFehler(const char* text, const char* titel) {
    InternerAbbruch(meldung_, text, titel);
}

Symboleintrag* Uebersetzer::SucheSymbol(std::string_view name) const {
    return namen_.Finde(name);
}

Symboleintrag* Uebersetzer::Lerne(std::string name, SymbolArt art, Schrittbau bau, const char* text,
                                  const char* titel) {
    // A name registered twice ends the program here, before either directory is touched.
    if (SucheSymbol(name) != nullptr) InternerFehler(text, titel);
    auto eintrag = std::make_unique<Symboleintrag>();
    eintrag->Name = std::move(name);
    eintrag->Art = art;
    eintrag->Bau = bau;
    // Both directories take the raw pointer before ownership moves on; moving the unique_ptr
    // leaves the entry where it is.
    eingebaut_.Trage(eintrag.get());
    namen_.Trage(eintrag.get());
    symboltabelle_.push_back(std::move(eintrag));
    return symboltabelle_.back().get();
}

// Unlike LerneVariable, the function variants store the name exactly as given, so callers must
// pass it in upper case to match the scanner's text.
void Uebersetzer::LerneFunktion(std::string_view name, Routine1 routine, Schrittbau bau) {
    Lerne(std::string(name), SymbolArt::Funktion1, bau, "Innterner Fehler 10!",
          "Prozedur LerneFunktion")
        ->Routine1Arg = routine;
}

void Uebersetzer::LerneFunktion2(std::string_view name, Routine2 routine, Schrittbau bau) {
    Lerne(std::string(name), SymbolArt::Funktion2, bau, "Interner Fehler  11!",
          "Prozedur LerneFunktion2")
        ->Routine2Arg = routine;
}

void Uebersetzer::LerneFunktion3(std::string_view name, Routine3 routine, Schrittbau bau) {
    Lerne(std::string(name), SymbolArt::Funktion3, bau, "Interner Fehler 13!",
          "Prozedur LerneFunktion3")
        ->Routine3Arg = routine;
}

void Uebersetzer::LerneFunktion4(std::string_view name, Routine4 routine, Schrittbau bau) {
    Lerne(std::string(name), SymbolArt::Funktion4, bau, "Interner Fehler 14!",
          "Prozedur LerneFunktion4")
        ->Routine4Arg = routine;
}

void Uebersetzer::LerneWenn(std::string_view name, RoutineWenn routine, Schrittbau bau) {
    Lerne(std::string(name), SymbolArt::Wenn, bau, "Interner Fehler 15!", "Prozedur LerneWenn")
        ->WennRoutine = routine;
}

void Uebersetzer::LerneFunktionXtbf(std::string_view name, RoutineTabelle routine, Schrittbau bau) {
    Lerne(std::string(name), SymbolArt::Tabellenfunktion, bau, "Interner Fehler 15!",
          "Prozedur LerneFunktionXtbf")
        ->TabellenRoutine = routine;
}

void Uebersetzer::LerneFunktionDelay(std::string_view name, RoutineVerzoegerung routine,
                                     Schrittbau bau) {
    Lerne(std::string(name), SymbolArt::Verzoegerung, bau, "Interner Fehler 15!",
          "Prozedur LerneFunktionDelay")
        ->VerzoegerungsRoutine = routine;
}

void Uebersetzer::LerneVariable(std::string_view name, double wert) {
    std::string gross(name);
    Grossschreibung(gross);
    Lerne(std::move(gross), SymbolArt::Variable, nullptr, "Interner Fehler 16!",
          "Prozedur LerneVariable")
        ->Wert = wert;
}

Symboleintrag* Uebersetzer::BindeVariable(std::string_view name, double* wertVerweis,
                                          bool* merkerVerweis, std::vector<double>* verlauf) {
    // Gesucht wird der Name wie übergeben; gespeichert wird er groß geschrieben.
    if (Symboleintrag* bekannt = SucheSymbol(name)) return bekannt;
    Symboleintrag& eintrag = modellvariablen_.Neu();
    eintrag.Name.assign(name);
    Grossschreibung(eintrag.Name);
    eintrag.Art = SymbolArt::Modellvariable;
    eintrag.WertVerweis = wertVerweis;
    eintrag.MerkerVerweis = merkerVerweis;
    eintrag.Verlauf = verlauf;
    if (merkerVerweis != nullptr) *merkerVerweis = false;
    namen_.Trage(&eintrag); // ein früherer gleichen Namens bleibt
    return &eintrag;
}

void Uebersetzer::SetzeVariable(Symboleintrag* eintrag, double wert) {
    if (eintrag == nullptr) InternerFehler("Interner Fehler 17!", "Prozedur SetzeVariable");
    // Model variables are refused because their value lives behind WertVerweis, not in Wert.
    if (eintrag->Art != SymbolArt::Variable)
        InternerFehler("Interner Fehler 18!", "Prozedur SetzeVariable");
    eintrag->Wert = wert;
}

void Uebersetzer::LeereModellvariablen() {
    // Resetting the directory first leaves no name pointing at an entry whose block is freed or
    // reused. Entry pointers held elsewhere become invalid.
    namen_ = eingebaut_;
    modellvariablen_.Leere();
}
