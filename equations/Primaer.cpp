// Primary: Klammer, Negation, Zahl, Name und die Aufrufe der eingebauten
// Funktionen. Argumente von Funktion3/4, Vergleichsoperanden, das Argument der
// Tabellenfunktion und der Anfangswert von ALTERWERT sind Primaries.

#include "equations/Knoten.h"
#include "equations/Schachtelung.h"
#include "equations/Uebersetzer.h"

// Aufruf einer eingebauten Funktion mit anzahl Argumenten, getrennt durch ";":
// Ausdrücke bei Funktion1/2, Primaries bei Funktion3/4.
Knoten* Uebersetzer::MakeAufruf(int anzahl, bool primaries) {
    // The code below relies on BaueSymbol having moved on, so that the current symbol is now the
    // one after the function name.
    auto knoten = BaueSymbol();
    if (Fehler) return nullptr;
    Erwarte(SymbolArt::KlammerAuf, Uebersetzungsfehler::KlammerAufErwartet);
    if (Fehler) return nullptr;
    for (int i = 0; i < anzahl; ++i) {
        if (i > 0) {
            Erwarte(SymbolArt::Semikolon, Uebersetzungsfehler::SemikolonErwartet);
            if (Fehler) return nullptr;
        }
        // Arguments land in source order at index 0 to anzahl - 1, with a separator demanded
        // before each one except the first. If parsing one fails, the slot may hold nullptr, but
        // the node is then dropped by the check below.
        knoten->Argument[static_cast<std::size_t>(i)] =
            primaries ? MakePrimary() : MakeExpression();
        if (Fehler) return nullptr;
    }
    Erwarte(SymbolArt::KlammerZu, Uebersetzungsfehler::KlammerZuErwartet);
    // Fehler is tested first, so Begrenze sees only a node whose arguments have all been parsed.
    if (Fehler || !Begrenze(*knoten)) return nullptr;
    return knoten;
}

// Chooses the rule from the current symbol alone and returns either a tree or nullptr. Callers
// must test Fehler after each step, because entering with an error already set brings up the
// message below.
Knoten* Uebersetzer::MakePrimary() {
    if (Fehler) {
        // Kein Programmende: der Aufrufer bekommt keinen Baum.
        meldung_.Zeige("Interner Fehler: 23", "MakePrimary", MeldungSymbol::Keins,
                       MeldungKnoepfe::Ok);
        return nullptr;
    }
    // Must stay a named local: it has to live until the return so that the recursive calls below
    // run inside its scope. Brackets, signs and function arguments all come back through here, so
    // each nested level is measured against MaxVerschachtelung.
    const Schachtelung tiefe(verschachtelung_);
    if (verschachtelung_ > MaxVerschachtelung) {
        SetzeFehler(Uebersetzungsfehler::ZuTief);
        return nullptr;
    }
    switch (aktuellesSymbol_.Art) {
    case SymbolArt::KlammerAuf: {
        // "(" Expression ")" — die Klammern hinterlassen keinen Knoten.
        LiesSymbol();
        if (Fehler) return nullptr;
        auto teil = MakeExpression();
        if (Fehler) return nullptr;
        Erwarte(SymbolArt::KlammerZu, Uebersetzungsfehler::KlammerZuErwartet);
        if (Fehler) return nullptr;
        return teil;
    }
    case SymbolArt::Minus: {
        // "-" Primary — bindet stärker als "^": -2^2 ist (-2)^2.
        auto knoten = BaueSymbol();
        // The symbol read was a Minus. The kind is changed so that this node with one operand is
        // not taken for a subtraction with two.
        knoten->Art = SymbolArt::Negation;
        if (Fehler) return nullptr;
        // Takes a Primary, not an Expression, so -2+3 is (-2)+3, while -(a+b) negates the whole
        // bracket. Repeated signs nest, one node for each.
        knoten->Argument[0] = MakePrimary();
        if (Fehler || !Begrenze(*knoten)) return nullptr;
        return knoten;
    }
    case SymbolArt::Zahl:
    case SymbolArt::Variable:
    case SymbolArt::Modellvariable: {
        auto knoten = BaueSymbol();
        if (Fehler) return nullptr;
        return knoten;
    }
    case SymbolArt::Funktion1:
        // Funktion1 "(" Expression ")"
        return MakeAufruf(1, false);
    case SymbolArt::Funktion2:
        // Funktion2 "(" Expression ";" Expression ")"
        return MakeAufruf(2, false);
    // With Primaries a compound argument needs its own brackets: (a+b;c;d) stops at "+" with
    // SemikolonErwartet, while ((a+b);c;d) is accepted.
    case SymbolArt::Funktion3:
        // Funktion3 "(" Primary ";" Primary ";" Primary ")"
        return MakeAufruf(3, true);
    case SymbolArt::Funktion4:
        // Funktion4 "(" Primary ";" Primary ";" Primary ";" Primary ")"
        return MakeAufruf(4, true);
    case SymbolArt::Wenn:
        return MakeWenn();
    case SymbolArt::Tabellenfunktion:
        return MakeTabelle();
    case SymbolArt::Verzoegerung:
        return MakeVerzoegerung();
    // Any symbol that cannot start an operand ends here, for instance a ")" directly after an
    // operator.
    default:
        SetzeFehler(Uebersetzungsfehler::AusdruckErwartet);
        return nullptr;
    }
}

// Wenn "(" Primary Relation Primary ";" Expression ";" Expression ")"
Knoten* Uebersetzer::MakeWenn() {
    // Arguments 0 and 1 are the compared values, 2 the value if the relation holds, 3 the other
    // one. This is the parameter order of Routinen::Wenn.
    auto knoten = BaueSymbol();
    if (Fehler) return nullptr;
    Erwarte(SymbolArt::KlammerAuf, Uebersetzungsfehler::KlammerAufErwartet);
    if (Fehler) return nullptr;
    knoten->Argument[0] = MakePrimary();
    if (Fehler) return nullptr;
    // Tested by hand instead of with Erwarte, because LiesVergleich still needs the operator as
    // the current symbol. Only afterwards does LiesSymbol move past it.
    if (aktuellesSymbol_.Art != SymbolArt::Vergleichsoperator) {
        SetzeFehler(Uebersetzungsfehler::FehlerhafteWenn);
        return nullptr;
    }
    knoten->Relation = LiesVergleich();
    if (Fehler) return nullptr;
    LiesSymbol();
    if (Fehler) return nullptr;
    knoten->Argument[1] = MakePrimary();
    if (Fehler) return nullptr;
    Erwarte(SymbolArt::Semikolon, Uebersetzungsfehler::SemikolonErwartet);
    if (Fehler) return nullptr;
    knoten->Argument[2] = MakeExpression();
    if (Fehler) return nullptr;
    Erwarte(SymbolArt::Semikolon, Uebersetzungsfehler::SemikolonErwartet);
    if (Fehler) return nullptr;
    knoten->Argument[3] = MakeExpression();
    if (Fehler) return nullptr;
    Erwarte(SymbolArt::KlammerZu, Uebersetzungsfehler::KlammerZuErwartet);
    if (Fehler || !Begrenze(*knoten)) return nullptr;
    return knoten;
}

// Tabellenfunktion "(" Primary ")" [ "(" Punkt { Punkt } ")" ],
// Punkt = "(" Zahl ";" Zahl ")"; ohne Punktliste bei einer externen Tabelle.
Knoten* Uebersetzer::MakeTabelle() {
    auto knoten = BaueSymbol();
    if (Fehler) return nullptr;
    Erwarte(SymbolArt::KlammerAuf, Uebersetzungsfehler::KlammerAufErwartet);
    if (Fehler) return nullptr;
    knoten->Argument[0] = MakePrimary();
    if (Fehler) return nullptr;
    Erwarte(SymbolArt::KlammerZu, Uebersetzungsfehler::KlammerZuErwartet);
    // The argument is the only subtree of this node, so the limit can be checked before the points
    // are read, and it covers both kinds of table.
    if (Fehler || !Begrenze(*knoten)) return nullptr;
    // The node only points to the external list. A "(" that follows is not consumed here and is
    // left to the caller.
    if (externeTabelle_ != nullptr) {
        knoten->Punkte = externeTabelle_;
        return knoten;
    }
    // eigenePunkte_ owns the list, the node keeps a plain pointer. The pointer survives growth of
    // the container, since only the unique_ptr moves, but not removal of the entry. After an error
    // a partly filled list stays there.
    auto* punkte = eigenePunkte_.emplace_back(std::make_unique<PunktListe>()).get();
    knoten->Punkte = punkte;
    // Starting bound for the order test, low enough for the first point to pass.
    double vorher = -1.0e30;
    Erwarte(SymbolArt::KlammerAuf, Uebersetzungsfehler::KlammerAufErwartet);
    if (Fehler) return nullptr;
    // At least one point is required: an empty "()" fails at the inner KlammerAuf. After a point,
    // anything but ")" is taken as the start of another.
    do {
        Erwarte(SymbolArt::KlammerAuf, Uebersetzungsfehler::KlammerAufErwartet);
        if (Fehler) return nullptr;
        if (aktuellesSymbol_.Art != SymbolArt::Zahl) {
            SetzeFehler(Uebersetzungsfehler::FehlerhafteTabelle);
            return nullptr;
        }
        // Copied before LiesSymbol replaces the current symbol.
        const double x = aktuellesSymbol_.Wert;
        LiesSymbol();
        if (Fehler) return nullptr;
        // X must rise strictly: 0, 1, 1 fails at the third point. TabelleUeber searches for the
        // first X above its argument and divides by the distance of two neighbours, so it depends
        // on this.
        if (x <= vorher) {
            SetzeFehler(Uebersetzungsfehler::TabelleUnsortiert);
            return nullptr;
        }
        Erwarte(SymbolArt::Semikolon, Uebersetzungsfehler::FehlerhafteTabelle);
        if (Fehler) return nullptr;
        if (aktuellesSymbol_.Art != SymbolArt::Zahl) {
            SetzeFehler(Uebersetzungsfehler::FehlerhafteTabelle);
            return nullptr;
        }
        const double y = aktuellesSymbol_.Wert;
        LiesSymbol();
        if (Fehler) return nullptr;
        punkte->Punkte.push_back(Tabellenpunkt{x, y});
        Erwarte(SymbolArt::KlammerZu, Uebersetzungsfehler::KlammerZuErwartet);
        if (Fehler) return nullptr;
        vorher = x;
    } while (aktuellesSymbol_.Art != SymbolArt::KlammerZu);
    // The loop ends with this bracket still unread.
    LiesSymbol(); // die ")" der Punktliste
    if (Fehler) return nullptr;
    return knoten;
}

// Verzoegerung "(" Modellvariable ";" Expression ";" Primary ")"
Knoten* Uebersetzer::MakeVerzoegerung() {
    auto knoten = BaueSymbol();
    if (Fehler) return nullptr;
    Erwarte(SymbolArt::KlammerAuf, Uebersetzungsfehler::KlammerAufErwartet);
    if (Fehler) return nullptr;
    // Brackets leave no node, so a bracketed name is accepted too, while a negated one arrives as
    // Negation and is refused. This node is only inspected and never becomes an argument.
    auto name = MakePrimary();
    if (Fehler) return nullptr;
    if (name->Art != SymbolArt::Modellvariable || name->Eintrag == nullptr) {
        SetzeFehler(Uebersetzungsfehler::FehlerhafterAlterwert);
        return nullptr;
    }
    // Der Lauf führt den Verlauf nur für Objekte, deren Merker gesetzt ist.
    if (name->Eintrag->MerkerVerweis != nullptr) *name->Eintrag->MerkerVerweis = true;
    knoten->Verlauf = name->Eintrag->Verlauf;
    Erwarte(SymbolArt::Semikolon, Uebersetzungsfehler::FehlerhafterAlterwert);
    if (Fehler) return nullptr;
    // Argument 0 is the delay, argument 1 the initial value; Routinen::Alterwert takes these two
    // in the opposite order.
    knoten->Argument[0] = MakeExpression();
    if (Fehler) return nullptr;
    Erwarte(SymbolArt::Semikolon, Uebersetzungsfehler::FehlerhafterAlterwert);
    if (Fehler) return nullptr;
    knoten->Argument[1] = MakePrimary();
    if (Fehler) return nullptr;
    Erwarte(SymbolArt::KlammerZu, Uebersetzungsfehler::KlammerZuErwartet);
    if (Fehler || !Begrenze(*knoten)) return nullptr;
    return knoten;
}
