#pragma once
// Loads the root configuration record once at start-up, indexes its tables by id and answers the game's
// lookups; remembers the level being played and the one won last; preloads the templates that windows, the
// shop's towers and a level's enemies need, one at a time.

#include "infrastructure/services/IStaticDataService.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Quillmoor {

/// What the service asks of the asset provider: the root record, and templates by key into the run-long cache
/// (isStaticData) or the level's. A failed load faults the task.
class IStaticDataAssets {
public:
    virtual ~IStaticDataAssets() = default;
    virtual Engine::Task<std::shared_ptr<GameStaticData>> LoadRoot(std::string address) = 0;
    virtual Engine::Task<void> LoadTemplate(std::string key, bool isStaticData) = 0;
};

/// What it asks of the live progress, read at the moment of each call so that a replaced progress is followed:
/// the next level's shop set, and the unlocked grade count of a tower (none when the tower is not unlocked).
class ITowersProgressView {
public:
    virtual ~ITowersProgressView() = default;
    virtual std::vector<TowerID> TowersSetInShop() const = 0;
    virtual std::optional<int> AvailableGrades(TowerID towerID) const = 0;
};

class StaticDataService final : public IStaticDataService {
public:
    static constexpr const char* RootAddress = "GameStaticData";

    StaticDataService(IStaticDataAssets& assetProvider, ITowersProgressView& progressService)
        : _assetProvider(assetProvider), _progressService(progressService) {}

    const std::shared_ptr<GameStaticData>& Data() const override { return _data; }
    Engine::Task<void> Load() override;

    WindowStaticData GetWindowData(WindowID id) const override;
    TutorialWindowStaticData GetTutorialData(TutorialWindowID id) const override;
    using IStaticDataService::GetTowerData;
    std::shared_ptr<TowerStaticData> GetTowerData(TowerID id) const override;
    std::shared_ptr<LevelStaticData> GetLevelData(const std::string& levelName) const override;
    std::shared_ptr<LevelStaticData> GetCurrentLevelData() const override;
    std::shared_ptr<BaseUnitStaticData> GetUnitData(UnitType type) const override;
    std::shared_ptr<TalentStaticData> GetTalentData(TalentID id) const override;
    std::shared_ptr<RandomEventStaticData> GetRandomEventData(RandomEventType id) const override;
    int GetAchievementDataValue(AchievementID id) const override;
    LevelID GetAchievementDataLevel(AchievementID id) const override;
    std::shared_ptr<AchievementStaticData> GetAchievementRecord(AchievementID id) const override;
    int GetDopamineReward(WindowID id) const override;
    int GetTowerOpenLevel(TowerID towerID) const override;

    Engine::Task<void> PreloadUI() override;
    Engine::Task<void> PreloadShopTowers() override;
    Engine::Task<void> PreloadEnemiesOnLevel(LevelID levelID) override;

    LevelID CurrentSceneID() const override { return _currentSceneID; }
    std::optional<LevelID> LastFinishedSceneID() const override { return _lastFinishedSceneID; }
    void SetLastFinishedLevel(std::optional<LevelID> id) override { _lastFinishedSceneID = id; }
    void SetCurrentSceneID(LevelID id) override { _currentSceneID = id; }
    void TowersDataCleanUp() override;

private:
    /// A table keyed by id that keeps its insertion order and refuses a repeated id.
    template <class K, class V>
    class Table {
    public:
        void Add(const K& key, V value, const char* what);
        const V* Find(const K& key) const {
            auto it = _index.find(key);
            return it == _index.end() ? nullptr : &_entries[it->second].second;
        }
        const std::vector<std::pair<K, V>>& Entries() const { return _entries; }

    private:
        std::vector<std::pair<K, V>> _entries;
        std::map<K, size_t> _index;
    };

    const GameStaticData& Root() const;

    IStaticDataAssets& _assetProvider;
    ITowersProgressView& _progressService;
    std::shared_ptr<GameStaticData> _data;
    Table<WindowID, WindowStaticData> _windows;
    Table<TutorialWindowID, TutorialWindowStaticData> _tutorialWindows;
    Table<TowerID, std::shared_ptr<TowerStaticData>> _towerPoolData;
    Table<UnitType, std::shared_ptr<BaseUnitStaticData>> _units;
    Table<std::string, std::shared_ptr<SceneStaticData>> _levels;
    Table<TalentID, std::shared_ptr<TalentStaticData>> _talents;
    Table<RandomEventType, std::shared_ptr<RandomEventStaticData>> _randomEventsData;
    Table<AchievementID, std::shared_ptr<AchievementStaticData>> _achievementStaticData;
    LevelID _currentSceneID = LevelID(0); // no level loaded yet
    std::optional<LevelID> _lastFinishedSceneID;
};

} // namespace Quillmoor
