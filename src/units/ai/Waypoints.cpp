#include "units/ai/Waypoints.h"
