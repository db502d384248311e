#include "ui/level/TowerConstructor.h"
