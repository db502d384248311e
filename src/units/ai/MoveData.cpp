#include "units/ai/MoveData.h"
