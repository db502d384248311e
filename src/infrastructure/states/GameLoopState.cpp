#include "infrastructure/states/GameLoopState.h"
