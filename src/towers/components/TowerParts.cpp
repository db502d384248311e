#include "towers/components/TowerParts.h"
