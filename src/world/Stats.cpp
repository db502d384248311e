#include "world/Stats.h"
