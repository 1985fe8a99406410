#pragma once
// Wer die Befehle des Menüs 100 ausführt.

#include "platform/Befehlsnummern.h"

// true für die Befehle, die das Rahmenfenster ausführt, welches Fenster auch
// aktiv ist; alle anderen (Drucken, Kopieren) gehen an das aktive Kindfenster.
bool IstRahmenbefehl(int id);
