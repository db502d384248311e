/*
 * Runs the achievements service against an in-memory store, with test doubles for the level and
 * for the toast spawner. The Achievements fixture owns the whole set. A test changes the level,
 * the static data or the progress, calls the service, and reads the records back through Get.
 * Completed achievements also queue toasts, which stay unfinished until the test calls Finish, so
 * that the order and timing of the queue can be seen. Calling Start again over the same store
 * stands for the next run of the game.
 */
#include "StaticDataFixture.h"
#include "support/TestWorld.h"

#include "engine/storage/SettingsStore.h"
#include "infrastructure/progress/AchievementsService.h"
#include "infrastructure/progress/SaveLoadService.h"

#include <gtest/gtest.h>

#include <deque>

using namespace Quillmoor;

namespace {

// Plain fields stand behind the view, so a test sets them directly and the service sees the new
// value at its next check. The defaults are gates at the origin and full health, 20 of 20.
struct Level : IAchievementLevelView {
    std::optional<glm::vec3> gates = glm::vec3(0);
    bool allBuilt = false;
    int health = 20, startHealth = 20;
    std::optional<glm::vec3> GatesPosition() const override { return gates; }
    bool AllTowerNodesBuilt() const override { return allBuilt; }
    int HealthPoints() const override { return health; }
    int StartHealthPoints() const override { return startHealth; }
};

/// Makes each toast when the test says so, in the order asked.
struct Toasts : IAchievementToastSpawner {
    TestWorld* world = nullptr;
    std::vector<AchievementID> asked;
    std::deque<Engine::TaskCompletionSource<Engine::Ref<Engine::SceneObject>>> pending;
    ~Toasts() {
        for (auto& source : pending)
            source.TrySetCanceled(); // a toast never made leaves nothing waiting
    }
    Engine::Task<Engine::Ref<Engine::SceneObject>> SpawnAchievementNotification(AchievementID id) override {
        // The request is noted before the toast exists, so asked counts toasts requested and not
        // toasts made.
        asked.push_back(id);
        pending.emplace_back();
        return pending.back().GetTask();
    }
    // Needs at least one pending request, since front() on an empty deque is undefined. The source
    // leaves the queue before it is completed, so a new request made during the completion would
    // find the queue already up to date.
    Engine::SceneObject* Finish() {
        auto* toast = world->CreateObject("Toast");
        auto source = pending.front();
        pending.pop_front();
        source.TrySetResult(Engine::Ref<Engine::SceneObject>(toast));
        return toast;
    }
};

// The order of the members matters. The service is declared last and so destroyed first, while the
// store, progress, level and toasts it was given still exist, and the world outlives them.
struct Achievements {
    TestWorld world;
    std::unique_ptr<Engine::SettingsStore> store = Engine::SettingsStore::InMemory();
    PersistentProgressService progress;
    SaveLoadService saves{progress, *store};
    StaticDataFixture data;
    Level level;
    Toasts toasts;
    std::unique_ptr<AchievementsService> service;

    Achievements() {
        toasts.world = &world;
        // These achievements count up to 10. The two entries in data.levels below tie an
        // achievement to the one level where it can be won.
        for (auto id : {AchievementID::DEATH_RAY, AchievementID::MOVE_TO_JUNK, AchievementID::PLAYING_FIRE,
                        AchievementID::ARACHNOPHOBE, AchievementID::CHAIRBORNE, AchievementID::RIDING_WAVE,
                        AchievementID::OUT_OF_SIGHT, AchievementID::NOBODY_MOVE, AchievementID::FARM_FRENZY})
            data.values[id] = 10;
        data.levels[AchievementID::DESERT_ISLAND] = LevelID::Level_3;
        data.levels[AchievementID::WASTE_OF_MONEY] = LevelID::Level_5;
        Start();
    }
    // The new service is built from whatever the store holds at that moment, and then takes the
    // place of the old one.
    void Start() {
        service = std::make_unique<AchievementsService>(data, saves, progress, level, toasts);
        service->Initialize();
    }
    const AchievementProgress& Get(AchievementID id) { return service->GetAchievementProgress(id); }
    void CompleteAllBut(std::initializer_list<AchievementID> left) {
        // Each pair is copied, so the loop does not hold on to records that the calls inside it
        // change. LESS_PERFECT is left out because the service completes it by itself once the
        // others are done.
        for (auto [id, record] : service->Progression())
            if (std::find(left.begin(), left.end(), id) == left.end() && id != AchievementID::LESS_PERFECT)
                while (!Get(id).Completed())
                    service->IncreaseAchievementProgress(id);
    }
};

} // namespace

TEST(Achievements, NewMapIsSavedOnlyAtItsFirstChangeInItsOwnOrder) {
    Achievements a;
    EXPECT_FALSE(a.store->HasKey("ACHIEVEMENT_PROGRESS_KEY"));
    a.service->IncreaseAchievementProgress(AchievementID::MOVE_TO_JUNK);
    auto saved = Engine::Json::parse(a.store->GetString("ACHIEVEMENT_PROGRESS_KEY"));
    // The order is part of the saved form: 19 comes after 21, so the keys are not sorted by
    // number.
    EXPECT_EQ(saved["keyData"].dump(), "[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,20,21,19]");
    // Position 8 in the values belongs to position 8 in the keys, which here is the id 8 of
    // MOVE_TO_JUNK.
    EXPECT_EQ(saved["valueData"][8].dump(), R"({"_currentValue":1,"_targetValue":10,"_collected":false})");

    a.service->RewardCollected(AchievementID::MOVE_TO_JUNK);
    // Collecting the reward must have saved too, or the fresh service would read the flag as
    // false.
    a.Start(); // the next run reads it back
    EXPECT_EQ(a.Get(AchievementID::MOVE_TO_JUNK).CurrentValue(), 1);
    EXPECT_TRUE(a.Get(AchievementID::MOVE_TO_JUNK).Collected());
}

TEST(Achievements, LoadedMapIsRepaired) {
    Achievements a;
    // The saved map has three faults at once: id 8 counts 40 of 10, id 99 is unknown, and the
    // remaining achievements are absent.
    a.store->SetString("ACHIEVEMENT_PROGRESS_KEY",
                       R"({"keyData":[8,99,7],"valueData":[{"_currentValue":40,"_targetValue":10},
                          {"_currentValue":1,"_targetValue":1},{"_currentValue":3,"_targetValue":10}]})");
    a.Start();
    // Ids 8 and 7 are kept, 99 is dropped and the 20 absent ones are added, which makes 22.
    EXPECT_EQ(a.service->Progression().Count(), 22u);
    EXPECT_TRUE(a.Get(AchievementID::MOVE_TO_JUNK).Completed()) << "a count past its target stops at it";
    EXPECT_EQ(a.Get(AchievementID::DEATH_RAY).CurrentValue(), 3);
    EXPECT_EQ(a.Get(AchievementID::BE_ZEN).TargetValue(), 1);
    EXPECT_THROW(a.service->GetAchievementProgress(AchievementID(99)), std::out_of_range);
}

TEST(Achievements, AmountRaisesStopAtTheTarget) {
    Achievements a;
    struct Row {
        float damage;
        int before, after;
    };
    // The rows build on each other, so their order counts. Damage of 2.3 is rounded up to 3, zero
    // and negative damage change nothing, and 3 + 20 stops at 10.
    for (auto row : {Row{2.3f, 0, 3}, Row{0, 3, 3}, Row{-4, 3, 3}, Row{20, 3, 10}, Row{5, 10, 10}}) {
        EXPECT_EQ(a.Get(AchievementID::DEATH_RAY).CurrentValue(), row.before);
        a.service->ValidateDeathRay(row.damage);
        EXPECT_EQ(a.Get(AchievementID::DEATH_RAY).CurrentValue(), row.after) << row.damage;
    }
    a.service->ValidateFarmFrenzy(7);
    // 7 + 7 would be 14, and the count stops at 10.
    a.service->ValidateFarmFrenzy(7);
    EXPECT_EQ(a.Get(AchievementID::FARM_FRENZY).CurrentValue(), 10);
    // FARM_FRENZY is complete as well, but its toast is not requested while the one for DEATH_RAY
    // is still unfinished.
    EXPECT_EQ(a.toasts.asked, (std::vector<AchievementID>{AchievementID::DEATH_RAY})) << "toasts wait their turn";
}

TEST(Achievements, LessPerfectFollowsTheLastOtherOne) {
    // The three ids stand for the three ways a record can grow: by a single step, by damage and by
    // the farm amount. Each way has to lead on to the check for LESS_PERFECT.
    for (AchievementID last : {AchievementID::HACK_IT, AchievementID::DEATH_RAY, AchievementID::FARM_FRENZY}) {
        SCOPED_TRACE(NameOf(last));
        Achievements a;
        a.CompleteAllBut({last});
        EXPECT_FALSE(a.Get(AchievementID::LESS_PERFECT).Completed());
        if (last == AchievementID::DEATH_RAY)
            a.service->ValidateDeathRay(100);
        else if (last == AchievementID::FARM_FRENZY)
            a.service->ValidateFarmFrenzy(100);
        else
            a.service->IncreaseAchievementProgress(last);
        EXPECT_TRUE(a.Get(AchievementID::LESS_PERFECT).Completed());
    }
}

TEST(Achievements, LevelWinChecks) {
    Achievements a;
    a.data.current = LevelID::Level_12;
    a.level.health = 20;
    a.service->UpdateLevelPassedAchievements();
    EXPECT_TRUE(a.Get(AchievementID::BE_ZEN).Completed()) << "the last level with full health";
    EXPECT_FALSE(a.Get(AchievementID::BAPTISM_OF_FIRE).Completed());
    EXPECT_FALSE(a.Get(AchievementID::PERFECT_MATCH).Completed());

    // The checks follow a progress that replaced the one of start-up.
    auto replaced = std::make_shared<PlayerProgress>();
    // Eleven levels with 3 stars and the twelfth with 2 make 33 + 2 = 35 stars, one short of the
    // 36 that A_STAR_IS_BORN needs.
    for (int level = 1; level <= 11; ++level)
        replaced->LevelsProgress.UpdateLevelProgress(LevelID(level), 3);
    replaced->LevelsProgress.UpdateLevelProgress(LevelID::Level_12, 2);
    replaced->TowersProgress.SetTowersInShop({TowerID::SpamControl});
    a.progress.SetProgress(replaced);
    // DESERT_ISLAND was tied to Level_3 by the fixture, so the current level has to match before
    // the check can pass.
    a.data.current = LevelID::Level_3;
    a.level.health = 1;
    a.service->UpdateLevelPassedAchievements();
    EXPECT_TRUE(a.Get(AchievementID::PERFECT_MATCH).Completed());
    EXPECT_TRUE(a.Get(AchievementID::DESERT_ISLAND).Completed());
    EXPECT_TRUE(a.Get(AchievementID::HANGING_BALANCE).Completed());
    EXPECT_FALSE(a.Get(AchievementID::A_STAR_IS_BORN).Completed()) << "35 stars";
    // The progress is shared with the service and not copied, so this late change is seen without
    // another SetProgress.
    replaced->LevelsProgress.UpdateLevelProgress(LevelID::Level_12, 3);
    a.service->UpdateLevelPassedAchievements();
    EXPECT_TRUE(a.Get(AchievementID::A_STAR_IS_BORN).Completed());

    a.service->ValidateStrokeFortune();
    EXPECT_FALSE(a.Get(AchievementID::STROKE_FORTUNE).Completed()) << "no tower built";
    // The counter is handed out by reference, so the test can fill it in place of building towers.
    // One tower other than Fortuna is enough to fail the check.
    a.service->StrokeFortuneCounter() = {TowerID::Fortuna, TowerID::SpamControl};
    a.service->ValidateStrokeFortune();
    EXPECT_FALSE(a.Get(AchievementID::STROKE_FORTUNE).Completed());
    // Without the reset the SpamControl entry would stay in the list and the next check would fail
    // as well.
    a.service->ResetStrokeFortune();
    a.service->StrokeFortuneCounter().push_back(TowerID::Fortuna);
    a.service->ValidateStrokeFortune();
    EXPECT_TRUE(a.Get(AchievementID::STROKE_FORTUNE).Completed());
}

TEST(Achievements, KillsNearTheGatesAndFullNodes) {
    Achievements a;
    // The distance ignores height: the root of 0.36 + 0.36 is about 0.85, whereas with the 5 units
    // of height it would be more than 5.
    a.service->ValidateRiskTier({0.6f, 5, 0.6f}); // 0.85 away on the ground
    EXPECT_TRUE(a.Get(AchievementID::RISK_TIER).Completed());

    Achievements noGates;
    noGates.level.gates.reset();
    // The kill is at the origin, where the gates would stand by default, so just the lack of gates
    // can make this check fail.
    noGates.service->ValidateRiskTier({0, 0, 0});
    EXPECT_FALSE(noGates.Get(AchievementID::RISK_TIER).Completed());

    a.level.allBuilt = true;
    a.service->ValidateWasteOfMoney();
    EXPECT_FALSE(a.Get(AchievementID::WASTE_OF_MONEY).Completed()) << "another level";
    a.data.current = LevelID::Level_5;
    a.service->ValidateWasteOfMoney();
    EXPECT_TRUE(a.Get(AchievementID::WASTE_OF_MONEY).Completed());
}

TEST(Achievements, ToastsShowOneAtATimeInCompletionOrder) {
    Achievements a;
    // The toast queue must not depend on scaled time, or nothing would move here.
    a.world.SetTimeScale(0); // they come while the game is paused
    a.service->IncreaseAchievementProgress(AchievementID::TROLL_SLAYER);
    a.service->IncreaseAchievementProgress(AchievementID::HACK_IT);
    a.service->IncreaseAchievementProgress(AchievementID::HACK_IT); // complete: nothing more
    EXPECT_EQ(a.toasts.asked, std::vector<AchievementID>{AchievementID::TROLL_SLAYER});
    a.world.Frames(3);
    EXPECT_EQ(a.toasts.asked.size(), 1u) << "a toast still being made counts as shown";
    auto* first = a.toasts.Finish();
    a.world.Frames(3);
    EXPECT_EQ(a.toasts.asked.size(), 1u);
    // The next toast waits for the previous object to be destroyed. Having been made is not
    // enough, as the three frames before this show.
    a.world.Destroy(first);
    a.world.Frames(2);
    EXPECT_EQ(a.toasts.asked, (std::vector<AchievementID>{AchievementID::TROLL_SLAYER, AchievementID::HACK_IT}));
    a.toasts.Finish();
    a.world.Frames(2);
    // The second toast is still in the scene, so the queue stops running once nothing is left to
    // show and does not wait for the last toast to go.
    EXPECT_FALSE(a.service->Notifications().Running()) << "the queue is empty";
}
