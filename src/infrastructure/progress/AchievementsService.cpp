/*
 * Keeps one progress record per achievement, raises the records on game events and saves the whole
 * map. Initialize must run first, since the map is empty until then and looking up a record
 * throws. Events end in IncreaseAchievementProgress or AddAmount, which skip a completed record
 * and otherwise save, check whether the achievement for completing all the others is due, and
 * queue a pop-up on completion. The queue is a routine that looks once a frame whether the
 * previous toast has gone before it spawns the next.
 */
#include "infrastructure/progress/AchievementsService.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "infrastructure/helpers/Utils.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISaveLoadService.h"
#include "infrastructure/services/IStaticDataService.h"

#include <algorithm>
#include <cmath>

namespace Quillmoor {

namespace {

// The targets of these come from the static data; the others get a target of 1 in
// CreateNewProgress.
constexpr AchievementID ValueTargeted[] = {
    AchievementID::DEATH_RAY,    AchievementID::MOVE_TO_JUNK, AchievementID::PLAYING_FIRE,
    AchievementID::ARACHNOPHOBE, AchievementID::CHAIRBORNE,   AchievementID::RIDING_WAVE,
    AchievementID::OUT_OF_SIGHT, AchievementID::NOBODY_MOVE,  AchievementID::FARM_FRENZY,
};

/// The order of a new map, which is also the order of its saved lists.
std::vector<AchievementID> NewMapOrder() {
    std::vector<AchievementID> order;
    // The loop relies on the ids from BAPTISM_OF_FIRE to NOBODY_MOVE being consecutive.
    for (int id = int(AchievementID::BAPTISM_OF_FIRE); id <= int(AchievementID::NOBODY_MOVE); ++id)
        order.push_back(AchievementID(id));
    // These are listed by hand because their saved order is not the numeric one: 20, 21, then 19.
    order.insert(order.end(), {AchievementID::FARM_FRENZY, AchievementID::LESS_PERFECT, AchievementID::STROKE_FORTUNE});
    return order;
}

} // namespace

// ---- the pop-up queue ----

NotificationSystem::~NotificationSystem() {
    *_alive = false;
    // The routine works on this object's members, so it must not outlive it. A Spawn still waiting
    // for its toast is not stopped here; it sees the flag cleared above through its own copy of
    // the pointer.
    if (_notificationRoutine)
        Engine::RoutineRunner::Stop(_notificationRoutine);
}

bool NotificationSystem::ToastAlive() const {
    // A toast in the making counts as alive, or the check on the next frame would start a second
    // one beside it.
    if (_creating)
        return true;
    auto* toast = _activeNotification.Get();
    return toast && !toast->IsBeingDestroyed();
}

void NotificationSystem::AddNotificationToSpawn(AchievementID id) {
    _notifications.push_back(id);
    if (!_notificationRoutine)
        _notificationRoutine = Engine::RoutineRunner::Start(Run(), nullptr, "Achievement notifications");
}

Engine::Routine NotificationSystem::Run() {
    if (!ToastAlive())
        SpawnNext();
    while (true) {
        co_await Engine::NextFrame(); // frames come while the game is paused as well
        // The routine ends once the queue is empty, even with a toast still on screen. Clearing
        // the id lets the next achievement start a new routine, whose own ToastAlive check then
        // waits for that toast.
        if (_notifications.empty()) {
            _notificationRoutine = 0;
            co_return;
        }
        if (!ToastAlive())
            SpawnNext();
    }
}

void NotificationSystem::SpawnNext() {
    if (_notifications.empty())
        return;
    AchievementID id = _notifications.front();
    // The id leaves the queue before its toast is made, so a failed pop-up is not tried again.
    _notifications.pop_front();
    // This is set before the call because Spawn may finish without suspending and clear it; set
    // afterwards, it would stay true and block the queue.
    _creating = true;
    Spawn(id).Forget();
}

Engine::Task<> NotificationSystem::Spawn(AchievementID id) {
    // This copy keeps the flag itself alive. After the await the system may be gone, so no member
    // may be touched before *alive has been checked.
    auto alive = _alive;
    Engine::Ref<Engine::SceneObject> toast;
    try {
        toast = co_await _toastSpawner.SpawnAchievementNotification(id);
    } catch (const Engine::OperationCanceled&) {
        if (*alive)
            _creating = false;
        co_return;
    } catch (const std::exception& e) {
        if (*alive)
            _creating = false;
        Engine::Log::Error("The pop-up of the achievement {} could not be made: {}", NameOf(id), e.what());
        co_return;
    }
    if (!*alive)
        co_return;
    _creating = false;
    _activeNotification = toast;
}

// ---- the service ----

AchievementsService::AchievementsService(IStaticDataService& staticDataService, ISaveLoadService& saveLoadService,
                                         IPersistentProgressService& progressService, IAchievementLevelView& level,
                                         IAchievementToastSpawner& toastSpawner)
    : _staticDataService(staticDataService), _saveLoadService(saveLoadService), _progressService(progressService),
      _level(level), _notificationSystem(toastSpawner), _maxStarsInGame(int(LevelID::Level_12) * 3) {}

AchievementProgression AchievementsService::CreateNewProgress() const {
    AchievementProgression map;
    for (AchievementID id : NewMapOrder()) {
        bool counted = std::find(std::begin(ValueTargeted), std::end(ValueTargeted), id) != std::end(ValueTargeted);
        map.Set(id, AchievementProgress(counted ? _staticDataService.GetAchievementDataValue(id) : 1));
    }
    return map;
}

void AchievementsService::Initialize() {
    AchievementProgression fresh = CreateNewProgress();
    auto loaded = _saveLoadService.LoadAchievementProgress();
    if (!loaded) {
        _achievementProgression = std::move(fresh); // saved at its first change
        return;
    }
    // Every achievement is looked up by id: unknown ones go, missing ones come back fresh, and a count past its
    // target (which would never read as complete) stops at the target.
    loaded->RemoveIf([&](AchievementID id, const AchievementProgress&) { return !fresh.Contains(id); });
    for (const auto& [id, record] : fresh)
        if (!loaded->Contains(id))
            loaded->Set(id, record);
    for (auto& [id, record] : *loaded) {
        // A target below 1 resets the whole record, collected flag included. Any other saved
        // target is kept, even if the static data now gives a different one.
        if (record.TargetValue() < 1)
            record = AchievementProgress(fresh.At(id).TargetValue());
        // AddProgress takes a difference: a count of 12 with a target of 10 adds 10 - 12 = -2, and
        // a count of -3 adds 0 - (-3) = 3.
        if (record.CurrentValue() > record.TargetValue() || record.CurrentValue() < 0)
            record.AddProgress(std::clamp(record.CurrentValue(), 0, record.TargetValue()) - record.CurrentValue());
    }
    _achievementProgression = std::move(*loaded);
}

AchievementProgress& AchievementsService::GetAchievementProgress(AchievementID id) {
    return _achievementProgression.At(id);
}

void AchievementsService::Save() {
    _saveLoadService.SaveAchievementsProgress(_achievementProgression);
}

void AchievementsService::IncreaseAchievementProgress(AchievementID id) {
    auto& record = GetAchievementProgress(id);
    // Completed tests for equality, so one more step past the target would make the record read as
    // incomplete again.
    if (record.Completed())
        return;
    record.IncreaseProgress();
    Save();
    // If this completes LESS_PERFECT, its pop-up is queued ahead of the one for id.
    CheckLessPerfect();
    if (record.Completed())
        _notificationSystem.AddNotificationToSpawn(id);
}

void AchievementsService::CheckLessPerfect() {
    // LESS_PERFECT is left out of its own condition. The increase below leads back here, and the
    // recursion ends when the early return in IncreaseAchievementProgress finds LESS_PERFECT
    // completed.
    for (const auto& [id, record] : _achievementProgression)
        if (id != AchievementID::LESS_PERFECT && !record.Completed())
            return;
    IncreaseAchievementProgress(AchievementID::LESS_PERFECT);
}

void AchievementsService::AddAmount(AchievementID id, int amount) {
    auto& record = GetAchievementProgress(id);
    if (record.Completed())
        return;
    // Only what is missing is added: at 95 of 100, an amount of 20 adds 5. Zero or a negative
    // amount leaves the count alone, but the map is still saved.
    if (amount > 0)
        record.AddProgress(std::min(amount, record.TargetValue() - record.CurrentValue()));
    Save();
    CheckLessPerfect();
    if (record.Completed())
        _notificationSystem.AddNotificationToSpawn(id);
}

void AchievementsService::ValidateDeathRay(float damageAmount) {
    // Rounding up makes a hit of 0.2 count as 1. Zero, negative and NaN damage count as 0.
    AddAmount(AchievementID::DEATH_RAY, damageAmount > 0 ? int(std::ceil(damageAmount)) : 0);
}

void AchievementsService::ValidateFarmFrenzy(int farmAmount) {
    AddAmount(AchievementID::FARM_FRENZY, farmAmount);
}

void AchievementsService::RewardCollected(AchievementID achievementID) {
    GetAchievementProgress(achievementID).RewardCollected();
    Save();
}

void AchievementsService::UpdateLevelPassedAchievements() {
    // Always the live progress: a reset or the developer fill replaces it during the run.
    const PlayerProgress& progress = _progressService.Progress();
    LevelID level = _staticDataService.CurrentSceneID();
    const auto& shop = progress.TowersProgress.TowersSetInShop();

    // The checks are independent, so one passed level can raise several achievements. A condition
    // that stays true on later levels changes nothing more once its record is completed.
    if (level == LevelID::Level_1)
        IncreaseAchievementProgress(AchievementID::BAPTISM_OF_FIRE);
    if (level == _staticDataService.GetAchievementDataLevel(AchievementID::DESERT_ISLAND) &&
        std::find(shop.begin(), shop.end(), TowerID::Moderator) == shop.end())
        IncreaseAchievementProgress(AchievementID::DESERT_ISLAND);
    if (progress.LevelsProgress.IsLevelCompleted(LevelID::Level_12))
        IncreaseAchievementProgress(AchievementID::PERFECT_MATCH);
    if (progress.LevelsProgress.GetAllEarnedStars() == _maxStarsInGame)
        IncreaseAchievementProgress(AchievementID::A_STAR_IS_BORN);
    if (_level.HealthPoints() == 1)
        IncreaseAchievementProgress(AchievementID::HANGING_BALANCE);
    if (level == LevelID::Level_12 && _level.HealthPoints() == _level.StartHealthPoints())
        IncreaseAchievementProgress(AchievementID::BE_ZEN);
}

void AchievementsService::ValidateRiskTier(glm::vec3 enemyKilledPosition) {
    auto gates = _level.GatesPosition();
    // Nothing is checked while the level gives no gates position. A distance of exactly
    // RISK_TIER_DISTANCE still counts.
    if (gates && Utils::HorizontalDistanceToTarget(enemyKilledPosition, *gates) <= RISK_TIER_DISTANCE)
        IncreaseAchievementProgress(AchievementID::RISK_TIER);
}

void AchievementsService::ValidateWasteOfMoney() {
    // The level is compared first, so the tower nodes are only asked about on the level that this
    // achievement names.
    if (_staticDataService.CurrentSceneID() ==
            _staticDataService.GetAchievementDataLevel(AchievementID::WASTE_OF_MONEY) &&
        _level.AllTowerNodesBuilt())
        IncreaseAchievementProgress(AchievementID::WASTE_OF_MONEY);
}

void AchievementsService::ValidateStrokeFortune() {
    // std::all_of is true for an empty range, so without the first test an empty counter would
    // earn the achievement.
    if (!_strokeFortuneCounter.empty() && std::all_of(_strokeFortuneCounter.begin(), _strokeFortuneCounter.end(),
                                                      [](TowerID id) { return id == TowerID::Fortuna; }))
        IncreaseAchievementProgress(AchievementID::STROKE_FORTUNE);
}

} // namespace Quillmoor
