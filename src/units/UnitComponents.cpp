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
#include "units/bosses/ExUnit.h"
#include "units/bosses/ExUnitSpirit.h"
#include "units/bosses/VirusBoss.h"
#include "units/defenders/DefenderUnit.h"
#include "units/effects/BurnComponent.h"
#include "units/effects/StunComponent.h"
#include "units/enemies/SmileUnit.h"
#include "units/enemies/SpiderUnit.h"
#include "units/enemies/VirusMinion.h"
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
    registry.Register<SmileUnit>("SmileUnit");
    registry.Register<VirusMinion>("VirusMinion");
    registry.Register<ExUnit>("ExUnit");
    registry.Register<ExUnitSpirit>("ExUnitSpirit");
    registry.Register<VirusBoss>("VirusBoss");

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
