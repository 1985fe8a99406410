#pragma once
// Zeichnen der Modellobjekte über eine Zeichenfläche (Symbole des Editors).
// Die Modellklassen zeichnen nicht selbst; diese Funktionen wählen nach der
// Klasse des Objekts. Ein Wirkungspfeil zentriert beim Zeichnen sein
// Trefferrechteck neu (ZentrierePfeil); deshalb nehmen Zeichne, Loesche und
// ZeichneSymbol das Objekt veränderbar.

#include "model/ObjektListe.h"
#include "platform/Zeichenflaeche.h"

// Name und Marken: Arial, Zeichenhöhe 14, normal.
Schrift Namensschrift();
// Stift von Zeichne: Hilfsgrößen und Pfeile schwarz, Zustände, Flüsse, Wolken blau.
Stift StiftFuer(const SimuObjekt& objekt);

// Mit dem Stift seiner Art: Stift wählen, ZeichneSymbol, alten Stift zurück.
void Zeichne(Zeichenflaeche& flaeche, SimuObjekt& objekt);
// Weiß übermalen: Symbol mit weißem Stift, dann LoescheName; die Hilfsgröße
// übermalt zusätzlich ihren roten Kreis und ihre Tabellenmarke.
void Loesche(Zeichenflaeche& flaeche, SimuObjekt& objekt);
// Die Figur mit dem gewählten Stift, samt Name (Wolke und Pfeil ohne).
void ZeichneSymbol(Zeichenflaeche& flaeche, SimuObjekt& objekt);
// Name unter dem Rechteck, "?" im Rechteck, solange nicht Definiert.
void ZeichneName(Zeichenflaeche& flaeche, const SimuObjekt& objekt);
// Dasselbe in Weiß, ohne den Hintergrundmodus zu ändern; danach ist die
// Textfarbe schwarz. Wolken und Pfeile zeichnen keinen Namen und löschen auch keinen.
void LoescheName(Zeichenflaeche& flaeche, const SimuObjekt& objekt);

// Erst alle Objekte außer Zuständen in Listenreihenfolge, dann alle Zustände,
// damit Zustandskästen über Rohren und Pfeilen liegen. Die Liste bleibt, wie sie
// ist; nur die Trefferrechtecke der Pfeile werden nachgeführt.
void ZeichneModell(Zeichenflaeche& flaeche, const ObjektListe& liste);
