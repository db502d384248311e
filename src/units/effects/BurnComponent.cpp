#include "units/effects/BurnComponent.h"
