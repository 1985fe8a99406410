#include "app/ui/Programmstart.h"
