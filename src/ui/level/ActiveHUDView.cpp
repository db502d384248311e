#include "ui/level/ActiveHUDView.h"
