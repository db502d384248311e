#include "ui/level/DescriptionContainerView.h"
