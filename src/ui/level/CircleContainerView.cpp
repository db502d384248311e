#include "ui/level/CircleContainerView.h"
