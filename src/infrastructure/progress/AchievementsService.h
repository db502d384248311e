#pragma once
// Counts the twenty-two achievements, saves the whole map at every change and queues a pop-up for each one
// that reaches its target. The pop-ups are shown one at a time, on real time, so they also appear while the
// game is paused.

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "infrastructure/progress/AchievementProgress.h"
#include "infrastructure/services/IAchievementsService.h"

#include <deque>
#include <memory>

namespace Quillmoor {

class IStaticDataService;
class ISaveLoadService;
class IPersistentProgressService;

/// Shows queued achievement pop-ups one after another.
class NotificationSystem {
public:
    explicit NotificationSystem(IAchievementToastSpawner& toastSpawner) : _toastSpawner(toastSpawner) {}
    NotificationSystem(const NotificationSystem&) = delete;
    ~NotificationSystem();

    void AddNotificationToSpawn(AchievementID id);
    bool Running() const { return _notificationRoutine != 0; }
    /// A toast is shown, or still being made.
    bool ToastAlive() const;

private:
    Engine::Routine Run();
    void SpawnNext();
    Engine::Task<> Spawn(AchievementID id);

    IAchievementToastSpawner& _toastSpawner;
    std::deque<AchievementID> _notifications;
    Engine::Ref<Engine::SceneObject> _activeNotification;
    bool _creating = false;
    Engine::RoutineRunner::Id _notificationRoutine = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class AchievementsService : public IAchievementsService {
public:
    static constexpr float RISK_TIER_DISTANCE = 0.9f;

    AchievementsService(IStaticDataService& staticDataService, ISaveLoadService& saveLoadService,
                        IPersistentProgressService& progressService, IAchievementLevelView& level,
                        IAchievementToastSpawner& toastSpawner);

    void Initialize() override;
    /// Throws std::out_of_range for an id the map lacks.
    AchievementProgress& GetAchievementProgress(AchievementID id) override;
    void IncreaseAchievementProgress(AchievementID id) override;
    void RewardCollected(AchievementID achievementID) override;
    void UpdateLevelPassedAchievements() override;
    void ValidateRiskTier(glm::vec3 enemyKilledPosition) override;
    void ValidateWasteOfMoney() override;
    void ValidateFarmFrenzy(int farmAmount) override;
    void ResetStrokeFortune() override { _strokeFortuneCounter.clear(); }
    std::vector<TowerID>& StrokeFortuneCounter() override { return _strokeFortuneCounter; }
    void ValidateStrokeFortune() override;
    void ValidateDeathRay(float damageAmount) override;

    const AchievementProgression& Progression() const { return _achievementProgression; }
    const NotificationSystem& Notifications() const { return _notificationSystem; }
    /// A fresh map: every achievement at 0, in the saved order 0..18, 20, 21, 19.
    AchievementProgression CreateNewProgress() const;

private:
    void AddAmount(AchievementID id, int amount);
    void CheckLessPerfect();
    void Save();

    IStaticDataService& _staticDataService;
    ISaveLoadService& _saveLoadService;
    IPersistentProgressService& _progressService;
    IAchievementLevelView& _level;
    NotificationSystem _notificationSystem;
    AchievementProgression _achievementProgression;
    std::vector<TowerID> _strokeFortuneCounter;
    int _maxStarsInGame;
};

} // namespace Quillmoor
