#include "world/installers/LevelInstallers.h"
