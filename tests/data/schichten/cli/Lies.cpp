#include <exchange/Xmile.h>
#  include "editor/Symbole.h"
