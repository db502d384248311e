/*
 * Runs the notification service against the real save service with an in-memory store, and checks
 * what it creates, saves and relays. Initialize asks the factory for a window per meta id, hides
 * and registers those that can notify, and loads or creates the saved record. Changes to that
 * record go back through the save service, where they are counted, so the tests compare counts
 * before and after a call. The last test asks which towers deserve a dot for a given amount of
 * dopamine.
 */
#include "../ServiceDoubles.h"
#include "../StaticDataFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Controls.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/progress/SaveLoadService.h"
#include "infrastructure/services/IGlobalInputService.h"
#include "infrastructure/services/INotificationWindow.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "infrastructure/services/IWindowService.h"
#include "support/GameData.h"
#include "support/TestWorld.h"
#include "ui/meta/NotificationService.h"
#include "ui/windows/WindowBase.h"
#include "world/SystemActions.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

using namespace Quillmoor;

namespace {

/// The real save service, counting the record's saves.
struct CountingSaves : SaveLoadService {
    using SaveLoadService::SaveLoadService;
    int notificationSaves = 0;
    // Counts first and then really saves, so the stored text and the later loads stay true to the
    // count.
    void SaveNotifications(const Engine::Json& notifications) override {
        ++notificationSaves;
        SaveLoadService::SaveNotifications(notifications);
    }
};

/// Every meta window id has a template; the upgrade prices are the test's.
struct MetaStaticData : StaticDataFixture {
    // The record is filled in the constructor and handed out by reference from Data, so the
    // service sees the same prices for the whole test.
    std::shared_ptr<GameStaticData> root = std::make_shared<GameStaticData>();
    MetaStaticData() {
        // Reads the JSON into the existing record through its field description. The prices go by
        // level: the first upgrade of a grade costs 100, the second 200, the third 300, and after
        // that there is none to buy.
        Engine::LoadContext context("test", "");
        Engine::ReadRecord(Engine::DescriptionOf<GameStaticData>(), root.get(),
                           Engine::Json::parse(R"({ "_upgradeCostList": [100, 200, 300] })"), context);
    }
    const std::shared_ptr<GameStaticData>& Data() const override { return root; }
    // Every id gets the same template key, with only the Id differing. The factory below builds
    // its windows in code and does not use it.
    WindowStaticData GetWindowData(WindowID id) const override {
        WindowStaticData data;
        data.Id = id;
        data.PrefabReference = Engine::AssetKey<Engine::Template>(std::string("windows/Meta"));
        return data;
    }
};

/// A meta window that notes when it is built.
struct CountingMetaWindow : WindowBase, INotificationWindow {
    // No field is read from a template; order and id are set in code once the component exists.
    static void Describe(Engine::Fields<CountingMetaWindow>&) {}
    Engine::Event<>& OnNotificationUpdate() override { return updated; }
    // Needs order to be set already, as it is dereferenced without a check.
    void InitWindow() override { order->push_back(id); }
    void Enable() override {}
    bool HasNotification() override { return false; }
    Engine::Event<> updated;
    // Not owned: it points at the factory's built list, so the factory has to outlive the windows.
    std::vector<WindowID>* order = nullptr;
    WindowID id = WindowID::Empty;
};

/// Makes a meta window for each id, or a plain window for the ids the test names.
struct MetaUIFactory : QuietUIFactory {
    // A test fills plain before Initialize. The other two record what happened: made gets every id
    // asked for, built only those whose window ran InitWindow. A plain window therefore shows up
    // in made alone.
    std::vector<WindowID> plain, built, made;
    // Keeps the newest window for each id, so a second load replaces the entries of the first.
    std::map<WindowID, Engine::Ref<WindowBase>> last;
    Engine::Task<Engine::Ref<WindowBase>> OpenAndReturnMetaWindow(WindowID id) override {
        made.push_back(id);
        auto* object = Engine::World::Current().CreateObject("Meta window");
        WindowBase* window = nullptr;
        if (std::find(plain.begin(), plain.end(), id) != plain.end())
            window = object->AddComponent<WindowBase>();
        else {
            auto* meta = object->AddComponent<CountingMetaWindow>();
            // Both values must be in place before the window is initialized, because InitWindow
            // writes the id through this pointer.
            meta->order = &built;
            meta->id = id;
            window = meta;
        }
        last[id] = Engine::Ref<WindowBase>(window);
        co_return Engine::Ref<WindowBase>(window);
    }
};

// The declaration order matters. The saves take the progress and the store, and the service takes
// the four members before it, so each must exist by then. The world comes last and is destroyed
// first, while the factory list that its windows point into is still alive.
struct Service {
    std::unique_ptr<Engine::SettingsStore> store = Engine::SettingsStore::InMemory();
    PersistentProgressService progress;
    CountingSaves saves{progress, *store};
    MetaStaticData data;
    MetaUIFactory uiFactory;
    NotificationService service{saves, uiFactory, progress, data};
    TestWorld world;

    Service() { UseGameData(); }
    // Starts the load, gives it one frame and requires it to be finished. The assertion leaves
    // only this helper when it fails; the calling test goes on.
    void Initialize() {
        auto task = service.Initialize();
        world.Frames(1);
        ASSERT_TRUE(task.IsCompletedSuccessfully());
    }
    std::string Stored() { return store->GetString(SaveLoadService::NOTIFICATION_PROGRESS_KEY, ""); }
    PlayerProgress& Progress() { return progress.Progress(); }
    // Gives the player a tower and upgrades its grades in place. Each entry of levels is the
    // number of upgrades for the grade at that index: with two grades and {3, 0}, the first is
    // upgraded three times and the second not at all. A shorter list leaves the remaining grades
    // as they were, and it must not be longer than the number of grades.
    TowerProgress& Own(TowerID id, int grades, std::vector<int> levels = {}) {
        TowerProgress& tower = Progress().TowersProgress.Progression().Set(id, TowerProgress(grades));
        for (size_t g = 0; g < levels.size(); ++g)
            for (int l = 0; l < levels[g]; ++l)
                tower.GradeProgression().at(g).LevelUpGrade({});
        return tower;
    }
};

} // namespace

TEST(NotificationService, AFirstMapLoadMakesTheFiveWindowsHiddenAndSavesAFreshRecordOnce) {
    Service s;
    s.Initialize();
    EXPECT_EQ(s.uiFactory.made, (std::vector<WindowID>{WindowID::TowerMenu, WindowID::DevelopmentTree, WindowID::Chat,
                                                       WindowID::Bestiary, WindowID::Achievements}));
    // Comparing whole lists checks the order, and that no window was built twice or skipped.
    EXPECT_EQ(s.uiFactory.built, s.uiFactory.made); // each built once, in that order
    for (auto& [id, window] : s.uiFactory.last) {
        EXPECT_FALSE(window->Owner().ActiveSelf());
        Engine::Ref<WindowBase> registered;
        EXPECT_TRUE(s.service.TryGetNotificationWindow(id, registered));
        EXPECT_EQ(registered, window);
    }
    EXPECT_EQ(s.saves.notificationSaves, 1);
    // The text is compared whole, so field names and their order are both fixed here. Renaming a
    // field would also leave records already saved under the old name unread.
    EXPECT_EQ(s.Stored(), R"({"_bestiaryNotification":{"_enemyNotificationSeen":[]},)"
                          R"("_towerMenuNotification":{"_towerNotificationSeen":[]},)"
                          R"("_achievementNotification":{"_achievementNotificationCollected":[]},)"
                          R"("_devTreeNotification":{"_talentNotificationsSeen":[]},)"
                          R"("_chatNotification":{"_hasNotification":false}})");
    ASSERT_NE(s.service.GetNotificationData<BestiaryNotification>(), nullptr);
    EXPECT_EQ(s.service.GetNotificationData<NotificationData>(), nullptr); // only the exact types
}

// A new player's first win comes before the map was ever shown; the chat is still marked unread, and the
// first map load finds it so.
TEST(NotificationService, AWinBeforeTheFirstMapLoadStillMarksTheChatUnread) {
    Service s;
    // Asking for the data before any Initialize already has to give a usable record, one whose
    // changes are saved.
    auto* chat = s.service.GetNotificationData<ChatNotification>();
    ASSERT_NE(chat, nullptr);
    // Resetting sets the chat to unread: HasNotification is true after the load below.
    chat->ResetNotification();
    EXPECT_EQ(s.saves.notificationSaves, 1);
    EXPECT_TRUE(s.uiFactory.made.empty()); // no window is made for it

    s.Initialize();
    // Fetched again, because the load puts a new record in place of the one that the earlier
    // pointer belongs to.
    auto* loaded = s.service.GetNotificationData<ChatNotification>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->HasNotification());
    // Taken after the load, so that saves made on the way do not count. A handler left on twice
    // would show as a step of 2.
    const int base = s.saves.notificationSaves;
    loaded->NotificationSeen();
    EXPECT_EQ(s.saves.notificationSaves, base + 1); // the earlier record's handler let go
}

TEST(NotificationService, EachChangeSavesOnceEvenAfterTwoMapLoads) {
    Service s;
    s.Initialize();
    s.service.GetNotificationData<BestiaryNotification>()->EnemyNotificationSeen(EnemyType(2));
    s.Initialize(); // the map again: the record is read back and the old handlers let go
    const int base = s.saves.notificationSaves;

    auto* bestiary = s.service.GetNotificationData<BestiaryNotification>();
    ASSERT_NE(bestiary, nullptr);
    // Set before the second load, so finding it here proves that it went through the store and
    // back.
    EXPECT_TRUE(bestiary->IsEnemyNotificationSeen(EnemyType(2)));
    bestiary->EnemyNotificationSeen(EnemyType(0));
    EXPECT_EQ(s.saves.notificationSaves, base + 1);
    bestiary->EnemyNotificationSeen(EnemyType(0)); // already there: appended once, nothing saved
    EXPECT_EQ(s.saves.notificationSaves, base + 1);

    auto* achievements = s.service.GetNotificationData<AchievementNotification>();
    achievements->NotificationSeen(AchievementID(5));
    achievements->NotificationSeen(AchievementID(5));
    // Two more calls but only one more save, from base + 1 to base + 2: the repeated id changes
    // nothing.
    EXPECT_EQ(s.saves.notificationSaves, base + 2);

    // The chat flag saves on every call, changed or not.
    auto* chat = s.service.GetNotificationData<ChatNotification>();
    chat->NotificationSeen();
    chat->NotificationSeen();
    // Two calls add two saves, from base + 2 to base + 4, though the second leaves the flag as it
    // was.
    EXPECT_EQ(s.saves.notificationSaves, base + 4);
    chat->ResetNotification();
    EXPECT_EQ(s.saves.notificationSaves, base + 5);

    const auto stored = Engine::Json::parse(s.Stored());
    // The list keeps the order in which the enemies were seen, 2 before 0, and is not sorted.
    EXPECT_EQ(stored["_bestiaryNotification"]["_enemyNotificationSeen"], Engine::Json::parse("[2, 0]"));
    EXPECT_EQ(stored["_achievementNotification"]["_achievementNotificationCollected"], Engine::Json::parse("[5]"));
    EXPECT_EQ(stored["_chatNotification"]["_hasNotification"], true);
}

TEST(NotificationService, RelaysTheWindowsUpdatesAndLeavesAPlainWindowUnregistered) {
    Service s;
    // The chat will get a window that does not implement the notification interface.
    s.uiFactory.plain = {WindowID::Chat};
    s.Initialize();
    Engine::Ref<WindowBase> chat;
    EXPECT_FALSE(s.service.TryGetNotificationWindow(WindowID::Chat, chat));
    // A failed lookup leaves the caller's reference empty.
    EXPECT_FALSE(chat);
    ASSERT_TRUE(s.uiFactory.last[WindowID::Chat]); // made and hidden all the same
    EXPECT_FALSE(s.uiFactory.last[WindowID::Chat]->Owner().ActiveSelf());
    // Five windows are made, but the plain chat does not report being built, which leaves four.
    EXPECT_EQ(s.uiFactory.built.size(), 4u);

    int relayed = 0;
    // The test listens to the service and not to a window, so its handler stays on through the
    // second load.
    s.service.OnNotificationUpdate.Add([&relayed] { ++relayed; });
    s.Initialize(); // the windows of the first load no longer reach it
    // The factory's entry was replaced by the second load, so this window belongs to that load.
    // Its one update has to arrive once.
    auto* first = dynamic_cast<CountingMetaWindow*>(s.uiFactory.last[WindowID::Bestiary].Get());
    first->updated();
    EXPECT_EQ(relayed, 1);
}

TEST(NotificationService, ATowerHasADotWhenTheDopamineHeldPaysTheNextUpgradeOfAnOwnedGrade) {
    // The two expectations differ in reach: gradeZero is about the first grade alone, button about
    // the tower as a whole.
    struct Case {
        const char* what;
        TowerID tower;
        bool owned;
        int grades;
        std::vector<int> levels;
        int dopamine;
        bool gradeZero, button;
    };
    // One upgrade done makes the next price 200, so 200 is enough. After three the prices run out
    // and no amount helps. With {3, 0} and 100 the first grade is finished, but the second can
    // still buy its first upgrade for 100, so the button has a dot while grade zero has none.
    for (const auto& c : {
             // 9999 is above every price, so where it gives no dot, money is not the reason.
             Case{"not owned", TowerID::Firewall, false, 1, {}, 9999, false, false},
             Case{"the wheel", TowerID::Fortuna, true, 2, {}, 9999, false, false},
             Case{"exactly the price", TowerID::SpamControl, true, 1, {0}, 100, true, true},
             Case{"one short", TowerID::SpamControl, true, 1, {0}, 99, false, false},
             Case{"second level's price", TowerID::SpamControl, true, 1, {1}, 200, true, true},
             Case{"fully upgraded", TowerID::SpamControl, true, 2, {3, 3}, 9999, false, false},
             Case{"a later grade pays", TowerID::Moderator, true, 2, {3, 0}, 100, false, true},
         }) {
        SCOPED_TRACE(c.what);
        // A new service for each row, since dopamine and towers would otherwise carry over.
        Service s;
        s.Initialize();
        if (c.owned)
            s.Own(c.tower, c.grades, c.levels);
        // Given after Initialize, so the answers have to come from the progress at the time of the
        // call.
        s.Progress().Currency.IncreaseDopamine(c.dopamine);
        EXPECT_EQ(s.service.TowerGradeHasNotification(c.tower, 0), c.gradeZero);
        EXPECT_EQ(s.service.TowerButtonHasNotification(c.tower), c.button);
    }
}
