#include "units/effects/StunComponent.h"
