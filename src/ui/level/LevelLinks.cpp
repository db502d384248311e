#include "ui/level/LevelLinks.h"
