#include "infrastructure/factories/TowerFactory.h"
