#pragma once
// The chat, the bestiary and the achievement list as the map makes them: their real templates copied through the
// container, served by the real texts, progress and configuration, with doubles for the record of what the player
// has seen and for the achievement counts.

#include "../ProfileFixture.h"
#include "../StaticDataFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "infrastructure/data/StaticRecord.h"
#include "infrastructure/data/UnitStaticData.h"
#include "infrastructure/progress/AchievementProgress.h"
#include "infrastructure/progress/Notifications.h"
#include "infrastructure/services/INotificationService.h"
#include "infrastructure/services/INotificationWindow.h"
#include "ui/meta/MetaComponents.h"
#include "world/level/LevelRecord.h"

#include <map>
#include <memory>

namespace Quillmoor {

/// The saved record as the notification service keeps it; counts its saves.
struct RecordingNotifications : INotificationService {
    Notifications record;
    int saves = 0;

    RecordingNotifications() {
        for (NotificationData* part : Parts())
            part->OnValueChanged.Add([this] { ++saves; });
    }
    std::vector<NotificationData*> Parts() {
        return {&record.BestiaryNotifications(), &record.TowerMenuNotifications(), &record.AchievementNotifications(),
                &record.DevTreeNotifications(), &record.ChatNotifications()};
    }
    Engine::Task<void> Initialize() override { co_return; }
    bool TryGetNotificationWindow(WindowID, Engine::Ref<WindowBase>& window) const override {
        window = {};
        return false;
    }
    bool TowerButtonHasNotification(TowerID) const override { return false; }
    bool TowerGradeHasNotification(TowerID, int) const override { return false; }

protected:
    NotificationData* FindNotificationData(std::type_index type) const override {
        auto& r = const_cast<Notifications&>(record);
        if (type == typeid(BestiaryNotification))
            return &r.BestiaryNotifications();
        if (type == typeid(AchievementNotification))
            return &r.AchievementNotifications();
        if (type == typeid(ChatNotification))
            return &r.ChatNotifications();
        return nullptr;
    }
};

/// Achievement counts the test sets; taking a reward marks it and is counted.
struct CountedAchievements : QuietAchievements {
    std::map<AchievementID, AchievementProgress> map;
    int rewardsTaken = 0;
    CountedAchievements() {
        for (int i = 0; i < 22; ++i)
            map[AchievementID(i)] = AchievementProgress(3);
    }
    AchievementProgress& GetAchievementProgress(AchievementID id) override { return map.at(id); }
    void RewardCollected(AchievementID id) override {
        ++rewardsTaken;
        map.at(id).RewardCollected();
    }
};

/// The game's own configuration, with the enemy records a test may replace.
struct StoryData : StaticDataFixture {
    std::shared_ptr<GameStaticData> root;
    std::map<UnitType, std::shared_ptr<BaseUnitStaticData>> units;
    std::map<AchievementID, std::shared_ptr<AchievementStaticData>> achievementRecords;

    StoryData() {
        RegisterStaticDataRecords();
        LevelRecord::Register();
        root = std::dynamic_pointer_cast<GameStaticData>(StaticRecords::Load("GameStaticData"));
        for (const auto& unit : root->Units())
            units[unit.unitType] = unit.baseUnitStaticData;
        for (const auto& achievement : root->AchievementStaticData())
            achievementRecords[achievement.AchievementID] = achievement.AchievementStaticData;
    }
    const std::shared_ptr<GameStaticData>& Data() const override { return root; }
    std::shared_ptr<BaseUnitStaticData> GetUnitData(UnitType type) const override {
        auto it = units.find(type);
        return it == units.end() ? nullptr : it->second;
    }
    std::shared_ptr<AchievementStaticData> GetAchievementRecord(AchievementID id) const override {
        auto it = achievementRecords.find(id);
        return it == achievementRecords.end() ? nullptr : it->second;
    }
    int GetDopamineReward(WindowID id) const override {
        for (const auto& reward : root->DopamineRewards())
            if (reward.windowID == id)
                return reward.dopamineReward;
        return 0;
    }
};

struct StoryFixture : ProfileFixture {
    StoryData staticData;
    RecordingNotifications notifications;
    CountedAchievements achievements;

    StoryFixture() {
        RegisterMetaComponents();
        container.Bind<IStaticDataService>().FromInstance(staticData);
        container.Bind<INotificationService>().FromInstance(notifications);
        container.Bind<IAchievementsService>().FromInstance(achievements);
    }

    /// Made hidden and built once, as at a map load; shown as its map button shows it when show is set.
    template <class W>
    W& Make(const char* name, bool show = true) {
        Engine::SceneObject* made = factory.Instantiate(*Engine::Template::Load(std::string("windows/") + name), root);
        made->SetActive(false);
        W* window = made->GetComponent<W>();
        if (!window)
            throw std::runtime_error(std::string("no window on ") + name);
        window->InitWindow();
        if (show)
            window->Enable();
        world.Frames(2);
        return *window;
    }

    static std::string TextAt(Engine::SceneObject& object, const char* path) {
        return At<Engine::Text>(object, path).GetText();
    }
};

} // namespace Quillmoor
