#include "ui/level/LevelUiComponents.h"
