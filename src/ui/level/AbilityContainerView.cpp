#include "ui/level/AbilityContainerView.h"
