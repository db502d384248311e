#include "ui/windows/LevelDoneWindow.h"
