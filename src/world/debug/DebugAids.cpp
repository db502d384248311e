#include "world/debug/DebugAids.h"
