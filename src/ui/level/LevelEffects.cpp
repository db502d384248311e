#include "ui/level/LevelEffects.h"
