#pragma once
// Die Schritte der Operatoren und Ketten (Rechenschritte.cpp) für den Bau.

#include "equations/Gleichungsbaum.h"

#include <vector>

// Glied einer Kette: x op Blatt, bei den Links-Arten Blatt op x. Plus 0 und
// Minus 1: in Summen ist das Bit 0 das Vorzeichen.
enum class Glied : std::uint8_t { Plus, Minus, Mal, Durch, MinusLinks, DurchLinks };

// Form der Operanden: Blatt, Teil oder eine Verknüpfung (nicht Laufzeit).
Ausfuehrung BinaerAusfuehrung(SymbolArt op, Form links, Form rechts);
Ausfuehrung NegationAusfuehrung(Form operand);
// Die Wurzel, wenn sie kein Schritt ist: ein Blatt oder eine Verknüpfung.
Ausfuehrung LadeAusfuehrung(Form operand);

// Kette aus mindestens zwei Gliedern in Rechenfolge; blaetter[i] gehört zu glieder[i].
Ort BaueKette(Entwurf& e, const Operand& anfang, const std::vector<Glied>& glieder,
              const std::vector<Operand>& blaetter);
