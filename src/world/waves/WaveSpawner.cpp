#include "world/waves/WaveSpawner.h"
