#include "units/HealthBar.h"
