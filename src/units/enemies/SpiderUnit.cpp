#include "units/enemies/SpiderUnit.h"
