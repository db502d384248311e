#include "units/ai/AiSequences.h"
