#include "ui/level/WaveTimers.h"
