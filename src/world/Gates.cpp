#include "world/Gates.h"
