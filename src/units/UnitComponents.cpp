#include "units/UnitComponents.h"
#include "units/IDamageable.h"
#include "units/enemies/IUnitDamageDealer.h"
#include "units/enemies/LevelLinks.h"
