#include "app/Sitzung.h"
#include "editor/ui/ModellEditor.h"
#include "output/ui/Zeitdiagramm.h"
