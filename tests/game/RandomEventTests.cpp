// The random events of later levels: which levels arm them, how their rolls come, what a magic kick does to the
// enemies, and when a random call may ring.

#include "game/units/UnitRig.h"
#include "game/world/LevelFixture.h"

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "infrastructure/data/MetaStaticData.h"
#include "infrastructure/data/StaticRecord.h"
#include "ui/windows/RandomCallWindow.h"
#include "units/UnitComponents.h"
#include "units/effects/UnitSpeedController.h"
#include "world/collectors/UnitCollector.h"
#include "world/events/RandomEventsService.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace Quillmoor;

namespace {

struct EventData : StaticDataFixture {
    std::shared_ptr<StaticRecord> wind, call;
    std::shared_ptr<RandomEventStaticData> GetRandomEventData(RandomEventType type) const override {
        const auto& record = type == RandomEventType::Wind         ? wind
                             : type == RandomEventType::RandomCall ? call
                                                                   : nullptr;
        return std::dynamic_pointer_cast<RandomEventStaticData>(record);
    }
};

/// Opens a real window for every call, so that the service can tell an open window from a closed one. The window
/// stays switched off: it rings until the test takes it away.
struct CallWindows : LevelWindows {
    Engine::World* world = nullptr;
    std::vector<Engine::Ref<Engine::SceneObject>> calls;
    Engine::Task<Engine::Ref<RandomCallWindow>> OpenRandomCallWindow() override {
        auto* object = world->CreateObject("RandomCallWindow");
        auto* window = object->AddComponent<RandomCallWindow>();
        window->SetEnabled(false);
        calls.emplace_back(*object);
        co_return Engine::Ref<RandomCallWindow>(window);
    }
};

struct BossSpidey : SpiderUnit {
    bool IsBoss() const override { return true; }
};

class RandomEvents : public testing::Test {
protected:
    void SetUp() override {
        RegisterStaticDataRecords();
        RegisterUnitComponents();
        Engine::Assets::SetRoot(std::filesystem::path(QUILLMOOR_TESTS_DIR) / "game" / "records");
    }
    void TearDown() override { Engine::Assets::ReleaseAll(); }

    static std::shared_ptr<StaticRecord> Record(std::string_view key) { return StaticRecords::Load(key); }
};

/// A field with spideys on a road, the enemy registry and the service on the rig's update hub.
struct KickField {
    UnitRig rig;
    UnitCollector registry;
    EventData data;
    CallWindows windows;
    RandomEventsService service{data, *rig.hub, windows, rig.sceneContext, rig.sound};
    int kicks = 0;

    KickField() {
        registry.Init(rig.world.CreateObject("Enemies"));
        rig.Roads({"##########@"});
        windows.world = &rig.world;
        service.OnMagicKickEventStarted.Add([this] { ++kicks; });
    }
    ~KickField() {
        service.CleanUp();
        registry.Cleanup();
    }
    SpiderUnit* Boss(glm::vec3 position) {
        rig.records.push_back(std::make_unique<SpideyRecord>());
        auto* object = rig.world.CreateObject("Boss");
        object->AddComponent<Engine::NavAgent>();
        object->AddComponent<HealthComponent>();
        object->AddComponent<StunComponent>();
        object->AddComponent<BurnComponent>();
        object->AddComponent<EnemyCombatComponent>();
        object->AddComponent<PathFinder>()->SetLayers(Engine::Layers::Mask({"Road", "Gates"}),
                                                      Engine::Layers::Mask({"Gates"}));
        auto* boss = object->AddComponent<BossSpidey>();
        boss->Inject(rig.achievements, rig.sceneContext, *rig.hub);
        object->GetTransform().SetPosition(position);
        boss->Init();
        boss->Construct(*rig.records.back(), rig.sound);
        boss->OnSpawn();
        return boss;
    }
};

} // namespace

TEST_F(RandomEvents, AKickIsArmedFromItsLevelOnAndRollsAtEveryExpiryOfItsTimer) {
    struct Case {
        const char* record;
        LevelID level;
        int kicksIn5s;
    };
    // Kick: from level 3, chance 1, every 2 s; CalmKick: chance 0. A call record in the wind's place is no kick.
    for (auto [record, level, kicksIn5s] :
         {Case{"events/Kick", LevelID::Level_2, 0}, Case{"events/Kick", LevelID::Level_3, 2},
          Case{"events/Kick", LevelID::Level_7, 2}, Case{"events/CalmKick", LevelID::Level_7, 0},
          Case{"events/Call", LevelID::Level_7, 0}}) {
        KickField f;
        f.data.wind = Record(record);
        f.data.current = level;
        f.rig.Spidey(UnitRig::At(0, 0), 90, false);
        f.service.CheckRandomEvents();
        f.rig.world.Run(5);
        EXPECT_EQ(f.kicks, kicksIn5s) << record << " in level " << int(level);
    }
}

TEST_F(RandomEvents, AKickHurriesEveryEnemyButTheBossesForItsDurationAndASecondKickRestartsIt) {
    KickField f;
    f.data.wind = Record("events/Kick"); // every 2 s, 1.25 times the speed for 3 s
    f.data.current = LevelID::Level_3;
    SpiderUnit* spidey = f.rig.Spidey(UnitRig::At(0, 0), 90, false);
    SpiderUnit* other = f.rig.Spidey(UnitRig::At(1, 0), 90, false);
    SpiderUnit* boss = f.Boss(UnitRig::At(2, 0));
    f.service.CheckRandomEvents();

    f.rig.world.Run(2.05f);
    ASSERT_EQ(f.kicks, 1);
    EXPECT_FLOAT_EQ(spidey->SpeedController()->SpeedBoostRatio(), 1.25f);
    EXPECT_FLOAT_EQ(other->SpeedController()->SpeedBoostRatio(), 1.25f);
    EXPECT_FLOAT_EQ(boss->SpeedController()->SpeedBoostRatio(), 1);

    // The second kick comes 2 s after the first; its 3 s run from then, past the first one's end.
    f.rig.world.Run(2);
    ASSERT_EQ(f.kicks, 2);
    f.service.CleanUp();
    f.rig.world.Run(2.5f);
    EXPECT_FLOAT_EQ(spidey->SpeedController()->SpeedBoostRatio(), 1.25f) << "5 s after the first kick";
    f.rig.world.Run(1);
    EXPECT_FLOAT_EQ(spidey->SpeedController()->SpeedBoostRatio(), 1);
    EXPECT_EQ(f.kicks, 2) << "cleaned up: no more rolls";
}

TEST_F(RandomEvents, TheKickTimerHoldsWhileTheFieldIsEmpty) {
    KickField f;
    f.data.wind = Record("events/Kick");
    f.data.current = LevelID::Level_3;
    f.service.CheckRandomEvents();
    f.rig.world.Run(10);
    EXPECT_EQ(f.kicks, 0);
    f.rig.Spidey(UnitRig::At(0, 0), 90, false);
    f.rig.world.Run(1.9f);
    EXPECT_EQ(f.kicks, 0) << "the timer starts its 2 s only now";
    f.rig.world.Run(0.2f);
    EXPECT_EQ(f.kicks, 1);
}

TEST_F(RandomEvents, ACallRingsOnlyDuringTheWavesAndNeverOverAnOpenCall) {
    LevelFlow f;
    auto* hub = f.world.Make<UpdateBehaviour>("Hub");
    EventData data;
    data.call = Record("events/Call"); // from level 3, chance 1, every 4 s
    data.current = LevelID::Level_3;
    CallWindows windows;
    windows.world = &f.world;
    RandomEventsService service{data, *hub, windows, f.sceneContext, f.sound};
    struct Disarm {
        RandomEventsService& service;
        ~Disarm() { service.CleanUp(); }
    } disarm{service};
    int started = 0;
    size_t openWhenStarted = 99;
    service.OnRandomCallEventStarted.Add([&] {
        ++started;
        openWhenStarted = windows.calls.size();
    });

    const std::string wave =
        R"({ "changePath": false, "groups": [{ "spawn": 1, "enemy": "Spidey", "amount": 1, "delay": 0 }] })";
    f.Start(wave);
    service.CheckRandomEvents();
    f.world.Run(10);
    EXPECT_EQ(started, 0) << "no call before the first wave";

    f.CallWave();
    f.world.Run(4.05f);
    ASSERT_EQ(started, 1);
    EXPECT_EQ(openWhenStarted, 0u) << "the news comes before the window";
    ASSERT_EQ(windows.calls.size(), 1u);
    EXPECT_EQ(service.RandomCallWindow(), windows.calls[0]);

    f.world.Run(10);
    EXPECT_EQ(started, 1) << "the open call holds the timer";
    f.world.Destroy(windows.calls[0].Get());
    f.world.Frames(1);
    EXPECT_FALSE(service.RandomCallWindow()) << "a closed call counts as none";
    f.world.Run(3.9f);
    EXPECT_EQ(started, 1);
    f.world.Run(0.2f);
    EXPECT_EQ(started, 2) << "the next call comes a full check after the last one has gone";

    // The third call would be due 4 s after the second has gone, but the level ends just before.
    f.world.Destroy(windows.calls[1].Get());
    f.world.Run(3.9f);
    f.enemies.RemoveAll(); // the only wave is over and the level is won
    f.world.Frames(2);
    ASSERT_EQ(WaveSpawner::CurrentState(), WaveSpawner::WaveSpawnerState::End);
    f.world.Run(2); // still in game time, before the win stops the clock
    EXPECT_EQ(started, 2) << "no call after the last wave";
}
