#include "model/Modell.h"
