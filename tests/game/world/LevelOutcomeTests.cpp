// The player's stats in a level, the win and the loss with what they write, and the pause and speed that the
// system actions keep.

#include "engine/ui/Controls.h"
#include "game/world/LevelFixture.h"
#include "ui/level/ActiveHUDView.h"
#include "ui/level/NonInteractiveHUDView.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Quillmoor;

namespace {
// The tests of the outcome call WavesFinished or take the health away themselves, so this wave
// only has to make a valid level.
const std::string OneWave = R"({ "groups": [{ "spawn": 1, "enemy": "Spidey", "amount": 1, "delay": 0 }] })";
}

TEST(Stats, RatingIsClampedAsItIsPaidAndReportedAsTheChange) {
    LevelFlow f;
    f.Start(OneWave);
    std::vector<int> changes;
    Stats::OnMoneyChanged.Add([&](int change) { changes.push_back(change); });
    struct Step {
        bool increase;
        int amount;
        int money;  // after the step
        int change; // reported
    };
    // The values behind Stats are static, so Init on this second object sets the rating that the
    // level already uses.
    Stats stats;
    stats.Init(9990);
    // A gain has its amount held to 0..9999 and the sum left alone: 9990 + 100 is 10090, -5 adds
    // nothing, and 20000 counts as 9999. A loss holds the result to 0..9999 instead: 10090 - 50 is
    // 10040 and becomes 9999. The loss reported is the amount asked for, so -30000 is sent
    // although only 19998 was there.
    for (const Step& s : {Step{true, 100, 10090, 100}, Step{false, 50, 9999, -50}, Step{true, -5, 9999, 0},
                          Step{true, 20000, 19998, 9999}, Step{false, 30000, 0, -30000}, Step{true, 250, 250, 250},
                          Step{false, 300, 0, -300}}) {
        changes.clear();
        s.increase ? Stats::IncreaseMoney(s.amount) : Stats::DecreaseMoney(s.amount);
        EXPECT_EQ(Stats::Money(), s.money) << s.amount;
        EXPECT_EQ(changes, std::vector<int>{s.change}) << s.amount;
    }
}

TEST(Stats, ThePlayerDiesOnceALevelAndHealthStaysInRange) {
    Stats::Reset();
    Stats stats;
    std::vector<int> changes;
    int deaths = 0;
    Stats::OnHealthChanged.Add([&](int change) { changes.push_back(change); });
    Stats::OnPlayerDead.Add([&] { ++deaths; });
    stats.Init(0);
    EXPECT_EQ(Stats::HealthPoints(), 20);
    EXPECT_EQ(Stats::StartHealthPoints(), 20);
    EXPECT_EQ(Stats::TimeBtsWaves(), 15);
    EXPECT_EQ(Stats::MoneyForEarlyWave(), 20);
    // 20 - 17 leaves 3, and the next 5 stop at 0.
    Stats::DecreaseHealth(17);
    Stats::DecreaseHealth(5);
    EXPECT_EQ(Stats::HealthPoints(), 0);
    Stats::DecreaseHealth(1);
    // The first entry, 0, comes from Init. Each loss is reported as asked for, even the last one,
    // which found no health left; death is reported only on reaching zero.
    EXPECT_EQ(changes, (std::vector<int>{0, -17, -5, -1}));
    EXPECT_EQ(deaths, 1);
    stats.Init(0); // the next level may be lost again
    Stats::DecreaseHealth(20);
    EXPECT_EQ(deaths, 2);
    Stats::Reset();
}

TEST(Stats, DopamineIsAShareOfTheRatingWithinItsRates) {
    Stats::Reset();
    Stats stats;
    stats.Init(0);
    Stats::IncreaseDopamine(30);
    // The starting rate is 0.05, and 30 * 0.05 gives 1.5.
    EXPECT_FLOAT_EQ(Stats::DopaminePoints(), 1.5f);
    // A price above what is held is refused whole, not paid in part.
    Stats::DecreaseDopamine(2); // not enough collected
    EXPECT_FLOAT_EQ(Stats::DopaminePoints(), 1.5f);
    Stats::DecreaseDopamine(1);
    EXPECT_FLOAT_EQ(Stats::DopaminePoints(), 0.5f);
    // 0.05 + 2 is held to 1, so the next 10 count in full: 0.5 + 10 is 10.5.
    Stats::IncreaseDopamineDropRate(2);
    Stats::IncreaseDopamine(10);
    EXPECT_FLOAT_EQ(Stats::DopaminePoints(), 10.5f) << "the rate stops at 1";
    // The rate falls from 1 to 0.75, and the second cut would take it below zero but stops at
    // 0.05. The 100 that follow add 5.
    Stats::DecreaseDopamineDropRate(0.25f);
    Stats::DecreaseDopamineDropRate(0.9f);
    Stats::IncreaseDopamine(100);
    EXPECT_FLOAT_EQ(Stats::DopaminePoints(), 15.5f) << "and at 0.05";
    Stats::Reset();
}

TEST(Stats, PausingKeepsTheChosenSpeedForTheResumeAndSceneSwitchesResetIt) {
    LevelFlow f;
    f.Start(OneWave);
    Stats::SpeedUpGame();
    EXPECT_EQ(Engine::Time::TimeScale(), 2);
    EventHub::GamePaused();
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    // The pause stops the clock but leaves the chosen speed as it was, which is where the resume
    // finds the 2 again.
    EXPECT_EQ(Stats::CurrentGameSpeed(), 2);
    EventHub::GameResumed();
    EXPECT_EQ(Engine::Time::TimeScale(), 2);
    // The machine of this fixture has no states: the switch fails, after the speed is back to normal.
    EXPECT_THROW(f.systemActions.LoadMainMenu(), std::out_of_range);
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_EQ(Stats::CurrentGameSpeed(), 1);
}

TEST(Outcome, StarsComeFromTheHealthLeft) {
    // The values stand on both sides of each limit: three stars from 18 up, two from 11 to 17, one
    // from 10 down.
    for (auto [health, stars] : {std::pair{20, 3}, {18, 3}, {17, 2}, {11, 2}, {10, 1}, {1, 1}})
        EXPECT_EQ(GameProcess::StarsFor(health), stars) << health;
}

TEST(Outcome, AFirstWinWritesTheLevelAndOpensItsWindowAfterTheMessage) {
    LevelFlow f;
    f.data.level = nullptr;
    const std::string level =
        R"({ "map": ["1##@"], "startRating": 320, "unlocks": [{ "tower": "Moderator", "grades": 2 }],
                                    "waves": [{ "groups": [{ "enemy": "Spidey", "amount": 1 }] }] })";
    f.Start(OneWave);
    f.data.level = LevelRecord::Parse(level, "levels/Level_1.json");
    // A second Init makes the process read the record just put in. The spawner keeps the waves
    // given to it in Start, which does not matter here because the test reports their end itself.
    f.process->Init();
    EXPECT_EQ(Stats::Money(), 320);
    // 12 of 20 health remain, which is worth two stars.
    Stats::DecreaseHealth(8);
    Stats::IncreaseDopamine(258); // 12.9
    Stats::SpeedUpGame();

    f.process->WavesFinished();
    EXPECT_FALSE(Stats::IsInGameLoop());
    EXPECT_TRUE(f.progress.Progress().LevelsProgress.IsLevelCompleted(LevelID::Level_1));
    // Only whole points are kept: 12.9 becomes 12.
    EXPECT_EQ(f.progress.Progress().Currency.DopamineAmount(), 12);
    EXPECT_EQ(f.data.lastFinished, LevelID::Level_1);
    const auto* moderator = f.progress.Progress().TowersProgress.Progression().Find(TowerID::Moderator);
    ASSERT_NE(moderator, nullptr);
    EXPECT_EQ(moderator->AvailableGrades(), 2);
    EXPECT_TRUE(f.notifications.chat.HasNotification());
    EXPECT_EQ(f.achievements.levelPassed, 1);
    EXPECT_GE(f.saves.saves, 1);
    // The progress is written at once, but the player only gets the blocker for now, with the
    // input off until the won window opens.
    EXPECT_EQ(f.windows.opened, std::vector<WindowID>{WindowID::RaycastBlocker});
    EXPECT_FALSE(f.globalInput.enabled);

    // 2.5 s, 1 s and, after the message, 1 s of game time: at double speed half of it.
    f.world.Run(4.5f / 2 - 0.1f);
    EXPECT_EQ(f.windows.won, 0);
    EXPECT_EQ(f.cutScenes.messages, 1);
    f.world.Run(0.2f);
    EXPECT_EQ(f.windows.won, 1);
    EXPECT_EQ(f.windows.wonStars, 2);
    EXPECT_TRUE(f.windows.wonFirstTime);
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    EXPECT_TRUE(f.globalInput.enabled);
    EXPECT_EQ(f.sound.youWin, 1);
}

TEST(Outcome, WinningAgainShowsNoMessageAndMarksNoChat) {
    LevelFlow f;
    f.Start(OneWave);
    // A level already completed takes the shorter way: no message and no second after it, so 2.5 +
    // 1 = 3.5 s lead to the window. The one star stored here has no part in the new result, which
    // is three for full health.
    f.progress.Progress().LevelsProgress.UpdateLevelProgress(LevelID::Level_1, 1);
    f.process->WavesFinished();
    f.world.Run(3.5f + 0.1f);
    EXPECT_EQ(f.cutScenes.messages, 0);
    EXPECT_FALSE(f.notifications.chat.HasNotification());
    EXPECT_EQ(f.windows.won, 1);
    EXPECT_FALSE(f.windows.wonFirstTime);
    EXPECT_EQ(f.windows.wonStars, 3);
}

TEST(Outcome, AWinWhileACardHasTheGamePausedStillReachesItsWindow) {
    LevelFlow f;
    f.Start(OneWave);
    f.progress.Progress().LevelsProgress.UpdateLevelProgress(LevelID::Level_1, 1);
    EventHub::GamePaused(); // a new enemy's card stands open as the last one falls
    ASSERT_EQ(Engine::Time::TimeScale(), 0);
    f.process->WavesFinished();
    // The same wait as for a win without a pause. If the delays hung on a clock still standing at
    // zero, the window would never open.
    f.world.Run(3.5f + 0.1f);
    EXPECT_EQ(f.windows.won, 1);
    EXPECT_TRUE(f.globalInput.enabled);
}

TEST(Outcome, TheTestButtonWinsOrLosesTheLevelOnceAtItsClick) {
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "loss");
        LevelFlow f;
        f.Start(OneWave);
        // Completed beforehand, so a win takes 3.5 s with no message, and one wait serves both
        // results.
        f.progress.Progress().LevelsProgress.UpdateLevelProgress(LevelID::Level_1, 1);
        auto* object = f.world.CreateObject("WinLose");
        auto* button = object->AddComponent<Engine::Button>();
        auto* test = object->AddComponent<WinLoseLevelTestButton>();
        test->SetWin(win);
        // A frame before the click gives the component time to start.
        f.world.Frames(1);
        button->OnClick();
        // The click turns the button off, which is what keeps a second click from ending the level
        // twice.
        EXPECT_FALSE(button->Interactable());
        f.world.Run(3.5f + 0.1f);
        EXPECT_EQ(f.windows.won, win ? 1 : 0);
        EXPECT_EQ(std::count(f.windows.opened.begin(), f.windows.opened.end(), WindowID::LevelLost), win ? 0 : 1);
    }
}

TEST(Outcome, ALossStopsTheClockOpensItsWindowAndKeepsTheDopamine) {
    LevelFlow f;
    f.Start(OneWave);
    Stats::IncreaseDopamine(8); // 0.4: nothing to keep
    // Together 208 * 0.05 = 10.4, of which 10 are kept.
    Stats::IncreaseDopamine(200);
    Stats::SpeedUpGame();
    // More than the 20 there are. The loss is handled inside this call: everything below is
    // checked without a single frame passing.
    Stats::DecreaseHealth(25);
    EXPECT_EQ(f.windows.opened, std::vector<WindowID>{WindowID::LevelLost});
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    // The clock stands at 0 while the chosen speed is back at 1, so the double speed does not
    // outlast the level.
    EXPECT_EQ(Stats::CurrentGameSpeed(), 1);
    EXPECT_EQ(f.progress.Progress().Currency.DopamineAmount(), 10);
    EXPECT_EQ(f.sound.youLose, 1);
    EXPECT_FALSE(f.progress.Progress().LevelsProgress.IsLevelCompleted(LevelID::Level_1));
    EXPECT_TRUE(f.globalInput.enabled) << "a loss leaves the input to its window";
}

TEST(Outcome, AFaultyMessageStillEndsTheLevelWithItsWindowAndTheInputBack) {
    struct BrokenMessage : LevelCutScenes {
        void StartMessageCutscene() override {
            // Stops the clock before it throws, so the level has to recover from both: the error,
            // and a time in which its last delay would not end.
            Engine::Time::SetTimeScale(0);
            throw std::runtime_error("no camera");
        }
    };
    BrokenMessage broken; // outlives the level, which still holds it while it is torn down
    LevelFlow f;
    f.Start(OneWave);
    // Repeats the call made in Start with only the cut scenes exchanged. The level is not
    // completed yet, so the win does go through the message.
    f.process->Construct(f.systemActions, f.sound, f.progress, f.saves, f.data, f.windows, broken, f.achievements,
                         f.notifications, f.globalInput, f.sceneContext);
    Engine::Log::ExpectError("no camera");
    f.process->WavesFinished();
    f.world.Run(5);
    EXPECT_EQ(f.windows.won, 1);
    EXPECT_TRUE(f.globalInput.enabled);
}

TEST(Outcome, AResultWindowThatCannotOpenNeverLeavesTheLevelFrozen) {
    struct BrokenWindows : LevelWindows {
        void Open(WindowID id) override {
            // Only the lost window fails. Other ids, such as the blocker's, go on to the base and
            // are noted as usual.
            if (id == WindowID::LevelLost)
                throw std::runtime_error("no lost window");
            LevelWindows::Open(id);
        }
        void OpenWonWindow(int, bool) override { throw std::runtime_error("no passed window"); }
    };
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won ? "won" : "lost");
        LevelFlow f;
        BrokenWindows broken;
        f.Start(OneWave);
        f.process->Construct(f.systemActions, f.sound, f.progress, f.saves, f.data, broken, f.cutScenes, f.achievements,
                             f.notifications, f.globalInput, f.sceneContext);
        Stats::IncreaseDopamine(100);
        // Two errors are expected in each round: the window that does not open, then the way to
        // the map, which fails because the state machine is empty.
        Engine::Log::ExpectError(won ? "no passed window" : "no lost window");
        Engine::Log::ExpectError("level map"); // this machine has no map to go to
        if (won) {
            f.process->WavesFinished();
            f.world.Run(5);
        } else {
            // Takes exactly what is left, so the loss comes inside this call and needs no time,
            // unlike the win above with its delays.
            Stats::DecreaseHealth(Stats::HealthPoints());
        }
        EXPECT_EQ(f.sound.youLose, won ? 0 : 1);
        // 100 * 0.05 = 5, written although the window failed.
        EXPECT_EQ(f.progress.Progress().Currency.DopamineAmount(), 5) << "the dopamine is kept";
        EXPECT_GE(f.saves.saves, 1);
        EXPECT_EQ(Engine::Time::TimeScale(), 1) << "the clock runs again on the way to the map";
        EXPECT_TRUE(f.globalInput.enabled);
    }
}
