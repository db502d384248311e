#include "towers/TowerComponents.h"

#include "towers/TowerActions.h"
#include "towers/TowerEntity.h"
#include "towers/UpgradeHandOver.h"
#include "towers/components/ColorChangeComponent.h"
#include "towers/components/DealDamageComponent.h"
#include "towers/components/DetectComponent.h"
#include "towers/components/ProjectileShooters.h"
#include "towers/components/TowerParts.h"
#include "towers/projectiles/Projectile.h"
#include "towers/spam/SpamControlTower.h"

namespace Quillmoor {

void RegisterTowerComponents() {}

} // namespace Quillmoor
