#include "units/enemies/EnemyUnit.h"
