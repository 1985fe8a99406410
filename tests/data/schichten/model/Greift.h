#include "editor/Symbole.h"
#include "platform/Meldung.h"
