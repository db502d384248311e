#include "world/level/LevelRecord.h"
