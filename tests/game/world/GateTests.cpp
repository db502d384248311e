// The gates of the base, which open for enemies and close two seconds after the last, and the damage message
// that flies to the health icon, on unscaled time once the level is over.

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "world/Gates.h"
#include "world/SpamMessage.h"
#include "world/Stats.h"
#include "world/waves/WaveSpawner.h"

#include "game/ServiceDoubles.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Quillmoor;

namespace {

// Notes one entry per sound and whether its clip was set; the count of entries is what tells a
// single opening from a repeated one.
struct GateSounds : QuietSound {
    std::vector<std::string> played;
    void PlaySound(const SoundClip& clip) override { played.push_back(clip.Clip ? "clip" : "sound"); }
};

// The hub and the sound are declared before the world, so they are destroyed after it: the gates
// were handed both and may still reach them while the world goes down.
struct Gate {
    IUpdateBehaviourService hub;
    GateSounds sound;
    TestWorld world;
    Gates* gates = nullptr;
    bool enemyNear = false;

    Gate() {
        auto* object = world.CreateObject("Gate");
        object->SetActive(false); // injected before it wakes, as a scene's container does
        gates = object->AddComponent<Gates>();
        gates->Construct(sound, hub);
        gates->SetEnemyDetector([this] { return enemyNear; });
        object->SetActive(true);
        world.Frames(1);
    }
    // The hub belongs to this fixture, so its update is raised here by hand, after the step has
    // moved the time on.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(TestWorld::Frame);
            hub.UpdateEvent();
        }
    }
    // Rounds up to whole frames, less a small slack so that float error adds none: a quotient of
    // 114.00001 gives 114 frames, while 114.3 gives 115.
    void Run(float seconds) { Frames(int(std::ceil(seconds / TestWorld::Frame - 1e-4f))); }
};

} // namespace

TEST(Gates, OpenOnceForEnemiesAndCloseTwoSecondsAfterTheLast) {
    Gate g;
    g.enemyNear = true;
    g.Frames(1);
    EXPECT_TRUE(g.gates->IsOpen());
    g.Run(1.5f); // enemies keep arriving
    g.enemyNear = false;
    // By now 3.4 s have gone since the gates opened but only 1.9 s since the last detection, so a
    // timer counted from the opening would have closed them. The next 0.2 s cross the limit.
    g.Run(1.9f);
    EXPECT_TRUE(g.gates->IsOpen()) << "two seconds after the last detection, not the first";
    g.Run(0.2f);
    EXPECT_FALSE(g.gates->IsOpen());
    EXPECT_EQ(g.sound.played.size(), 2u) << "one open and one close sound";
}

TEST(Gates, StandStillWhilePausedAndOpenForTheMessageWithTheClockStopped) {
    Gate g;
    g.enemyNear = true;
    g.Frames(1);
    g.enemyNear = false;
    g.world.SetTimeScale(0);
    // Five seconds of frames, well over the two the gates need, pass with the scale at zero and
    // must not count towards closing.
    g.Run(5);
    EXPECT_TRUE(g.gates->IsOpen());
    g.world.SetTimeScale(1);
    g.Run(2.1f);
    EXPECT_FALSE(g.gates->IsOpen());

    g.world.SetTimeScale(0);
    g.gates->OpenUnscaled();
    g.Run(3);
    EXPECT_TRUE(g.gates->IsOpen()) << "no timer closes it";
}

TEST(SpamMessage, FliesToTheIconInItsTimeAndOnUnscaledTimeOnceTheLevelIsOver) {
    for (bool levelOver : {false, true}) {
        SCOPED_TRACE(levelOver);
        Stats::Reset();
        WaveSpawner::Reset();
        Stats stats;
        stats.Init(0);
        TestWorld world;
        auto* icon = world.CreateObject("HpIcon");
        icon->GetTransform().SetPosition({600, 0, 0});
        auto* message = world.Make<SpamMessage>("SpamMessage");
        int arrived = 0;
        // The position is taken inside the callback because the message may not be touched after
        // it has arrived.
        glm::vec3 landedAt{0};
        message->Init(*icon, [&] {
            ++arrived;
            landedAt = message->GetTransform().Position();
        });
        if (levelOver) {
            // Twenty is the whole starting health, so this ends the level. With the scale at zero
            // as well, only unscaled time can carry the message.
            Stats::DecreaseHealth(20);
            world.SetTimeScale(0);
        }
        world.Frames(1);
        // The flight covers 600 units in one second, so a sixtieth of it is 10 units.
        EXPECT_NEAR(message->GetTransform().Position().x, 10, 0.01f);
        // Together with the frame before, this stops one frame short of the full second. The two
        // frames that follow cross the end with one to spare for rounding.
        world.Run(1.0f - 2 * TestWorld::Frame);
        EXPECT_EQ(arrived, 0);
        world.Frames(2);
        EXPECT_EQ(arrived, 1);
        EXPECT_EQ(landedAt, glm::vec3(600, 0, 0)) << "the message lands on the icon, and is gone after";
        world.Frames(1);
        EXPECT_EQ(arrived, 1) << "once";
        Stats::Reset();
    }
}
