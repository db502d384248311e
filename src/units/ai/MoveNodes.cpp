#include "units/ai/MoveNodes.h"
