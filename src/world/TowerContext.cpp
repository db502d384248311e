#include "world/TowerContext.h"
