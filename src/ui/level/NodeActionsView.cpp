#include "ui/level/NodeActionsView.h"
