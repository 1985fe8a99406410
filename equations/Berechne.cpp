// Auswertung. Berechne geht den Knotenbaum rekursiv durch: ist RechenFehler
// gesetzt, liefert jeder weitere Knoten sofort Fehlerwert; der rechte Operand
// von "-" und "/" kommt vor dem linken. Auswerten rechnet zuerst die
// verdichteten Schritte (Schrittprogramm.h) und nur nach einem Fehler den
// Knotenbaum.

#include "equations/Arithmetik.h"
#include "equations/Gleichungsbaum.h"
#include "equations/Uebersetzer.h"

#include <cmath>

double Uebersetzer::Auswerten(const Ausdrucksbaum* baum) {
    if (baum == nullptr) InternerFehler("Interner Fehler: 24", "Prozedur Berechne");
    RechenFehler = Laufzeitfehler::Keiner;
    return AlsGleichung(*baum).Schritte().Rechne(0, *this, [] {});
}

double Uebersetzer::AuswertenEinmal(const Ausdrucksbaum* baum) {
    if (baum == nullptr) InternerFehler("Interner Fehler: 24", "Prozedur Berechne");
    RechenFehler = Laufzeitfehler::Keiner;
    return Berechne(AlsGleichung(*baum).Wurzel);
}

double Uebersetzer::Berechne(const Knoten* k) {
    if (RechenFehler != Laufzeitfehler::Keiner) return Fehlerwert;
    if (k == nullptr) InternerFehler("Interner Fehler: 24", "Prozedur Berechne");
    const auto arg = [k](std::size_t i) { return k->Argument[i]; };
    switch (k->Art) {
    case SymbolArt::Zahl:
        // Ein Literal jenseits des Bereichs übersetzt, scheitert aber hier.
        if (!(std::fabs(k->Wert) <= GroessteReelle)) {
            RechenFehler = Laufzeitfehler::Ueberlauf;
            return Fehlerwert;
        }
        return k->Wert;
    case SymbolArt::Variable:
    case SymbolArt::Modellvariable:
        return *k->WertVerweis;
    case SymbolArt::Negation:
        return Negiert(Berechne(arg(0)));
    case SymbolArt::Plus: {
        const double a = Berechne(arg(0));
        const double b = Berechne(arg(1));
        return GPlus(a, b, RechenFehler);
    }
    case SymbolArt::Minus: {
        const double b = Berechne(arg(1));
        const double a = Berechne(arg(0));
        return GMinus(a, b, RechenFehler);
    }
    case SymbolArt::Mal: {
        const double a = Berechne(arg(0));
        const double b = Berechne(arg(1));
        return GMal(a, b, RechenFehler);
    }
    case SymbolArt::Durch: {
        const double b = Berechne(arg(1));
        const double a = Berechne(arg(0));
        return GDurch(a, b, RechenFehler);
    }
    case SymbolArt::Hoch: {
        // Bei einer Basis ≤ 0 wird der Exponent nicht berechnet.
        const double a = Berechne(arg(0));
        if (a <= 0.0) {
            RechenFehler = Laufzeitfehler::AusserhalbDesBereichs;
            return Fehlerwert;
        }
        const double b = Berechne(arg(1));
        return GPotenz(a, b, RechenFehler);
    }
    case SymbolArt::Funktion1: {
        const double a = Berechne(arg(0));
        return k->Eintrag->Routine1Arg(*this, a);
    }
    case SymbolArt::Funktion2: {
        const double a = Berechne(arg(0));
        const double b = Berechne(arg(1));
        return k->Eintrag->Routine2Arg(*this, a, b);
    }
    case SymbolArt::Funktion3: {
        const double a = Berechne(arg(0));
        const double b = Berechne(arg(1));
        const double c = Berechne(arg(2));
        return k->Eintrag->Routine3Arg(*this, a, b, c);
    }
    case SymbolArt::Funktion4: {
        const double a = Berechne(arg(0));
        const double b = Berechne(arg(1));
        const double c = Berechne(arg(2));
        const double d = Berechne(arg(3));
        return k->Eintrag->Routine4Arg(*this, a, b, c, d);
    }
    case SymbolArt::Wenn: {
        // Immer alle vier Argumente.
        const double a = Berechne(arg(0));
        const double b = Berechne(arg(1));
        const double dann = Berechne(arg(2));
        const double sonst = Berechne(arg(3));
        return k->Eintrag->WennRoutine(*this, a, b, dann, sonst, k->Relation);
    }
    case SymbolArt::Tabellenfunktion: {
        const double x = Berechne(arg(0));
        return k->Eintrag->TabellenRoutine(*this, x, k->Punkte);
    }
    case SymbolArt::Verzoegerung: {
        const double init = Berechne(arg(1));
        const double verzoegerung = Berechne(arg(0));
        return k->Eintrag->VerzoegerungsRoutine(*this, init, verzoegerung, ZeitEintrag->Wert,
                                                DtEintrag->Wert, k->Verlauf);
    }
    default:
        InternerFehler("Interner Fehler: 24", "Prozedur Berechne");
    }
}
