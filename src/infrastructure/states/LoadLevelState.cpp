#include "infrastructure/states/LoadLevelState.h"
