#include "ui/level/NodeActionButtons.h"
