/*
 * Turns the root configuration record into tables keyed by id, answers lookups from them and asks
 * the asset provider for templates ahead of use. Load has to finish first: it fills the tables,
 * and calls that need the root record itself throw until then. Tables of shared pointers hand out
 * the record itself, so a boost or clean-up made through one lookup is seen by the next. The
 * preloads walk from a shop set or a level's waves through these lookups to template keys, and
 * suspend while the provider works.
 */
#include "infrastructure/data/StaticDataService.h"

#include "infrastructure/data/LevelStaticData.h"
#include "infrastructure/data/MetaStaticData.h"
#include "infrastructure/data/TowerStaticData.h"
#include "infrastructure/data/UnitStaticData.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Quillmoor {

namespace {
/// The scene name of a level id: its member name, or its decimal text for a value without one.
std::string LevelName(LevelID id) {
    std::string_view name = NameOf(id);
    return name.empty() ? std::to_string(int(id)) : std::string(name);
}

// Text of an id for error messages. The requires test lets enums without a name table compile too;
// those, and values the table doesn't name, come out as their number.
template <class E>
std::string IdText(E id) {
    if constexpr (requires { EnumNames<E>::Values; }) {
        std::string_view name = NameOf(id);
        if (!name.empty())
            return std::string(name);
    }
    return std::to_string(int(id));
}
// Picked for the level table, whose keys are already text and could not be cast to int.
std::string IdText(const std::string& id) {
    return id;
}
} // namespace

template <class K, class V>
void StaticDataService::Table<K, V>::Add(const K& key, V value, const char* what) {
    // The check comes before both containers change, so a refused id leaves the table as it was.
    if (_index.count(key))
        throw std::runtime_error(fmt::format("the configuration lists {} {} twice", what, IdText(key)));
    // The index holds a position, not a pointer, because the vector may move its entries as it
    // grows. It is taken before the append: the third entry gets 2.
    _index.emplace(key, _entries.size());
    _entries.emplace_back(key, std::move(value));
}

const GameStaticData& StaticDataService::Root() const {
    if (!_data)
        throw std::logic_error("the configuration is asked for before it has been loaded");
    return *_data;
}

// Meant to run once per service: the tables are not emptied first, so a second run throws at the
// first id it meets again. The same check stops the load when the configuration repeats an id
// within one table.
Engine::Task<void> StaticDataService::Load() {
    _data = co_await _assetProvider.LoadRoot(RootAddress);
    GameStaticData& data = *_data;
    for (const WindowStaticData& window : data.Windows())
        _windows.Add(window.Id, window, "the window");
    for (const TutorialWindowStaticData& tutorial : data.TutorialWindows())
        _tutorialWindows.Add(tutorial.Id, tutorial, "the tutorial window");
    for (const TowerConfig& tower : data.TowerPoolData())
        _towerPoolData.Add(tower.towerID, tower.towerStaticData, "the tower");
    for (const UnitConfig& unit : data.Units())
        _units.Add(unit.unitType, unit.baseUnitStaticData, "the unit");
    // Levels are keyed by scene name rather than by LevelID, so that GetLevelData can be asked
    // with a plain name; LevelID callers must convert through LevelName as well to hit the same
    // key.
    for (const LevelConfig& level : data.Levels())
        _levels.Add(LevelName(level.levelID), level.sceneStaticData, "the level");
    for (const TalentConfig& talent : data.Talents())
        _talents.Add(talent.TalentID, talent.TalentStaticData, "the talent");
    for (const RandomEventConfig& event : data.RandomEventsData())
        _randomEventsData.Add(event.EventType, event.EventData, "the random event");
    for (const AchievementConfig& achievement : data.AchievementStaticData())
        _achievementStaticData.Add(achievement.AchievementID, achievement.AchievementStaticData, "the achievement");
}

WindowStaticData StaticDataService::GetWindowData(WindowID id) const {
    if (const WindowStaticData* found = _windows.Find(id))
        return *found;
    // An id without an entry still gets a usable answer, the shared empty window under the id
    // asked for. Before Load the table is empty, so this path is taken and Root throws.
    return WindowStaticData{id, Root().EmptyWindow()};
}

TutorialWindowStaticData StaticDataService::GetTutorialData(TutorialWindowID id) const {
    if (const TutorialWindowStaticData* found = _tutorialWindows.Find(id))
        return *found;
    return TutorialWindowStaticData{id, Root().EmptyWindow()};
}

std::shared_ptr<TowerStaticData> StaticDataService::GetTowerData(TowerID id) const {
    const auto* found = _towerPoolData.Find(id);
    // Find points at the stored pointer, so null comes back both for an unlisted id and for an
    // entry listed without a record.
    return found ? *found : nullptr;
}

std::shared_ptr<LevelStaticData> StaticDataService::GetLevelData(const std::string& levelName) const {
    const auto* found = _levels.Find(levelName);
    // The table holds scenes of any kind; one that is not a LevelStaticData gives null, just like
    // an unknown name.
    return found ? std::dynamic_pointer_cast<LevelStaticData>(*found) : nullptr;
}

std::shared_ptr<LevelStaticData> StaticDataService::GetCurrentLevelData() const {
    return GetLevelData(LevelName(_currentSceneID));
}

std::shared_ptr<BaseUnitStaticData> StaticDataService::GetUnitData(UnitType type) const {
    const auto* found = _units.Find(type);
    return found ? *found : nullptr;
}

std::shared_ptr<TalentStaticData> StaticDataService::GetTalentData(TalentID id) const {
    const auto* found = _talents.Find(id);
    return found ? *found : nullptr;
}

std::shared_ptr<RandomEventStaticData> StaticDataService::GetRandomEventData(RandomEventType id) const {
    const auto* found = _randomEventsData.Find(id);
    return found ? *found : nullptr;
}

std::shared_ptr<AchievementStaticData> StaticDataService::GetAchievementRecord(AchievementID id) const {
    const auto* found = _achievementStaticData.Find(id);
    return found ? *found : nullptr;
}

int StaticDataService::GetAchievementDataValue(AchievementID id) const {
    auto record = GetAchievementData<AchievementValueStaticData>(id);
    // A target count has no neutral default, so a missing record or one of another kind throws
    // here instead of passing a null on.
    if (!record)
        throw std::runtime_error(fmt::format("the achievement {} is not configured with a target count", IdText(id)));
    return record->AchievementValue();
}

LevelID StaticDataService::GetAchievementDataLevel(AchievementID id) const {
    auto record = GetAchievementData<AchievementLevelStaticData>(id);
    if (!record)
        throw std::runtime_error(fmt::format("the achievement {} is not configured with a level", IdText(id)));
    return record->LevelID();
}

int StaticDataService::GetDopamineReward(WindowID id) const {
    // The first entry for the window wins; a window without one earns 0.
    for (const DopamineRewardConfig& reward : Root().DopamineRewards())
        if (reward.windowID == id)
            return reward.dopamineReward;
    return 0;
}

int StaticDataService::GetTowerOpenLevel(TowerID towerID) const {
    // The result comes from the position in the level table, which keeps configuration order, and
    // not from level ids: a tower first listed by the third entry gives 4. Reordering the
    // configured levels therefore changes the answer.
    int level = 2; // winning the first level opens its towers for the second
    for (const auto& [name, scene] : _levels.Entries()) {
        if (auto record = std::dynamic_pointer_cast<LevelStaticData>(scene))
            for (const TowerProgressWriters& writer : record->TowersProgressWriters())
                if (writer.towerID == towerID)
                    return level;
        ++level;
    }
    // No level unlocks the tower.
    return -1;
}

Engine::Task<void> StaticDataService::PreloadUI() {
    const GameStaticData& data = Root();
    // Every load is under way before the first is awaited: each takes a frame to begin, and one after the other
    // they kept the boot screen up for a frame a window.
    std::vector<Engine::Task<void>> loads;
    for (const WindowStaticData& window : data.Windows())
        loads.push_back(_assetProvider.LoadTemplate(window.PrefabReference.Key(), true));
    for (const TutorialWindowStaticData& tutorial : data.TutorialWindows())
        loads.push_back(_assetProvider.LoadTemplate(tutorial.PrefabReference.Key(), true));
    // A failed load rethrows at its own co_await, which ends the preload.
    for (auto& load : loads)
        co_await load;
}

Engine::Task<void> StaticDataService::PreloadShopTowers() {
    const GameStaticData& data = Root();
    auto shop = data.ShopTowersData();
    if (!shop)
        throw std::runtime_error("the configuration has no shop record");
    // Refills the shop's list from the progress, looking each tower up through this service, so it
    // must come before the copy below.
    shop->LoadShopTowersData(*this, _progressService.TowersSetInShop());
    // The copy also keeps the tower records alive, which the grades reference below relies on
    // across each co_await.
    const std::vector<TowerConfig> towers = shop->TowersInShop; // the list may be rebuilt while we wait
    for (const TowerConfig& tower : towers) {
        // A tower in the shop set without a configured record arrives as null and has nothing to
        // load.
        if (!tower.towerStaticData)
            continue;
        const std::optional<int> available = _progressService.AvailableGrades(tower.towerID);
        if (!available)
            throw std::runtime_error(
                fmt::format("the shop offers {}, which the saved progress has not unlocked", IdText(tower.towerID)));
        const auto& grades = tower.towerStaticData->GradesStaticData();
        // Stops at the smaller of the unlocked count and the configured grades: 3 unlocked of 5
        // load grades 0, 1 and 2.
        for (int j = 0; j < *available && j < int(grades.size()); ++j) {
            auto family = grades[size_t(j)].PrefabStaticData();
            if (!family)
                continue;
            co_await _assetProvider.LoadTemplate(family->PrefabReference().Key(), false);
            // A moderator tower brings a defender with a prefab of its own, so two templates are
            // needed for one grade.
            if (auto moderator = std::dynamic_pointer_cast<ModeratorTowerStaticData>(family))
                if (moderator->DefenderStaticData())
                    co_await _assetProvider.LoadTemplate(moderator->DefenderStaticData()->PrefabReference().Key(),
                                                         false);
        }
    }
}

Engine::Task<void> StaticDataService::PreloadEnemiesOnLevel(LevelID levelID) {
    auto level = GetLevelData(LevelName(levelID));
    if (!level || !level->SpawnerStaticData())
        co_return;
    auto spawner = level->SpawnerStaticData();
    // The enemy type is turned into a UnitType by number, so the two enums must agree in their
    // values. Types without a unit record are skipped.
    for (const Wave& wave : spawner->Waves())
        for (const EnemyGroup& group : wave.EnemyGroups())
            if (auto unit = GetUnitData(UnitType(int(group.Enemy().enemyType))))
                co_await _assetProvider.LoadTemplate(unit->PrefabReference().Key(), false);
}

void StaticDataService::TowersDataCleanUp() {
    // Works on the shared records themselves, so earlier holders of a tower see its boosts cleared
    // too.
    for (const auto& [id, tower] : _towerPoolData.Entries())
        if (tower)
            tower->CleanUp();
}

} // namespace Quillmoor
