#include "infrastructure/factories/UnitFactory.h"
