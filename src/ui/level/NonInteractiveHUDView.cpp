#include "ui/level/NonInteractiveHUDView.h"
