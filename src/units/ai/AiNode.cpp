#include "units/ai/AiNode.h"
