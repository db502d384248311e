#include "units/BasicUnit.h"
