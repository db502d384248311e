/*
 * Holds the configuration as lists of small records, most of which pair an enumeration value with
 * an asset key or a shared pointer to the matching data. Each type's Describe ties quoted field
 * names to its members, and GameStaticData gathers the lists and gives them out through const
 * getters. It has no setters, so its private members are reached for writing through Describe. The
 * lists are plain vectors: nothing here looks up by id or rejects a duplicate id.
 */
#pragma once
// The root of the game's configuration: every window and tutorial template, the towers, levels, unit kinds,
// talents, random events and achievements, the dopamine rewards and the grade-level prices. It is loaded once
// at start-up under the key "GameStaticData" and indexed by the static data service.

#include "infrastructure/data/Enums.h"
#include "infrastructure/data/LevelStaticData.h"
#include "infrastructure/data/MetaStaticData.h"
#include "infrastructure/data/StaticRecord.h"
#include "infrastructure/data/TowerStaticData.h"

#include "engine/scene/Fields.h"

#include <memory>
#include <vector>

namespace Engine {
// Declaring the name is enough, because the records hold only asset keys to templates and not the
// templates themselves.
class Template;
}

namespace Quillmoor {

// Pairs a window with the key of its template. The quoted names in Describe are separate from the
// C++ names, so renaming a member does not require changing the name the data is described under.
struct WindowStaticData {
    static void Describe(Engine::Fields<WindowStaticData>& fields) {
        fields("Id", &WindowStaticData::Id);
        fields("PrefabReference", &WindowStaticData::PrefabReference);
    }
    WindowID Id = WindowID::Empty;
    Engine::AssetKey<Engine::Template> PrefabReference;
};

struct TutorialWindowStaticData {
    static void Describe(Engine::Fields<TutorialWindowStaticData>& fields) {
        fields("Id", &TutorialWindowStaticData::Id);
        fields("PrefabReference", &TutorialWindowStaticData::PrefabReference);
    }
    TutorialWindowID Id = TutorialWindowID::None;
    Engine::AssetKey<Engine::Template> PrefabReference;
};

struct DopamineRewardConfig {
    static void Describe(Engine::Fields<DopamineRewardConfig>& fields) {
        fields("windowID", &DopamineRewardConfig::windowID);
        fields("dopamineReward", &DopamineRewardConfig::dopamineReward);
    }
    WindowID windowID = WindowID::Empty;
    // The reward a record has when its data gives no other number.
    int dopamineReward = 50;
};

// The data is held through the base SceneStaticData, which has no waves or rating of its own, so a
// reader needs to cast down to LevelStaticData to get at them. A default record has level 0, which
// is no LevelID member, and an empty pointer.
struct LevelConfig {
    static void Describe(Engine::Fields<LevelConfig>& fields) {
        fields("levelID", &LevelConfig::levelID);
        fields("sceneStaticData", &LevelConfig::sceneStaticData);
    }
    LevelID levelID{};
    std::shared_ptr<SceneStaticData> sceneStaticData;
};

struct UnitConfig {
    static void Describe(Engine::Fields<UnitConfig>& fields) {
        fields("baseUnitStaticData", &UnitConfig::baseUnitStaticData);
        fields("unitType", &UnitConfig::unitType);
    }
    std::shared_ptr<BaseUnitStaticData> baseUnitStaticData;
    // Value-initialised to 0, which is Spidey, so a record that leaves out its type cannot be told
    // from a real Spidey entry.
    UnitType unitType{};
};

struct TalentConfig {
    static void Describe(Engine::Fields<TalentConfig>& fields) {
        fields("TalentID", &TalentConfig::TalentID);
        fields("TalentStaticData", &TalentConfig::TalentStaticData);
    }
    // The member has the same name as its type and hides it inside the struct, so the type has to
    // be written with its namespace.
    Quillmoor::TalentID TalentID{};
    std::shared_ptr<Quillmoor::TalentStaticData> TalentStaticData;
};

struct RandomEventConfig {
    static void Describe(Engine::Fields<RandomEventConfig>& fields) {
        fields("EventType", &RandomEventConfig::EventType);
        fields("EventData", &RandomEventConfig::EventData);
    }
    RandomEventType EventType{};
    // The pointed-to record also carries the run-time roll timer, so everyone who holds this
    // pointer shares one countdown.
    std::shared_ptr<RandomEventStaticData> EventData;
};

struct AchievementConfig {
    static void Describe(Engine::Fields<AchievementConfig>& fields) {
        fields("AchievementID", &AchievementConfig::AchievementID);
        fields("AchievementStaticData", &AchievementConfig::AchievementStaticData);
    }
    // Defaults to 0, which is BAPTISM_OF_FIRE, a real achievement.
    Quillmoor::AchievementID AchievementID{};
    std::shared_ptr<Quillmoor::AchievementStaticData> AchievementStaticData;
};

class GameStaticData : public StaticRecord {
public:
    // The pointers to private members can be formed here because Describe belongs to the class. A
    // new field needs a line here as well as a member and a getter, otherwise it keeps its default
    // value.
    static void Describe(Engine::Fields<GameStaticData>& fields) {
        fields("_windows", &GameStaticData::_windows);
        fields("_tutorialWindows", &GameStaticData::_tutorialWindows);
        fields("_emptyWindow", &GameStaticData::_emptyWindow);
        fields("_dopamineRewards", &GameStaticData::_dopamineRewards);
        fields("_towerPoolData", &GameStaticData::_towerPoolData);
        fields("_upgradeCostList", &GameStaticData::_upgradeCostList);
        fields("_shopTowersData", &GameStaticData::_shopTowersData);
        fields("_levels", &GameStaticData::_levels);
        fields("_units", &GameStaticData::_units);
        fields("_talents", &GameStaticData::_talents);
        fields("_randomEventsData", &GameStaticData::_randomEventsData);
        fields("_achievementStaticData", &GameStaticData::_achievementStaticData);
        fields("_chatWindowData", &GameStaticData::_chatWindowData);
    }
    std::string_view KindName() const override { return "GameStaticData"; }

    // This and the other getters returning references copy nothing, so what they return is valid
    // only as long as this object lives.
    const std::vector<WindowStaticData>& Windows() const { return _windows; }
    const std::vector<TutorialWindowStaticData>& TutorialWindows() const { return _tutorialWindows; }
    const Engine::AssetKey<Engine::Template>& EmptyWindow() const { return _emptyWindow; }
    const std::vector<DopamineRewardConfig>& DopamineRewards() const { return _dopamineRewards; }
    const std::vector<TowerConfig>& TowerPoolData() const { return _towerPoolData; }
    const std::vector<int>& UpgradeCostList() const { return _upgradeCostList; }
    // The pointer is empty until it is filled, so test it before use. The getter shares its type's
    // name, hence the qualified type.
    const std::shared_ptr<Quillmoor::ShopTowersData>& ShopTowersData() const { return _shopTowersData; }
    const std::vector<LevelConfig>& Levels() const { return _levels; }
    const std::vector<UnitConfig>& Units() const { return _units; }
    const std::vector<TalentConfig>& Talents() const { return _talents; }
    // The const covers the list and its pointers but not the records behind them, so a caller can
    // still run an event's timer down through this getter.
    const std::vector<RandomEventConfig>& RandomEventsData() const { return _randomEventsData; }
    const std::vector<AchievementConfig>& AchievementStaticData() const { return _achievementStaticData; }
    const std::shared_ptr<Quillmoor::ChatWindowData>& ChatWindowData() const { return _chatWindowData; }

private:
    std::vector<WindowStaticData> _windows;
    std::vector<TutorialWindowStaticData> _tutorialWindows;
    Engine::AssetKey<Engine::Template> _emptyWindow;
    std::vector<DopamineRewardConfig> _dopamineRewards;
    std::vector<TowerConfig> _towerPoolData;
    std::vector<int> _upgradeCostList;
    std::shared_ptr<Quillmoor::ShopTowersData> _shopTowersData;
    std::vector<LevelConfig> _levels;
    std::vector<UnitConfig> _units;
    std::vector<TalentConfig> _talents;
    std::vector<RandomEventConfig> _randomEventsData;
    std::vector<AchievementConfig> _achievementStaticData;
    std::shared_ptr<Quillmoor::ChatWindowData> _chatWindowData;
};

} // namespace Quillmoor
