#include "units/effects/UnitSpeedController.h"
