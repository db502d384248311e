#include "world/waves/EnemySpawnPoint.h"
