#include "units/ai/AiData.h"
