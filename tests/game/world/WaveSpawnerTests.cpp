// The waves of a level: when groups start and how long they take, how a battle ends, the path changes between
// waves, and the end of the level in a win or a loss.

#include "game/world/LevelFixture.h"

#include <gtest/gtest.h>

using namespace Quillmoor;
using State = WaveSpawner::WaveSpawnerState;

namespace {

// Writes one group of a wave as JSON. The spawn number counts from 1 while the point recorded for
// a spawned enemy counts from 0, so spawn 2 shows up as point 1. The group that a trigger refers
// to counts from 0. Without a trigger both of its keys are left out, and the group argument has no
// effect.
std::string GroupText(const char* enemy, int amount, float delay, int spawn = 1, const char* trigger = nullptr,
                      int group = 0) {
    // The text begins with its own comma, so that it can follow the delay directly and an empty
    // string still leaves valid JSON.
    std::string extra = trigger ? fmt::format(R"(, "trigger": "{}", "group": {})", trigger, group) : "";
    return fmt::format(R"({{ "spawn": {}, "enemy": "{}", "amount": {}, "delay": {}{} }})", spawn, enemy, amount, delay,
                       extra);
}

std::string WaveText(std::initializer_list<std::string> groups, bool changePath = false) {
    std::string list;
    for (const auto& g : groups)
        list += (list.empty() ? "" : ", ") + g;
    return fmt::format(R"({{ "changePath": {}, "groups": [{}] }})", changePath ? "true" : "false", list);
}

} // namespace

TEST(Waves, AThreeWaveLevelCountsItsWavesAndIsWonAfterTheLastBattle) {
    LevelFlow f;
    const std::string wave = WaveText({GroupText("Spidey", 2, 0.5f)});
    f.Start(wave + "," + wave + "," + wave);
    EXPECT_EQ(f.display.lastWaves, 3);
    EXPECT_EQ(f.display.calls.front(), "InitWaveTimers 1");
    EXPECT_EQ(WaveSpawner::CurrentState(), State::Planning);
    EXPECT_FALSE(WaveSpawner::FirstWaveStarted());

    for (int w = 0; w < 3; ++w) {
        f.CallWave();
        EXPECT_EQ(WaveSpawner::CurrentState(), State::Battle);
        EXPECT_TRUE(WaveSpawner::FirstWaveStarted());
        EXPECT_EQ(f.display.currentWave, w); // shown as wave w + 1
        f.world.Run(1.65f + 0.5f + 1.0f + 0.1f);
        // The list of spawned enemies keeps growing when the field is cleared, so two a wave make
        // 2, 4 and 6.
        EXPECT_EQ(f.enemies.spawned.size(), size_t(2 * (w + 1)));
        EXPECT_EQ(WaveSpawner::CurrentState(), State::Battle) << "enemies are still on the field";
        f.enemies.RemoveAll();
        f.world.Frames(2);
        // After the third wave there is nothing left to plan, so the state goes to End, which is
        // checked below the loop.
        if (w < 2) {
            EXPECT_EQ(WaveSpawner::CurrentState(), State::Planning);
            EXPECT_EQ(f.display.calls.back(), "StartTimers 1") << "no path change: the countdown starts at once";
        }
    }
    EXPECT_EQ(WaveSpawner::CurrentState(), State::End);
    EXPECT_EQ(f.achievements.ridingWave, 3);
    EXPECT_EQ(f.sound.firstWave, 1);
    EXPECT_EQ(f.sound.newWave, 2);
    EXPECT_FALSE(f.globalInput.enabled) << "the win blocks the input until its window is up";
    EXPECT_TRUE(f.progress.Progress().LevelsProgress.IsLevelCompleted(LevelID::Level_1));
}

// A group lasts its delay plus one wait after each unit, the last one included. Five Spideys with
// a delay of 0.5 take 0.5 + 5 x 0.5 = 3 s, and four Trolls with a delay of 1 take 1 + 4 x 2.15 =
// 9.6 s. A group of none still takes its delay of 1 s. The lit portal shows how long the group is
// running.
TEST(Waves, GroupsTakeTheirDelayAndTheWaitOfTheirKindAfterEveryUnit) {
    struct Case {
        const char* enemy;
        int amount;
        float delay;
        float lasts;
    };
    for (const Case& c : {Case{"Troll", 4, 1, 9.6f}, Case{"Spidey", 5, 0.5f, 3.0f}, Case{"Teddy", 3, 0, 3.0f},
                          Case{"Spidey", 0, 1, 1.0f}}) {
        SCOPED_TRACE(fmt::format("{} x{}", c.enemy, c.amount));
        LevelFlow f;
        // The second wave is never called. It keeps the level from being won when the first battle
        // ends, so that the last check can find Planning.
        f.Start(WaveText({GroupText(c.enemy, c.amount, c.delay)}) + "," + WaveText({GroupText("Spidey", 1, 1)}));
        f.CallWave();
        f.world.Frames(1); // the first wave's sound is silent here: its groups start at once
        EXPECT_TRUE(f.points[0]->PortalLit());
        const double started = Engine::Time::GameTime();
        // The two runs bracket the end of the group: the portal must be lit 0.05 s before it and
        // dark 0.05 s after it.
        f.world.Run(c.lasts - 0.05f);
        EXPECT_TRUE(f.points[0]->PortalLit()) << "still spawning, or waiting after its last unit";
        f.world.Run(0.1f);
        EXPECT_FALSE(f.points[0]->PortalLit());
        // An assertion and not an expectation, because the lines below read the first entry of the
        // list.
        ASSERT_EQ(f.enemies.spawned.size(), size_t(c.amount));
        if (c.amount > 0) {
            EXPECT_NEAR(f.enemies.spawned[0].at - started, c.delay, 1.5 * TestWorld::Frame);
            EXPECT_EQ(f.enemies.spawned[0].point, 0);
        }
        f.enemies.RemoveAll();
        f.world.Frames(2);
        EXPECT_EQ(WaveSpawner::CurrentState(), State::Planning);
    }
}

// Group 0 is done after 0.5 s of delay and 0.5 s of wait, which starts group 1. Its Teddy comes 1
// s later, at about 2 s. Group 2 has no delay of its own but comes out behind that Teddy, so the
// start of a group means the end of its delay, not the moment it was triggered.
TEST(Waves, AGroupStartedAtTheEndOfAnotherHoldsTheBattleUntilItHasSpawned) {
    LevelFlow f;
    f.Start(WaveText({GroupText("Spidey", 1, 0.5f), GroupText("Teddy", 2, 1, 2, "AtEndOfGroup", 0),
                      GroupText("Spidey", 1, 0, 2, "AtStartOfGroup", 1)}) +
            "," + WaveText({GroupText("Spidey", 1, 1)}));
    f.CallWave();
    f.world.Run(0.5f + 0.5f + 0.05f); // the first group is done
    ASSERT_EQ(f.enemies.spawned.size(), 1u);
    // Clearing the field here leaves the waiting group as the one thing that can hold the battle.
    f.enemies.RemoveAll();
    f.world.Run(0.9f); // no enemy on the field, the triggered group still waiting its delay
    EXPECT_EQ(WaveSpawner::CurrentState(), State::Battle);
    f.world.Run(0.2f);
    ASSERT_EQ(f.enemies.spawned.size(), 3u) << "the Teddy and, at its start, the last group's Spidey";
    EXPECT_EQ(f.enemies.spawned[1].type, EnemyType::Teddy);
    EXPECT_EQ(f.enemies.spawned[2].type, EnemyType::Spidey);
    EXPECT_EQ(f.enemies.spawned[1].point, 1);
    // Long enough for the second Teddy at about 3 s and the wait of 1 s after it. That makes four
    // enemies: one Spidey, two Teddies and the Spidey of the last group.
    f.world.Run(2.1f);
    f.enemies.RemoveAll();
    f.world.Frames(2);
    EXPECT_EQ(WaveSpawner::CurrentState(), State::Planning);
    EXPECT_EQ(f.enemies.spawned.size(), 4u);
}

// The groups start 1.65 s before the sound is over: a sound of 4 s gives a wait of 2.35 s. A sound
// of 1 s would give -0.65 s, which counts as no wait.
TEST(Waves, TheFirstWaveStartsItsGroupsAsTheFirstWaveSoundEnds) {
    for (auto [soundLength, wait] : {std::pair{4.0f, 2.35f}, {1.0f, 0.0f}}) {
        LevelFlow f;
        f.sound.firstWaveLength = soundLength;
        f.Start(WaveText({GroupText("Spidey", 1, 0)}));
        f.CallWave();
        f.world.Run(wait + 2 * TestWorld::Frame);
        EXPECT_EQ(f.enemies.spawned.size(), 1u) << soundLength;
        if (wait > 0) {
            EXPECT_NEAR(f.enemies.spawned[0].at, wait, 2 * TestWorld::Frame);
        }
    }
}

// A change belongs to the wave that is about to come, and it plays when the battle before it ends.
// Two battles are fought here, so the changes of the second and the third wave are played.
TEST(Waves, PathChangesPlayTheNextStageAndOnlyTheFirstPaysItsBonus) {
    LevelFlow f;
    const std::string wave = WaveText({GroupText("Spidey", 1, 0)});
    const std::string changing = WaveText({GroupText("Spidey", 1, 0)}, true);
    // The first wave's change is never looked at.
    f.Start(WaveText({GroupText("Spidey", 1, 0)}, true) + "," + changing + "," + changing, 2);
    Stats::IncreaseMoney(0);
    const int start = Stats::Money();
    int done = 0;
    EventHub::OnRoadAnimationDone.Add([&] { ++done; });
    for (int w = 0; w < 2; ++w) {
        f.CallWave();
        f.world.Run(1.65f + 0.6f);
        f.enemies.RemoveAll();
        f.world.Frames(2);
        EXPECT_EQ(WaveSpawner::CurrentState(), State::Planning);
    }
    // Two path changes but one payment of 210; the sounds for the secret path and the extra money
    // are likewise heard once.
    EXPECT_EQ(Stats::Money(), start + 210);
    EXPECT_EQ(f.sound.pathUpdated, 2);
    EXPECT_EQ(f.sound.secretPath, 1);
    EXPECT_EQ(f.sound.extraMoney, 1);
    EXPECT_EQ(done, 2) << "the scene has no field, so each change is done at once";
    EXPECT_EQ(f.display.calls.back(), "StartTimers 1");
}

TEST(Waves, ALossInABattleCountsTheWaveAndEndsWithoutAWin) {
    LevelFlow f;
    f.Start(WaveText({GroupText("Spidey", 3, 0)}) + "," + WaveText({GroupText("Spidey", 1, 0)}));
    f.CallWave();
    f.world.Run(2.0f);
    // Takes exactly the health that is left. No frame is stepped before the checks, so the loss
    // has to take effect within this call.
    Stats::DecreaseHealth(Stats::HealthPoints());
    EXPECT_EQ(WaveSpawner::CurrentState(), State::End);
    EXPECT_EQ(f.achievements.ridingWave, 1);
    EXPECT_EQ(f.windows.opened, std::vector<WindowID>{WindowID::LevelLost}) << "lost once, never won";
    EXPECT_EQ(f.windows.won, 0);
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    EXPECT_FALSE(f.progress.Progress().LevelsProgress.IsLevelCompleted(LevelID::Level_1));
}

TEST(Waves, EnemiesOnTheirWayOutAndBrokenGroupsNeverHoldABattle) {
    LevelFlow f;
    // Group 1 names a spawn point the spawner was not given, group 2 is started only by itself.
    f.Start(WaveText({GroupText("Spidey", 1, 0), GroupText("Spidey", 1, 0, 2),
                      GroupText("Teddy", 1, 0, 1, "AtEndOfGroup", 2)}) +
                "," + WaveText({GroupText("Spidey", 1, 0)}),
            0, 1);
    // Both errors are announced before the wave is called, since a logged error that no test
    // expected fails the test when it ends.
    Engine::Log::ExpectError("spawn point 2");
    Engine::Log::ExpectError("which cannot start it");
    f.CallWave();
    f.world.Run(0.6f);
    ASSERT_EQ(f.enemies.spawned.size(), 1u);
    EXPECT_EQ(WaveSpawner::CurrentState(), State::Battle);
    // An enemy removed for want of a road is gone at the end of the frame, and the battle ends with it.
    f.world.Destroy(f.enemies.alive[0].Get());
    f.world.Frames(2);
    EXPECT_EQ(WaveSpawner::CurrentState(), State::Planning);
}

// The same spawner and process are set up a second time, so a trigger left over from the stopped
// run would bring a second Teddy.
TEST(Waves, AReplayedLevelSpawnsEachTriggeredGroupOnce) {
    LevelFlow f;
    f.Start(WaveText({GroupText("Spidey", 2, 0), GroupText("Teddy", 1, 0, 1, "AtStartOfGroup", 0)}));
    f.CallWave();
    f.world.Run(1.7f); // stopped in the middle of the wave
    f.spawner->StopAll();
    f.enemies.RemoveAll();
    // Forgets the first run, so that the counts below belong to the replay: two Spideys and one
    // Teddy.
    f.enemies.spawned.clear();
    f.process->Init();
    f.spawner->Init(f.points);
    f.CallWave();
    f.world.Run(3);
    ASSERT_EQ(f.enemies.spawned.size(), 3u);
    EXPECT_EQ(std::count_if(f.enemies.spawned.begin(), f.enemies.spawned.end(),
                            [](auto& s) { return s.type == EnemyType::Teddy; }),
              1);
}

// The group asks for spawn 2, which would be point 1, yet the enemy appears at point 0. No wave is
// called and no frame is stepped: the call spawns at once.
TEST(Waves, TheTestButtonSpawnsTheFirstKindOfTheLevelAtTheFirstPortal) {
    LevelFlow f;
    f.Start(WaveText({GroupText("Teddy", 3, 0, 2), GroupText("Spidey", 1, 0)}));
    f.spawner->TestSpawn();
    ASSERT_EQ(f.enemies.spawned.size(), 1u);
    EXPECT_EQ(f.enemies.spawned[0].type, EnemyType::Teddy);
    EXPECT_EQ(f.enemies.spawned[0].point, 0);
}
