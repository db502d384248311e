/*
 * Sets up what must exist before units are built from templates: the named layers, the table from
 * component name to class, and the function that tells the unit collector what a unit is.
 * RegisterUnitComponents does all three in one pass, writing to state shared by the whole program.
 * Code that builds these components by name or asks the collector's hook for kinds depends on this
 * having run.
 */
#include "units/UnitComponents.h"

#include "engine/audio/AudioClip.h"
#include "engine/device/Device.h"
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
#include "units/bosses/HackerBoss.h"
#include "units/bosses/HackerBossSkillsProcessor.h"
#include "units/bosses/VirusBoss.h"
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
#include "units/effects/SpeedAccelerationComponent.h"
#include "units/effects/StealthComponent.h"
#include "units/effects/StunComponent.h"
#include "units/enemies/BearUnit.h"
#include "units/enemies/CheesyUnit.h"
#include "units/enemies/EnemyDetectComponents.h"
#include "units/enemies/FakeUnit.h"
#include "units/enemies/PiggyUnit.h"
#include "units/enemies/SmileUnit.h"
#include "units/enemies/SpiderUnit.h"
#include "units/enemies/TrollUnit.h"
#include "units/enemies/VirusMinion.h"
#include "units/skills/RatingReducerSkillComponent.h"
#include "units/skills/TowerDeactivationSkillComponent.h"
#include "units/skills/TowerDowngradeSkillComponent.h"
#include "units/skills/TowerSwapSkillComponent.h"
#include "units/skills/VirusMinionSpawnSkillComponent.h"
#include "world/collectors/UnitCollector.h"

namespace Quillmoor {

void RegisterUnitComponents() {
    // Comes ahead of the registrations, so the layer names are in place by the time a unit type
    // can be created by name.
    UnitLayers::Define();
    auto& registry = Engine::ComponentRegistry::Instance();
    // The string is the key that templates use, and the compiler does not tie it to the class
    // beside it. Renaming a class leaves the old key working, while changing the key cuts off
    // templates that still write the old one. A new component type needs a line here and its full
    // header above.
    registry.Register<HealthComponent>("HealthComponent");
    registry.Register<HealthBar>("HealthBar");
    registry.Register<MoodUpdaterComponent>("MoodUpdaterComponent");
    // The shared melee base is registered under its own name beside the classes derived from it.
    registry.Register<MeleeCombatComponent>("MeleeCombatComponent");
    registry.Register<EnemyCombatComponent>("EnemyCombatComponent");
    registry.Register<ModeratorCombatComponent>("ModeratorCombatComponent");
    registry.Register<PathFinder>("PathFinder");
    registry.Register<Waypoints>("Waypoints");
    registry.Register<StunComponent>("StunComponent");
    registry.Register<BurnComponent>("BurnComponent");
    registry.Register<SpiderUnit>("SpiderUnit");
    registry.Register<BearCombatComponent>("BearCombatComponent");
    registry.Register<StealthComponent>("StealthComponent");
    registry.Register<SpeedAccelerationComponent>("SpeedAccelerationComponent");
    registry.Register<BearDetectComponent>("BearDetectComponent");
    registry.Register<CheesyDetectComponent>("CheesyDetectComponent");
    registry.Register<BearUnit>("BearUnit");
    registry.Register<CheesyUnit>("CheesyUnit");
    registry.Register<FakeUnit>("FakeUnit");
    registry.Register<PiggyUnit>("PiggyUnit");
    registry.Register<TrollUnit>("TrollUnit");
    registry.Register<HealComponent>("HealComponent");
    registry.Register<ModeratorDetectComponent>("ModeratorDetectComponent");
    registry.Register<RangeModeratorShootComponent>("RangeModeratorShootComponent");
    registry.Register<ExplosionComponent>("ExplosionComponent");
    registry.Register<Explosion>("Explosion");
    registry.Register<ModeratorUnit>("ModeratorUnit");
    registry.Register<TerminatorModeratorUnit>("TerminatorModeratorUnit");
    registry.Register<RangeModeratorUnit>("RangeModeratorUnit");
    registry.Register<SmileUnit>("SmileUnit");
    registry.Register<VirusMinion>("VirusMinion");
    registry.Register<ExUnit>("ExUnit");
    registry.Register<ExUnitSpirit>("ExUnitSpirit");
    registry.Register<VirusBoss>("VirusBoss");
    registry.Register<RatingReducerSkillComponent>("RatingReducerSkillComponent");
    registry.Register<TowerDeactivationSkillComponent>("TowerDeactivationSkillComponent");
    registry.Register<VirusMinionSpawnSkillComponent>("VirusMinionSpawnSkillComponent");
    registry.Register<TowerDowngradeSkillComponent>("TowerDowngradeSkillComponent");
    registry.Register<TowerSwapSkillComponent>("TowerSwapSkillComponent");
    registry.Register<HackerBossSkillsProcessor>("HackerBossSkillsProcessor");
    registry.Register<HackerBoss>("HackerBoss");

    // The lambda captures nothing, so it can stay in the static hook for as long as the program
    // runs. Assigning replaces an earlier hook, so a second call of this function leaves the same
    // behaviour.
    UnitCollector::KindOf = [](BasicUnit* unit) {
        UnitCollector::UnitKinds kinds;
        // No unit gives the untouched default record.
        if (!unit)
            return kinds;
        // Each cast is tried on its own and gives null when the unit is not of that class. The
        // fields are therefore not exclusive: a class that derives from two of these types fills
        // both.
        kinds.enemy = dynamic_cast<EnemyUnit*>(unit);
        kinds.defender = dynamic_cast<DefenderUnit*>(unit);
        kinds.fake = dynamic_cast<FakeUnit*>(unit);
        // The owner is taken for every unit, also when none of the casts matched.
        kinds.object = &unit->Owner();
        return kinds;
    };
}

} // namespace Quillmoor
