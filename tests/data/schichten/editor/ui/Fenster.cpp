#include "output/Ausgabewahl.h"
#include "editor/Editorzustand.h"
#include "simulation/ui/NumerikDialog.h"
#include <QWidget>
