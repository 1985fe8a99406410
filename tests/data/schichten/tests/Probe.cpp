#include "app/Sitzung.h"
