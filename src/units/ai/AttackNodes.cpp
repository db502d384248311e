#include "units/ai/AttackNodes.h"
