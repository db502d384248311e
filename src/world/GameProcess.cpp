#include "world/GameProcess.h"
