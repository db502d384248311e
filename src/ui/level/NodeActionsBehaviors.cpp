#include "ui/level/NodeActionsBehaviors.h"
