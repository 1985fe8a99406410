#include "app/Einstellungen.h"
