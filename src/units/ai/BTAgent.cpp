#include "units/ai/BTAgent.h"
