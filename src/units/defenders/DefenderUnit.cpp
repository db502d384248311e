#include "units/defenders/DefenderUnit.h"
