#include "units/UnitComponents.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldsImpl.h"
#include "infrastructure/services/IAchievementsService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISceneContextService.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "units/BasicUnit.h"
#include "units/HealthBar.h"
#include "units/HealthComponent.h"
#include "units/MeleeCombat.h"
#include "units/MoodUpdaterComponent.h"
#include "units/UnitLayers.h"
#include "units/ai/PathFinder.h"
#include "units/ai/Waypoints.h"
#include "units/defenders/DefenderUnit.h"
#include "units/defenders/Explosion.h"
#include "units/defenders/ExplosionComponent.h"
#include "units/defenders/ModeratorDetectComponent.h"
#include "units/defenders/ModeratorUnit.h"
#include "units/defenders/RangeModeratorShootComponent.h"
#include "units/defenders/RangeModeratorUnit.h"
#include "units/defenders/TerminatorModeratorUnit.h"
#include "units/effects/BurnComponent.h"
#include "units/effects/HealComponent.h"
#include "units/effects/StunComponent.h"
#include "units/enemies/SpiderUnit.h"
#include "world/collectors/UnitCollector.h"

namespace Quillmoor {

void RegisterUnitComponents() {
    UnitLayers::Define();
    auto& registry = Engine::ComponentRegistry::Instance();
    registry.Register<HealthComponent>("HealthComponent");
    registry.Register<HealthBar>("HealthBar");
    registry.Register<MoodUpdaterComponent>("MoodUpdaterComponent");
    registry.Register<MeleeCombatComponent>("MeleeCombatComponent");
    registry.Register<EnemyCombatComponent>("EnemyCombatComponent");
    registry.Register<ModeratorCombatComponent>("ModeratorCombatComponent");
    registry.Register<PathFinder>("PathFinder");
    registry.Register<Waypoints>("Waypoints");
    registry.Register<StunComponent>("StunComponent");
    registry.Register<BurnComponent>("BurnComponent");
    registry.Register<SpiderUnit>("SpiderUnit");
    registry.Register<HealComponent>("HealComponent");
    registry.Register<ModeratorDetectComponent>("ModeratorDetectComponent");
    registry.Register<RangeModeratorShootComponent>("RangeModeratorShootComponent");
    registry.Register<ExplosionComponent>("ExplosionComponent");
    registry.Register<Explosion>("Explosion");
    registry.Register<ModeratorUnit>("ModeratorUnit");
    registry.Register<TerminatorModeratorUnit>("TerminatorModeratorUnit");
    registry.Register<RangeModeratorUnit>("RangeModeratorUnit");

    UnitCollector::KindOf = [](BasicUnit* unit) {
        UnitCollector::UnitKinds kinds;
        if (!unit)
            return kinds;
        kinds.enemy = dynamic_cast<EnemyUnit*>(unit);
        kinds.defender = dynamic_cast<DefenderUnit*>(unit);
        kinds.object = &unit->Owner();
        return kinds;
    };
}

} // namespace Quillmoor
