#pragma once
// Das Systemmenü eines Kindfensters: deutsche Texte, jeder Eintrag trägt die
// Nummer seines Systembefehls (Eigenschaft data() der Aktion).

class QAction;
class QMdiSubWindow;

// Ein zweiter Aufruf ändert nichts.
void RichteSystemmenueEin(QMdiSubWindow& fenster);
// Die Aktion mit dieser Systembefehlsnummer, nullptr wenn es sie nicht gibt.
QAction* Systemaktion(QMdiSubWindow& fenster, int systembefehl);
