/*
 * Registers two Qt resource sets, which a static library needs done explicitly.
 */
#include "app/ui/Ressourcen.h"

#include <QtGlobal>

void LadeKelvoraRessourcen() {
    Q_INIT_RESOURCE(kelvora);
    Q_INIT_RESOURCE(hilfe);
}
