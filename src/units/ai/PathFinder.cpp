#include "units/ai/PathFinder.h"
