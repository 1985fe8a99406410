// Parser: rekursiver Abstieg über die Symbole des Scanners, eine Funktion je
// Regel. Nach dem ersten Fehler läuft kein Schritt mehr; was gebaut war, wird
// verworfen.

#include "equations/Gleichungsbaum.h"
#include "equations/Schachtelung.h"
#include "equations/Uebersetzer.h"

#include <algorithm>
#include <memory>
#include <new>

namespace {

bool GueltigeArt(SymbolArt art) {
    switch (art) {
    case SymbolArt::Unbekannt:
    case SymbolArt::Ende:
    case SymbolArt::KlammerAuf:
    case SymbolArt::KlammerZu:
    case SymbolArt::Semikolon:
        return false;
    default:
        return static_cast<int>(art) <= static_cast<int>(SymbolArt::Verzoegerung);
    }
}

// Legt den Teilbaum in Vorordnung in feld ab frei an; liefert seine Wurzel dort.
Knoten* Uebertrage(const Knoten& k, Knoten* feld, std::size_t& frei) {
    Knoten* ziel = ::new (&feld[frei++]) Knoten(k);
    for (Knoten*& arg : ziel->Argument)
        if (arg) arg = Uebertrage(*arg, feld, frei);
    return ziel;
}

// Wohin der Knoten eines Namens zeigt: eine Variable auf ihren Wert im
// Eintrag, eine Modellvariable auf den Wert des Objekts (ungebunden auf 0).
const double* WertVon(const Symboleintrag& e) {
    static const double null = 0.0;
    if (e.Art == SymbolArt::Variable) return &e.Wert;
    if (e.Art == SymbolArt::Modellvariable) return e.WertVerweis != nullptr ? e.WertVerweis : &null;
    return nullptr;
}

bool ArtenGueltig(const Knoten& k) {
    if (!GueltigeArt(k.Art)) return false;
    for (const auto& arg : k.Argument)
        if (arg && !ArtenGueltig(*arg)) return false;
    return true;
}

} // namespace

// Equation = Expression, dann das Ende des Texts.
std::unique_ptr<Ausdrucksbaum> Uebersetzer::Uebersetze(std::string_view text,
                                                       const PunktListe* tabelle) {
    externeTabelle_ = tabelle;
    SetzeFehler(Uebersetzungsfehler::Keiner);
    verschachtelung_ = 0;
    // Auch ein leerer Text zeigt nicht mehr auf die Stelle der vorigen Übersetzung.
    SymbolPosition = 0;
    if (text.substr(0, text.find('\0')).empty()) {
        SetzeFehler(Uebersetzungsfehler::EingabeFehlt);
        return nullptr;
    }
    StarteScanner(text);
    belegt_ = 0;
    eigenePunkte_.clear();
    Knoten* wurzel = MakeExpression();
    if (aktuellesSymbol_.Art != SymbolArt::Ende) SetzeFehler(Uebersetzungsfehler::OperatorErwartet);
    if (Fehler) return nullptr;
    return Fertig(wurzel);
}

std::unique_ptr<Ausdrucksbaum> Uebersetzer::Fertig(Knoten* wurzel) {
    auto baum = Gleichungsbaum::MitPlatzFuer(belegt_);
    Knoten* feld = baum->Knotenfeld();
    if (belegt_ <= Vorratsblock) {
        // Alles in einem Block des Vorrats (fast immer): am Stück anlegen und
        // die Verweise auf die Argumente mitverschieben.
        const Knoten* quelle = vorrat_[0].get();
        std::uninitialized_copy_n(quelle, belegt_, feld);
        for (std::size_t i = 0; i < belegt_; ++i)
            for (Knoten*& arg : feld[i].Argument)
                if (arg) arg = feld + (arg - quelle);
        baum->Wurzel = feld + (wurzel - quelle);
    } else {
        // Über mehrere Blöcke: nur die erreichbaren, in Vorordnung; der Rest
        // des Platzes bekommt leere Knoten.
        std::size_t frei = 0;
        baum->Wurzel = Uebertrage(*wurzel, feld, frei);
        std::uninitialized_value_construct_n(feld + frei, belegt_ - frei);
    }
    if (!eigenePunkte_.empty())
        baum->Punktlisten =
            std::make_unique<std::vector<std::unique_ptr<PunktListe>>>(std::move(eigenePunkte_));
    eigenePunkte_.clear();
    return baum;
}

Knoten* Uebersetzer::Blatt(const Symboleintrag* eintrag) {
    Knoten* k = NewNode();
    if (eintrag == nullptr) {
        k->Art = SymbolArt::Zahl; // die Zahl 0
        return k;
    }
    k->Art = eintrag->Art;
    k->Eintrag = eintrag;
    k->WertVerweis = WertVon(*eintrag);
    return k;
}

Knoten* Uebersetzer::Verknuepfe(SymbolArt art, Knoten* links, Knoten* rechts) {
    Knoten* k = NewNode();
    k->Art = art;
    k->Argument[0] = links;
    k->Argument[1] = rechts;
    Begrenze(*k);
    return k;
}

std::unique_ptr<Ausdrucksbaum> Uebersetzer::BaueBilanz(std::string_view zustand,
                                                       std::span<const std::string_view> zufluesse,
                                                       std::span<const std::string_view> abfluesse,
                                                       bool euler) {
    SetzeFehler(Uebersetzungsfehler::Keiner);
    SymbolPosition = 0;
    externeTabelle_ = nullptr;
    eigenePunkte_.clear();
    belegt_ = 0;
    // Links gebunden wie im Text: ((Zu1 + Zu2) + 0) - Ab1 - …; ein Name, der
    // nicht passt, verwirft die Knoten (der Vorrat bleibt für die nächste).
    Knoten* summe = nullptr;
    for (const std::string_view name : zufluesse) {
        const Symboleintrag* e = SchlichteModellvariable(name);
        if (e == nullptr) return nullptr;
        summe = summe == nullptr ? Blatt(e) : Verknuepfe(SymbolArt::Plus, summe, Blatt(e));
    }
    summe = summe == nullptr ? Blatt(nullptr) : Verknuepfe(SymbolArt::Plus, summe, Blatt(nullptr));
    for (const std::string_view name : abfluesse) {
        const Symboleintrag* e = SchlichteModellvariable(name);
        if (e == nullptr) return nullptr;
        summe = Verknuepfe(SymbolArt::Minus, summe, Blatt(e));
    }
    if (euler) {
        const Symboleintrag* z = SchlichteModellvariable(zustand);
        if (z == nullptr || DtEintrag == nullptr) return nullptr;
        Knoten* links = Blatt(z);
        summe =
            Verknuepfe(SymbolArt::Plus, links, Verknuepfe(SymbolArt::Mal, Blatt(DtEintrag), summe));
    }
    if (Fehler) return nullptr; // zu hoch (Begrenze): der Text meldet es
    return Fertig(summe);
}

void Uebersetzer::LoescheBaum(std::unique_ptr<Ausdrucksbaum>& baum) {
    if (!baum) return;
    const Gleichungsbaum& g = AlsGleichung(*baum);
    if (g.Wurzel && !ArtenGueltig(*g.Wurzel)) InternerFehler("Interner Fehler: 21", "Lösche Baum");
    baum.reset();
}

Knoten* Uebersetzer::NewNode() {
    // Der Vorrat wächst in Blöcken und bleibt für die nächste Übersetzung.
    const std::size_t block = belegt_ / Vorratsblock;
    if (block == vorrat_.size()) {
        std::unique_ptr<Knoten[]> neu(new (std::nothrow) Knoten[Vorratsblock]);
        if (!neu) InternerFehler("Interner Fehler 20: Kein Speicher", "NewNode");
        vorrat_.push_back(std::move(neu));
    }
    Knoten* knoten = &vorrat_[block][belegt_ % Vorratsblock];
    *knoten = Knoten{};
    ++belegt_;
    return knoten;
}

Knoten* Uebersetzer::BaueSymbol() {
    if (Fehler) InternerFehler("Interner Fehler : 22", "BaueSymbol");
    auto knoten = NewNode();
    knoten->Art = aktuellesSymbol_.Art;
    knoten->Eintrag = aktuellesSymbol_.Eintrag;
    knoten->Wert = aktuellesSymbol_.Wert;
    if (const Symboleintrag* e = aktuellesSymbol_.Eintrag)
        if (const double* w = WertVon(*e)) knoten->WertVerweis = w;
    LiesSymbol();
    return knoten;
}

void Uebersetzer::Erwarte(SymbolArt art, Uebersetzungsfehler code) {
    if (aktuellesSymbol_.Art == art) {
        if (!Fehler) LiesSymbol();
    } else {
        SetzeFehler(code);
    }
}

// Höhe des fertigen Knotens; zu tief ist Fehler 14 (schützt den Stapel).
bool Uebersetzer::Begrenze(Knoten& knoten) {
    std::int32_t hoehe = 0;
    for (const auto& arg : knoten.Argument)
        if (arg) hoehe = std::max(hoehe, arg->Hoehe);
    knoten.Hoehe = hoehe + 1;
    if (knoten.Hoehe <= MaxHoehe) return true;
    SetzeFehler(Uebersetzungsfehler::ZuTief);
    return false;
}

// Expression = Term { ("+" | "-") Term }
Knoten* Uebersetzer::MakeExpression() {
    if (Fehler) return nullptr;
    auto links = MakeTerm();
    while (!Fehler &&
           (aktuellesSymbol_.Art == SymbolArt::Plus || aktuellesSymbol_.Art == SymbolArt::Minus)) {
        auto knoten = BaueSymbol();
        knoten->Argument[0] = links;
        if (Fehler) return nullptr;
        knoten->Argument[1] = MakeTerm();
        if (Fehler || !Begrenze(*knoten)) return nullptr;
        links = knoten;
    }
    if (Fehler) return nullptr;
    return links;
}

// Term = Factor { ("*" | "/") Factor }
Knoten* Uebersetzer::MakeTerm() {
    if (Fehler) return nullptr;
    auto links = MakeFactor();
    while (!Fehler &&
           (aktuellesSymbol_.Art == SymbolArt::Mal || aktuellesSymbol_.Art == SymbolArt::Durch)) {
        auto knoten = BaueSymbol();
        knoten->Argument[0] = links;
        if (Fehler) return nullptr;
        knoten->Argument[1] = MakeFactor();
        if (Fehler || !Begrenze(*knoten)) return nullptr;
        links = knoten;
    }
    if (Fehler) return nullptr;
    return links;
}

// Factor = Primary [ "^" Factor ]   (rechtsassoziativ)
Knoten* Uebersetzer::MakeFactor() {
    if (Fehler) return nullptr;
    const Schachtelung tiefe(verschachtelung_);
    if (verschachtelung_ > MaxVerschachtelung) {
        SetzeFehler(Uebersetzungsfehler::ZuTief);
        return nullptr;
    }
    auto links = MakePrimary();
    if (Fehler) return nullptr;
    if (aktuellesSymbol_.Art != SymbolArt::Hoch) return links;
    auto knoten = BaueSymbol();
    knoten->Argument[0] = links;
    if (Fehler) return nullptr;
    knoten->Argument[1] = MakeFactor();
    if (Fehler || !Begrenze(*knoten)) return nullptr;
    return knoten;
}
