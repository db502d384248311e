#include "units/MeleeCombat.h"
