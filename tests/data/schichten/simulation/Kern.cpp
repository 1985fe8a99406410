#include "simulation/ui/NumerikDialog.h"
