#include "units/MoodUpdaterComponent.h"
