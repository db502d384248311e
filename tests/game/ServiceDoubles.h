/*
 * Void calls have empty bodies, plain queries answer zero or false, and asynchronous calls are
 * coroutines that return at once with nothing or with an empty reference. QuietNotifications and
 * QuietAchievements also hold public members that they hand out by pointer or reference, so a test
 * can prepare them first and read afterwards what the code under test wrote there. The other
 * doubles keep no state.
 */
#pragma once
// Services that do nothing, for tests of code that needs one but not its behaviour: a test derives from one and
// records or answers only the calls it is about.

#include "infrastructure/progress/AchievementProgress.h"
#include "infrastructure/services/IAchievementsService.h"
#include "infrastructure/services/INotificationService.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/ITalentService.h"
#include "infrastructure/services/IUIFactory.h"

#include <vector>

namespace Quillmoor {

struct QuietSound : ISoundService {
    void LoadSoundSettings() override {}
    void ChangeSoundVolume(float, float) override {}
    void ChangeMusicVolume(float, float) override {}
    void InGameSoundsOff() override {}
    void InGameSoundsOn() override {}
    void PlaySound(const SoundClip&) override {}
    void PlayMenuMusic() override {}
    void PlayBeforeBattleMusic() override {}
    void PlayYouWin() override {}
    void PlayYouLose() override {}
    void PlayTowerSpawnSound() override {}
    void PlayTowerSellSound() override {}
    void PlayExtraMoneySound() override {}
    void PlayAlertClip() override {}
    void PlayButtonSound() override {}
    void FirstWaveSound() override {}
    // Zero length, so code that waits for this sound to end has no time to wait.
    float FirstWaveSoundLength() const override { return 0; }
    void NewWaveSound() override {}
    void SecretPathBuilding() override {}
    void PathUpdated() override {}
    void PlayNodeUIClip() override {}
    void PlayUnitPassedGates() override {}
    void StopSound(const SoundClip&) override {}
    void PlayBossMusic() override {}
    void StopBossMusic() override {}
    void SetMainGameMusic(int) override {}
    void PlayMagicKickSound() override {}
    void PlayCallSound() override {}
    void StopCallSound() override {}
    void PlayUpgradingSound() override {}
    void PlayFinalMusic() override {}
};

/// A map that was never shown: no windows, no record, nothing to upgrade; `chat` answers when a test asks for it.
struct QuietNotifications : INotificationService {
    // Can be filled in at any time, but lookups find it only while `hasChat` is true.
    ChatNotification chat;
    bool hasChat = false;
    Engine::Task<void> Initialize() override { co_return; }
    // Clears the caller's reference as well as answering false, so a window left in it from before
    // cannot be taken for a result.
    bool TryGetNotificationWindow(WindowID, Engine::Ref<WindowBase>& window) const override {
        window = {};
        return false;
    }
    bool TowerButtonHasNotification(TowerID) const override { return false; }
    bool TowerGradeHasNotification(TowerID, int) const override { return false; }

protected:
    // Matches the exact type: another notification type gives null even with `hasChat` set. The
    // pointer leads into this double, so what the caller changes shows up in `chat`. The
    // const_cast is needed because the method is const, and writing through it is valid as long as
    // the double itself is not declared const.
    NotificationData* FindNotificationData(std::type_index type) const override {
        return hasChat && type == typeid(ChatNotification) ? const_cast<ChatNotification*>(&chat) : nullptr;
    }
};

struct QuietTalents : ITalentService {
    // The record pointer is left as the caller passed it, so the result has to be looked at first.
    bool HasTalentRecord(TalentID, std::shared_ptr<TalentStaticData>&) const override { return false; }
    void LoadTalents() override {}
};

struct QuietAchievements : IAchievementsService {
    void Initialize() override {}
    // One record serves every id: progress written under one achievement is read back under all
    // the others.
    AchievementProgress& GetAchievementProgress(AchievementID) override { return progress; }
    void IncreaseAchievementProgress(AchievementID) override {}
    void RewardCollected(AchievementID) override {}
    void UpdateLevelPassedAchievements() override {}
    void ValidateRiskTier(glm::vec3) override {}
    void ValidateWasteOfMoney() override {}
    void ValidateFarmFrenzy(int) override {}
    // Leaves `counter` as it is; a test that needs it emptied overrides this or clears it itself.
    void ResetStrokeFortune() override {}
    // A reference to the member, so towers added by the code under test stay there for the test to
    // count.
    std::vector<TowerID>& StrokeFortuneCounter() override { return counter; }
    void ValidateStrokeFortune() override {}
    void ValidateDeathRay(float) override {}

    AchievementProgress progress;
    std::vector<TowerID> counter;
};

struct QuietUIFactory : IUIFactory {
    using Made = Engine::Task<Engine::Ref<Engine::SceneObject>>;
    // The shared answer of the methods that make a plain object. It is static, so the task does
    // not depend on the factory's lifetime. Whoever awaits it gets an empty reference and must
    // cope with having no object.
    static Made None() { co_return Engine::Ref<Engine::SceneObject>{}; }

    Engine::Task<void> InitUIRoot() override { co_return; }
    Made CreateNodeActionsView() override { return None(); }
    void OpenTowerMenu() override {}
    void OpenLevelBriefing(LevelID) override {}
    void OpenLevelPassed(int, bool) override {}
    void ClearUIRoot() override {}
    void OpenLevelLost() override {}
    void OpenEnemyAlert(EnemyType) override {}
    void OpenLoginWindow() override {}
    void OpenDevelopmentTreeWindow() override {}
    void OpenBestiaryWindow() override {}
    // The methods with their own window type cannot use None(), as their tasks carry a different
    // reference type; they too yield an empty one.
    Engine::Task<Engine::Ref<WindowBase>> OpenAndReturnMetaWindow(WindowID) override {
        co_return Engine::Ref<WindowBase>{};
    }
    Made SpawnAchievementNotification(AchievementID) override { return None(); }
    Engine::Task<Engine::Ref<RandomCallWindow>> OpenRandomCallWindow() override {
        co_return Engine::Ref<RandomCallWindow>{};
    }
    Engine::Task<Engine::Ref<TutorialView>> OpenTutorialWindow(TutorialWindowID) override {
        co_return Engine::Ref<TutorialView>{};
    }
    void OpenWindow(WindowID) override {}
    Engine::Task<Engine::Ref<BossWindow>> OpenBossWindow(UnitType) override { co_return Engine::Ref<BossWindow>{}; }
    Made OpenAndReturnWindow(WindowID) override { return None(); }
};

} // namespace Quillmoor
