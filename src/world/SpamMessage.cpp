#include "world/SpamMessage.h"
