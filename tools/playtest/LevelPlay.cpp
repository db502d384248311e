// The driver's level shortcuts (spawn, place, money, health), the level's fields of the state, and the
// strategies that play a level by taps alone.
#include "Answers.h"
#include "Driver.h"

#include "engine/core/Time.h"
#include "engine/inject/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "infrastructure/data/Enums.h"
#include "infrastructure/data/TowerStaticData.h"
#include "infrastructure/data/UnitStaticData.h"
#include "infrastructure/helpers/DataExtensions.h"
#include "infrastructure/progress/AchievementProgress.h"
#include "infrastructure/services/IAchievementsService.h"
#include "infrastructure/services/ISceneContextService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "infrastructure/services/IUnitFactory.h"
#include "ui/level/abilities/PortalAbilityButton.h"
#include "units/HealthComponent.h"
#include "units/defenders/DefenderUnit.h"
#include "units/effects/UnitSpeedController.h"
#include "units/enemies/EnemyUnit.h"
#include "world/GameProcess.h"
#include "world/Stats.h"
#include "world/TowerNode.h"
#include "world/abilities/Portal.h"
#include "world/collectors/UnitCollector.h"
#include "world/input/IGameInputStateMachine.h"
#include "world/waves/EnemySpawnPoint.h"
#include "world/waves/WaveSpawner.h"

#include <algorithm>

namespace Playtest {

using namespace Quillmoor;

namespace {
const char* WaveStateName(WaveSpawner::WaveSpawnerState state) {
    switch (state) {
    case WaveSpawner::WaveSpawnerState::Bootstrap:
        return "Bootstrap";
    case WaveSpawner::WaveSpawnerState::Battle:
        return "Battle";
    case WaveSpawner::WaveSpawnerState::Planning:
        return "Planning";
    case WaveSpawner::WaveSpawnerState::End:
        return "End";
    }
    // Reached only by a value outside the four cases. With no default label, a compiler can warn
    // when a new state is left out.
    return "";
}
// Gives the ground position only, x and z, without the height. A unit without a health component
// is listed with health 0.
Json Unit(const std::string& type, BasicUnit& unit) {
    const glm::vec3 p = unit.GetTransform().Position();
    const HealthComponent* health = unit.GetHealthComponent();
    return {{"type", type}, {"x", p.x}, {"z", p.z}, {"health", health ? health->CurrentHealth() : 0.0f}};
}
/// An enemy's kind, found by its record: the records are shared, one for each kind.
std::string UnitTypeName(const IStaticDataService& staticData, const BaseUnitStaticData* record) {
    // Compares addresses, not contents, so the record must be the very one the service hands out.
    // A null record matches nothing and ends as "unknown".
    for (UnitType type : AllValues<UnitType>()) {
        auto data = staticData.GetUnitData(type);
        if (data && data.get() == record)
            return std::string(NameOf(type));
    }
    return "unknown";
}
} // namespace

// Gathers what has been on show into _seen, which outlives the single look. It changes nothing in
// the game, and outside a level or during loading it leaves _seen as it was.
void Driver::Observe() {
    if (!InLevel() || _host.Loading())
        return;
    for (TowerNode* node : Nodes())
        if (node && node->CurrentTowerEntity())
            _seen.grades.insert(std::string(NameOf(node->CurrentTowerID())) + " " +
                                std::to_string(node->TowerGradeIndex() + 1));
    auto& staticData = _host.Project().Resolve<IStaticDataService>();
    bool gust = false;
    for (EnemyUnit* enemy : UnitCollector::AliveEnemies()) {
        if (!enemy)
            continue;
        _seen.enemies.insert(UnitTypeName(staticData, enemy->BaseEnemyStaticData()));
        // The margin above 1 keeps rounding in the ratio from passing for a boost. One boosted
        // enemy is enough to set the flag.
        if (const UnitSpeedController* speed = enemy->SpeedController(); speed && speed->SpeedBoostRatio() > 1.01f)
            gust = true;
    }
    // Counts the start of a gust, not each look that sees it. Looks that read no, yes, yes, no,
    // yes add 2. The last reading must be stored after this test, or no start would be noticed.
    if (gust && !_seen.gusting)
        ++_seen.gusts;
    _seen.gusting = gust;
}

// Searched for in the scene on each call. The result can be null, which LevelState reports as wave
// 0 of 0.
WaveSpawner* Driver::Spawner() {
    return _host.Project().Resolve<ISceneContextService>().GetObjectFromScene<WaveSpawner>();
}

// Loss is tested before the end of the waves, so a level that reaches End with no health left
// counts as lost, not won.
std::string Driver::Outcome() {
    if (!InLevel())
        return "none";
    if (Stats::HealthPoints() <= 0)
        return "lost";
    if (WaveSpawner::CurrentState() == WaveSpawner::WaveSpawnerState::End)
        return "won";
    return "none";
}

// Outside a level it adds no fields at all, so a reader has to expect them to be absent rather
// than zero.
void Driver::LevelState(Json& state) {
    if (!InLevel())
        return;
    state["money"] = Stats::Money();
    state["health"] = Stats::HealthPoints();
    WaveSpawner* spawner = Spawner();
    state["wave"] = spawner ? spawner->WaveNumber() : 0;
    // Needs both the spawner and its data; without either the count is 0.
    state["waves"] = spawner && spawner->SpawnerData() ? int(spawner->SpawnerData()->Waves().size()) : 0;
    state["waveState"] = WaveStateName(WaveSpawner::CurrentState());
    state["outcome"] = Outcome();
    state["stars"] = GameProcess::StarsFor(Stats::HealthPoints()); // what the health now would earn
    state["inputState"] = InputStateName();
    Json enemies = Json::array(), defenders = Json::array(), nodes = Json::array();
    auto& staticData = _host.Project().Resolve<IStaticDataService>();
    for (EnemyUnit* enemy : UnitCollector::AliveEnemies())
        if (enemy)
            enemies.push_back(Unit(UnitTypeName(staticData, enemy->BaseEnemyStaticData()), *enemy));
    for (DefenderUnit* defender : UnitCollector::AliveDefenders())
        if (defender)
            defenders.push_back(Unit(defender->Owner().Name(), *defender));
    // No node is skipped, not even one that is not shown, because the position in this array is
    // the index that commands take. The "shown" field tells which ones can be tapped now.
    for (TowerNode* node : Nodes()) {
        const glm::vec3 p = node->GetTransform().Position();
        // An empty node gets a JSON null for its tower, which keeps it apart from any tower name.
        Json tower = node->CurrentTowerEntity() ? Json(std::string(NameOf(node->CurrentTowerID()))) : Json(nullptr);
        nodes.push_back({{"x", p.x},
                         {"z", p.z},
                         {"tower", tower},
                         {"grade", node->TowerGradeIndex()},
                         {"shown", node->Owner().ActiveInHierarchy()}});
    }
    state["enemies"] = enemies;
    state["defenders"] = defenders;
    state["nodes"] = nodes;
    // The player's portals on the road, sorted and joined ("Enter-open,Exit-open", "Enter-waiting", "none"), and
    // how many enemies portals have carried so far (the progress of the achievement that counts them).
    std::vector<std::string> portals;
    for (Portal* portal : DataExtensions::GetAllObjectsOnlyInScene<Portal>())
        portals.push_back(std::string(portal->Type() == EStage::Exit ? "Exit-" : "Enter-") +
                          (portal->IsActive()    ? "open"
                           : portal->IsClosing() ? "closing"
                                                 : "waiting"));
    // Sorting makes the text independent of the order in which the scene search finds the portals,
    // so two states can be compared as plain strings.
    std::sort(portals.begin(), portals.end());
    std::string joined;
    for (const auto& portal : portals)
        joined += (joined.empty() ? "" : ",") + portal;
    state["portals"] = joined.empty() ? "none" : joined;
    // The ability bar's buttons on show: "Disconnect-ready,Portal-placing", "Disconnect-cooling", ...
    std::vector<std::string> abilities;
    for (AbilityButtonBase* button : DataExtensions::GetAllObjectsOnlyInScene<AbilityButtonBase>()) {
        if (!button->Owner().ActiveInHierarchy())
            continue;
        // Null for every other kind of button, so "-placing" can appear only for the portal's.
        // Cooling is tested first and wins if both hold.
        auto* portal = dynamic_cast<PortalAbilityButton*>(button);
        abilities.push_back(button->Owner().Name() + (button->CoolingDown()         ? "-cooling"
                                                      : portal && portal->Placing() ? "-placing"
                                                                                    : "-ready"));
    }
    std::sort(abilities.begin(), abilities.end());
    // The string still holds the portals and must be emptied, or their text would lead the list of
    // abilities.
    joined.clear();
    for (const auto& ability : abilities)
        joined += (joined.empty() ? "" : ",") + ability;
    state["abilities"] = joined.empty() ? "none" : joined;
    state["outOfSight"] = _host.Project()
                              .Resolve<IAchievementsService>()
                              .GetAchievementProgress(AchievementID::OUT_OF_SIGHT)
                              .CurrentValue();
}

// Puts enemies straight into the level through the unit factory, without calling a wave. Arguments
// are checked before the level, so a misspelt type is reported even when no level is loaded.
Json Driver::Spawn(const Command& c) {
    long count = 1;
    // The count is parsed only when a second argument exists; otherwise it stays 1.
    if (c.args.empty() || c.args.size() > 2 || (c.args.size() == 2 && (!ParseInt(c.args[1], count) || count < 1)))
        return Fail("usage: spawn TYPE [COUNT]");
    const auto type = Parse<UnitType>(c.args[0]);
    if (!type)
        return Fail("no unit type '" + c.args[0] + "'");
    if (!InLevel())
        return Fail("no level is loaded");
    const auto& points = _host.Project().Resolve<ISceneContextService>().GetSceneSpawnPoints();
    if (points.empty() || !points[0])
        return Fail("the level has no spawn point");
    // All the units start at the first spawn point, even where the level has several.
    const glm::vec3 at = points[0]->GetTransform().Position();
    auto& factory = _host.Project().Resolve<IUnitFactory>();
    for (long i = 0; i < count; ++i)
        factory.SpawnEnemy(*type, at, glm::quat(1, 0, 0, 0), true);
    // One frame passes before the count is read. The answer gives every living enemy, so with 3
    // already on the road and 2 spawned it can read 5.
    Step(1);
    Json answer = Ok();
    answer["enemies"] = UnitCollector::AliveEnemies().size();
    return answer;
}

// Stands a tower of a given grade on a node directly, without the menu, and answers only once it
// is there. GRADE is an index from 0.
Json Driver::Place(const Command& c) {
    long index = 0, grade = 0;
    if (c.args.size() != 3 || !ParseInt(c.args[0], index) || !ParseInt(c.args[2], grade))
        return Fail("usage: place NODE TOWER GRADE");
    const auto tower = Parse<TowerID>(c.args[1]);
    if (!tower)
        return Fail("no tower '" + c.args[1] + "'");
    if (!InLevel())
        return Fail("no level is loaded");
    auto nodes = Nodes();
    if (index < 0 || size_t(index) >= nodes.size())
        return Fail("the level has " + std::to_string(nodes.size()) + " nodes");
    TowerConfig config;
    config.towerID = *tower;
    config.towerStaticData = _host.Project().Resolve<IStaticDataService>().GetTowerData(*tower);
    if (!config.towerStaticData)
        return Fail("no record of the tower " + c.args[1]);
    // The record's own list sets the limit: with 5 grades, 0 to 4 are accepted and 5 is refused.
    const long grades = long(config.towerStaticData->GradesStaticData().size());
    if (grade < 0 || grade >= grades)
        return Fail(c.args[1] + " has grades 0 to " + std::to_string(grades - 1));
    TowerNode* node = nodes[size_t(index)];
    // Frames run below while the node is in use, and the node may be destroyed in one of them. The
    // wait therefore goes through this reference, tested after each step, and not through the raw
    // pointer.
    Engine::Ref<TowerNode> kept(*node);
    node->BuildSpecificTower(config, int(grade));
    const int fps = std::max(1, _options.host.fps);
    // Building takes several frames, so the wait is bounded: 300 steps at 30 fps.
    for (int frame = 0; frame < 10 * fps; ++frame) {
        Step(1);
        if (!kept)
            return Fail("the node went away");
        // The type and grade are compared because the node may still hold an earlier tower. The
        // entity is tested first, before anything is read about the tower.
        if (kept->CurrentTowerEntity() && kept->CanBeInteracted() && kept->CurrentTowerID() == *tower &&
            kept->TowerGradeIndex() == int(grade))
            return Ok();
    }
    return Fail("the tower did not stand within 10 s");
}

// Sets the total to N rather than adding N. The range test comes first, so the cast to int below
// cannot overflow.
Json Driver::Money(const Command& c) {
    long amount = 0;
    if (c.args.size() != 1 || !ParseInt(c.args[0], amount) || amount < 0 || amount > Stats::MaxAmount)
        return Fail("usage: money N (0 to 9999)");
    if (!InLevel())
        return Fail("no level is loaded");
    // With 320 held, a request for 500 gives +180 and goes to IncreaseMoney; a request for 100
    // gives -220, passed to DecreaseMoney as 220. An equal amount calls neither.
    const int change = int(amount) - Stats::Money();
    if (change > 0)
        Stats::IncreaseMoney(change);
    else if (change < 0)
        Stats::DecreaseMoney(-change);
    Step(1);
    return Ok();
}

Json Driver::Health(const Command& c) {
    long amount = 0;
    if (c.args.size() != 1 || !ParseInt(c.args[0], amount) || amount < 0)
        return Fail("usage: health N");
    if (!InLevel())
        return Fail("no level is loaded");
    // Passes the difference, not the target: with 20 held and 5 asked for, the loss is 15. Asking
    // for 0 takes all that is left, which Outcome then reads as a lost level.
    Stats::DecreaseHealth(Stats::HealthPoints() - int(amount));
    Step(1);
    return Ok();
}

} // namespace Playtest
