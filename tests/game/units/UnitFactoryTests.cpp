/*
 * Checks what UnitFactory does between being asked for an enemy and handing it over. FactoryRig
 * gives a real factory doubles for its services, and those for sound, cut scenes, windows and
 * saving write to one shared Journal, so calls that cross services can be compared in order.
 * SpideyMaker builds the objects in the rig's world, and the rig's list of spawned units tells
 * which ones were announced on the event hub. UnitRig resets static state in its constructor and
 * its destructor, so two rigs must not live at the same time.
 */
#include "game/StaticDataFixture.h"
#include "game/units/UnitRig.h"

#include "infrastructure/factories/UnitFactory.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/progress/SaveLoadService.h"
#include "infrastructure/services/IContainerFactory.h"
#include "infrastructure/services/ICutSceneService.h"
#include "infrastructure/services/ISaveLoadService.h"
#include "infrastructure/services/IWindowService.h"

#include <gtest/gtest.h>

#include <string>

using namespace Quillmoor;

namespace {

/// What the factory did, in order.
using Journal = std::vector<std::string>;

// The kind asked for is ignored: a TrollBoss is built from the same record as a Spidey (speed 2,
// health 20). Differences between kinds in these tests therefore come from the factory's own
// choice by UnitType. Setting record to null makes a kind the configuration lacks.
struct UnitRecords : StaticDataFixture {
    std::shared_ptr<BaseUnitStaticData> GetUnitData(UnitType) const override { return record; }
    std::shared_ptr<SpideyRecord> record = std::make_shared<SpideyRecord>();
};

/// Makes a spidey in code for any template, as the level's container would from units/Spidey.
struct SpideyMaker : IContainerFactory {
    explicit SpideyMaker(UnitRig& rig) : rig(rig) {}
    // Adds the unit's helper components before SpiderUnit and injects its services, but leaves out
    // Init, Construct and OnSpawn, which UnitRig::Spidey calls by itself. The key is noted first,
    // so a request is on record even if building fails.
    Engine::Task<Engine::Ref<Engine::SceneObject>> Instantiate(AssetReference reference) override {
        keys.push_back(reference.AssetGUID);
        auto* object = rig.world.CreateObject("Spidey");
        object->AddComponent<Engine::NavAgent>();
        object->AddComponent<HealthComponent>();
        object->AddComponent<StunComponent>();
        object->AddComponent<BurnComponent>();
        object->AddComponent<PathFinder>()->SetLayers(Engine::Layers::Mask({"Road", "Gates"}),
                                                      Engine::Layers::Mask({"Gates"}));
        object->AddComponent<SpiderUnit>()->Inject(rig.achievements, rig.sceneContext, *rig.hub);
        co_return Engine::Ref<Engine::SceneObject>(object);
    }
    // This overload and the one taking an address end in the one above, so keys gains one entry
    // per request by whichever route; the parent is dropped.
    Engine::Task<Engine::Ref<Engine::SceneObject>> Instantiate(AssetReference reference,
                                                               Engine::SceneObject*) override {
        return Instantiate(std::move(reference));
    }
    Engine::Task<Engine::Ref<Engine::SceneObject>> Instantiate(std::string address) override {
        return Instantiate(AssetReference{std::move(address)});
    }
    Engine::SceneObject* Instantiate(const Engine::Template&) override { return nullptr; }
    Engine::SceneObject* Instantiate(const Engine::Template&, Engine::SceneObject*) override { return nullptr; }
    Engine::SceneObject* InstantiateSync(AssetReference, Engine::SceneObject*) override { return nullptr; }
    void Inject(Engine::SceneObject&) override {}

    UnitRig& rig;
    std::vector<std::string> keys;

protected:
    Engine::Component* InstantiateCopy(const Engine::Component&, const Engine::Placement&) override { return nullptr; }
};

struct JournalSound : QuietSound {
    explicit JournalSound(Journal& journal) : journal(journal) {}
    void PlayAlertClip() override { journal.push_back("alert sound"); }
    void PlayBossMusic() override { journal.push_back("boss music"); }
    Journal& journal;
};

struct JournalCutScenes : ICutSceneService {
    explicit JournalCutScenes(Journal& journal) : journal(journal) {}
    void Init() override {}
    // A missing unit changes the journal line, so the exact comparison in the tests also proves
    // that the unit was passed along.
    void StartBossCutScene(UnitType type, BasicUnit* unit) override {
        journal.push_back(std::string("cut scene ") + std::string(NameOf(type)) + (unit ? "" : " without its unit"));
    }
    void StartMessageCutscene() override {}
    void CleanUp() override {}
    Journal& journal;
};

struct JournalWindows : IWindowService {
    explicit JournalWindows(Journal& journal) : journal(journal) {}
    using Made = Engine::Task<Engine::Ref<Engine::SceneObject>>;
    static Made None() { co_return Engine::Ref<Engine::SceneObject>{}; }
    void Open(WindowID) override {}
    Made OpenAndReturn(WindowID) override { return None(); }
    void OpenWonWindow(int, bool) override {}
    void OpenBriefingWindow(LevelID) override {}
    void OpenEnemyAlert(EnemyType type) override { journal.push_back("alert " + std::string(NameOf(type))); }
    Made SpawnAchievementNotification(AchievementID) override { return None(); }
    void ClearUIRoot() override {}
    Engine::Task<Engine::Ref<RandomCallWindow>> OpenRandomCallWindow() override {
        co_return Engine::Ref<RandomCallWindow>{};
    }
    Engine::Task<Engine::Ref<BossWindow>> OpenBossWindow(UnitType) override { co_return Engine::Ref<BossWindow>{}; }
    Journal& journal;
};

struct JournalSaves : ISaveLoadService {
    explicit JournalSaves(Journal& journal) : journal(journal) {}
    void SaveMainProgress() override { journal.push_back("saved"); }
    std::shared_ptr<PlayerProgress> LoadMainProgress() override { return nullptr; }
    void SaveAchievementsProgress(const AchievementProgression&) override {}
    std::optional<AchievementProgression> LoadAchievementProgress() override { return std::nullopt; }
    void SaveNotifications(const Engine::Json&) override {}
    std::optional<Engine::Json> LoadNotifications() override { return std::nullopt; }
    Journal& journal;
};

// Member order matters: the doubles bind references to rig and journal, and the factory takes the
// doubles, so what is referred to must be declared first. The factory is then also destroyed
// before them.
struct FactoryRig {
    // Six tiles in row 0 with the gate at column 5, x = 5 * 1.5 = 7.5. Spawn puts units on column
    // 0 turned 90 degrees, along this road.
    FactoryRig() { rig.Roads({"#####@"}); }
    // The spawn is a task, so a frame runs before its result is read. Result rethrows what the
    // task threw, so a failed spawn ends the calling test here.
    Engine::Ref<BasicUnit> Spawn(UnitType type, bool findPath = true) {
        auto task = factory.SpawnEnemy(type, UnitRig::At(0, 0), Engine::Transform::FromEuler({0, 90, 0}), findPath);
        rig.world.Frames(1);
        return task.Result();
    }
    UnitRig rig;
    Journal journal;
    UnitRecords records;
    SpideyMaker maker{rig};
    JournalSound sound{journal};
    QuietTalents talents;
    JournalCutScenes cutScenes{journal};
    JournalWindows windows{journal};
    JournalSaves saves{journal};
    PersistentProgressService progress;
    UnitFactory factory{records, maker, sound, talents, cutScenes, windows, saves, progress};
};

} // namespace

TEST(UnitFactory, MakesAnEnemyFromItsRecordReadyToWalkItsRoad) {
    FactoryRig f;
    Engine::Ref<BasicUnit> unit = f.Spawn(UnitType::Spidey);
    ASSERT_TRUE(unit);
    EXPECT_EQ(f.maker.keys, std::vector<std::string>{"units/Spidey"});
    EXPECT_EQ(f.rig.spawned, std::vector<BasicUnit*>{unit.Get()});
    // The straight road of six tiles gives a path of two points, not one point per tile.
    EXPECT_EQ(unit->GetMoveData()->Path().size(), 2u);
    EXPECT_FLOAT_EQ(unit->GetHealthComponent()->CurrentHealth(), 20);
    EXPECT_NEAR(unit->GetTransform().EulerAngles().y, 90, 1e-3f);

    Engine::Ref<BasicUnit> adopted = f.Spawn(UnitType::Spidey, false); // made by a skill: it takes a path later
    EXPECT_TRUE(adopted->GetMoveData()->Path().empty());
}

// The rows compare whole journals, so an extra call or a changed order fails as surely as a
// missing one. The cut scene double plays no music, so "boss music" in a row was asked for by the
// factory itself.
TEST(UnitFactory, AKindNeverMetOpensItsAlertOnceAndBossesGetTheirIntroductionEveryTime) {
    struct Row {
        const char* what;
        std::vector<UnitType> spawns;
        Journal journal;
    };
    for (const Row& row : {
             Row{"the first spidey of a fresh progress, then a second",
                 {UnitType::Spidey, UnitType::Spidey},
                 {"alert Spidey", "alert sound", "saved"}},
             Row{"every troll boss has its cut scene, the first also the alert",
                 {UnitType::TrollBoss, UnitType::TrollBoss},
                 {"cut scene TrollBoss", "alert TrollBoss", "alert sound", "saved", "cut scene TrollBoss"}},
             Row{"the second and third ex bring boss music and never an alert",
                 {UnitType::Ex2, UnitType::Ex3},
                 {"cut scene Ex2", "boss music", "cut scene Ex3", "boss music"}},
         }) {
        SCOPED_TRACE(row.what);
        // A new rig per row also means a new progress; otherwise kinds met in one row would count
        // as known in the next.
        FactoryRig f;
        for (UnitType type : row.spawns)
            f.Spawn(type, false);
        EXPECT_EQ(f.journal, row.journal);
    }

    // Two spawns of a new kind in the same frame raise one alert.
    FactoryRig f;
    auto first = f.factory.SpawnEnemy(UnitType::Spidey, UnitRig::At(0, 0), {1, 0, 0, 0}, false);
    // No frame runs between the two requests, so the second cannot rely on the first having had a
    // frame to finish.
    auto second = f.factory.SpawnEnemy(UnitType::Spidey, UnitRig::At(0, 0), {1, 0, 0, 0}, false);
    f.rig.world.Frames(1);
    EXPECT_EQ(std::count(f.journal.begin(), f.journal.end(), "alert Spidey"), 1);
    const auto& bestiary = f.progress.Progress().BestiaryProgress.EnemyInBestiary();
    // Comparing the whole list also catches a kind entered twice.
    EXPECT_EQ(bestiary, std::vector<EnemyType>{EnemyType::Spidey});
}

TEST(UnitFactory, AKindTheConfigurationLacksFailsTheSpawn) {
    FactoryRig f;
    // Cleared before the request, since the factory asks for the record during the spawn.
    f.records.record = nullptr;
    auto task = f.factory.SpawnEnemy(UnitType::Teddy, UnitRig::At(0, 0), {1, 0, 0, 0}, true);
    f.rig.world.Frames(1);
    // The failure stays in the task until its result is read; SpawnEnemy itself is called outside
    // the check and must not throw.
    EXPECT_THROW(task.Result(), std::out_of_range);
    EXPECT_TRUE(f.rig.spawned.empty());
}
