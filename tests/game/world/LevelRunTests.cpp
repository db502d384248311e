// A level of the shipped game, loaded as the player reaches it: the shared level scene with its installers, the
// records in its level file, and a wave of real enemies walking out of the portal.

#include "game/RunFixture.h"
#include "game/ServiceDoubles.h"

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/device/HeadlessDevice.h"
#include "engine/render/Lighting.h"
#include "infrastructure/data/LevelStaticData.h"
#include "infrastructure/services/EventHub.h"
#include "infrastructure/services/ISceneContextService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "infrastructure/states/GameLoopState.h"
#include "infrastructure/states/GameStateMachine.h"
#include "towers/TowerComponents.h"
#include "ui/level/ActiveHUDView.h"
#include "ui/level/LevelUiComponents.h"
#include "ui/level/NonInteractiveHUDView.h"
#include "ui/level/TowerConstructor.h"
#include "units/UnitComponents.h"
#include "world/GameProcess.h"
#include "world/Gates.h"
#include "world/Stats.h"
#include "world/SystemActions.h"
#include "world/TowerNode.h"
#include "world/WorldComponents.h"
#include "world/collectors/TowerNodeCollector.h"
#include "world/collectors/UnitCollector.h"
#include "world/input/IGameInputStateMachine.h"
#include "world/input/InputComponents.h"
#include "world/waves/WaveSpawner.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

using namespace Quillmoor;

namespace {

/// The run with the game's own configuration; only what a level does not need is played by doubles.
struct LevelRun : TestWorld {
    // The doubles are bound before BootRun starts the game, so they are in place when it resolves
    // its services. The wait for the main menu is capped at 600 frames: a boot that never gets
    // there ends the constructor quietly, and the tests' own checks of the scene name fail
    // instead.
    LevelRun() {
        PrepareRun(*this);
        RegisterLevelUiComponents();
        RegisterWorldComponents();
        RegisterInputComponents();
        RegisterUnitComponents();
        RegisterTowerComponents();
        device.Configure().language = "en";
        project.Bind<Engine::Container>().FromInstance(project);
        project.Bind<Engine::SettingsStore>().FromInstance(*store);
        project.Bind<Engine::Device>().FromInstance(device);
        project.Bind<Engine::Localization>().FromInstance(texts);
        project.Bind<ISoundService>().FromInstance(sound);
        project.Bind<ITalentService>().FromInstance(talents);
        project.Bind<IAchievementsService>().FromInstance(achievements);
        project.Bind<IUIFactory>().FromInstance(uiFactory);
        BootRun(*this);
        for (int i = 0; i < 600 && SceneName() != "MainMenu"; ++i)
            Frames(1);
    }
    // EndRun comes first, while the services and the container are still alive, since members are
    // destroyed after this body. Stats and WaveSpawner are static, so without their resets the
    // money, health and wave state of this run would be there when the next test starts.
    ~LevelRun() {
        EndRun(*this);
        Stats::Reset();
        WaveSpawner::Reset();
    }

    std::unique_ptr<Engine::SettingsStore> store = Engine::SettingsStore::InMemory();
    Engine::HeadlessDevice device;
    Engine::Localization texts;
    QuietSound sound;
    QuietTalents talents;
    QuietAchievements achievements;
    QuietUIFactory uiFactory;
    // Declared after the services bound into it, so it is destroyed before them.
    Engine::Container project;
    Engine::SceneObject* projectObject = nullptr;
    SceneLoader* loader = nullptr;
};

} // namespace

TEST(LevelRun, TheFirstLevelLoadsWithItsRecordAndSendsSpideysOutOfItsPortal) {
    LevelRun run;
    ASSERT_EQ(run.SceneName(), "MainMenu");
    run.project.Resolve<SystemActions>().LoadLevelByID(LevelID::Level_1);
    run.Run(4);
    ASSERT_EQ(run.SceneName(), "Level_1");
    // The container hands out the interface; the cast relies on the game binding its
    // GameStateMachine to it, and is needed to look at the active state.
    auto& machine = static_cast<GameStateMachine&>(run.project.Resolve<IGameStateMachine>());
    EXPECT_NE(dynamic_cast<GameLoopState*>(machine.ActiveState()), nullptr);

    auto& context = run.project.Resolve<ISceneContextService>();
    EXPECT_NE(context.GetObjectFromScene<GameProcess>(), nullptr);
    EXPECT_NE(context.GetObjectFromScene<ActiveHUDView>(), nullptr);
    EXPECT_NE(context.GetInputStateMachine(), nullptr);
    EXPECT_EQ(context.GetSceneSpawnPoints().size(), 1u);
    // The starting money is compared with the level's own data, so a rebalanced level keeps
    // passing. The health is a fixed 20, and the loop below relies on that number as the untouched
    // value.
    EXPECT_EQ(Stats::Money(), run.project.Resolve<IStaticDataService>().GetCurrentLevelData()->StartRating());
    EXPECT_EQ(Stats::HealthPoints(), 20);
    EXPECT_EQ(WaveSpawner::CurrentState(), WaveSpawner::WaveSpawnerState::Planning);

    EventHub::WaveTimeOver();
    // Six seconds must be enough for the whole group to leave the portal and too short for any of
    // them to reach the base, as the count takes in living enemies only.
    run.Run(6);
    EXPECT_EQ(WaveSpawner::CurrentState(), WaveSpawner::WaveSpawnerState::Battle);
    EXPECT_EQ(UnitCollector::AliveEnemies().size(), 6u) << "the first wave's six Spideys walk";

    // Left alone, they reach the base: the gates open for them and the player's health drops.
    auto* gates = context.GetObjectFromScene<Gates>();
    ASSERT_NE(gates, nullptr);
    // Gathered frame by frame, because the gates may have closed again by the time the loop ends.
    // The loop stops at the first loss of health, or after 5400 frames so that enemies who never
    // arrive fail the test and do not hang it.
    bool opened = false;
    for (int frame = 0; frame < 90 * 60 && Stats::HealthPoints() == 20; ++frame) {
        run.Frames(1);
        opened |= gates->IsOpen();
    }
    EXPECT_LT(Stats::HealthPoints(), 20);
    EXPECT_TRUE(opened);

    // Leaving for the main menu at double speed: normal speed, empty registries, the level gone.
    Stats::SpeedUpGame();
    run.project.Resolve<SystemActions>().LoadMainMenu();
    // Checked before any further frame is run: the time scale and the registries are put right
    // inside the LoadMainMenu call, while the scene itself changes during the four seconds that
    // follow.
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_TRUE(UnitCollector::AliveEnemies().empty());
    run.Run(4);
    EXPECT_EQ(run.SceneName(), "MainMenu");
}

TEST(LevelRun, ALevelIsLitAsItsPartOfTheDayAndTheDaysLookDiffer) {
    LevelRun run;
    // The looks are the level scene's own numbers, morning first; the level files say which part of the day.
    const auto scene = nlohmann::json::parse(*Engine::Assets::ReadText("templates/level/Level.json"));
    // Stays null when no GameField is found; a null value has size 0, so the size check then stops
    // the test before anything is indexed.
    nlohmann::json looks;
    for (const auto& object : scene.at("children"))
        if (object.value("name", "") == "GameField")
            looks = object.at("components").at("LevelField").at("_daytimes");
    ASSERT_EQ(looks.size(), 4u);
    auto colour = [](const nlohmann::json& c) {
        return glm::vec3(c[0].get<float>(), c[1].get<float>(), c[2].get<float>());
    };
    // Each pair is compared once, as j starts behind i: four looks give the six pairs 0-1, 0-2,
    // 0-3, 1-2, 1-3 and 2-3.
    for (size_t i = 0; i < looks.size(); ++i)
        for (size_t j = i + 1; j < looks.size(); ++j)
            EXPECT_NE(colour(looks[i]["skyColor"]), colour(looks[j]["skyColor"])) << i << " and " << j;

    // Two levels with different looks are needed: Level_1 must show entry 0 and Level_4 entry 1,
    // so lighting left over from the first level would fail on the second.
    for (auto [level, daytime] : {std::pair{LevelID::Level_1, 0}, {LevelID::Level_4, 1}}) {
        run.project.Resolve<SystemActions>().LoadLevelByID(level);
        run.Run(4);
        ASSERT_EQ(run.SceneName(), fmt::format("Level_{}", int(level)));
        // Read while the level is still loaded, before the return to the main menu.
        const Engine::LightingValues light = Engine::Lighting::Current();
        EXPECT_EQ(light.skyColor, colour(looks[daytime]["skyColor"])) << int(level);
        EXPECT_EQ(light.keyColor, colour(looks[daytime]["keyColor"])) << int(level);
        EXPECT_EQ(light.groundColor, colour(looks[daytime]["groundColor"])) << int(level);
        run.project.Resolve<SystemActions>().LoadMainMenu();
        run.Run(4);
    }
}

TEST(LevelRun, TheFirstLevelIsWonByFirstGradesBoughtOnItsNodesAsTheRatingAllows) {
    // What the node menu's build and confirm do, with the shop's prices paid: the first tower of the shop on every
    // free node the rating pays for, the first wave called at once, the rest on their timers.
    LevelRun run;
    run.project.Resolve<SystemActions>().LoadLevelByID(LevelID::Level_1);
    run.Run(4);
    ASSERT_EQ(run.SceneName(), "Level_1");
    ASSERT_FALSE(TowerNodeCollector::TowerNodes().empty());
    // Climbs from a node to the root of its hierarchy, so the constructor and the shop are found
    // wherever they hang below it.
    Engine::SceneObject* level = &TowerNodeCollector::TowerNodes().front()->Owner();
    while (level->Parent())
        level = level->Parent();
    auto* constructor = level->GetComponentInChildren<TowerConstructor>(true);
    auto* shop = level->GetComponentInChildren<Shop>(true);
    ASSERT_NE(constructor, nullptr);
    ASSERT_NE(shop, nullptr);
    ASSERT_FALSE(shop->TowersInShop().empty());

    int built = 0;
    bool called = false;
    // One pass is one second of play: build what can be built, then let the world run. The limit
    // of 1200 passes, twenty minutes, ends a battle that is neither won nor lost.
    for (int second = 0; second < 20 * 60 && WaveSpawner::CurrentState() != WaveSpawner::WaveSpawnerState::End &&
                         Stats::HealthPoints() > 0;
         ++second) {
        for (TowerNode* node : TowerNodeCollector::TowerNodes()) {
            // Nodes passed over now are looked at again in the next second, so one that becomes
            // usable later still gets its tower.
            if (!node || node->CurrentTowerEntity() || !node->CanBeInteracted() || !node->Owner().ActiveInHierarchy())
                continue;
            constructor->SelectNode(*node, nullptr);
            shop->SelectTowerToBuild(0);
            // Every node is offered the same first tower, so a refusal here ends the round for the
            // other nodes too, until more rating has come in.
            if (!constructor->CanBuild())
                break;
            // Taken before the purchase, to compare after it: with 200 in hand and a grade that
            // costs 70, 130 must be left.
            const int before = Stats::Money();
            node->BuildTower();
            EXPECT_EQ(Stats::Money(), before - int(constructor->CurrentGradeCost())) << "a tower is paid for";
            ++built;
        }
        constructor->DeselectNode();
        // Raised once, after the first round of building, so the first towers stand before the
        // first enemies walk.
        if (!called) {
            EventHub::WaveTimeOver();
            called = true;
        }
        run.Run(1);
    }
    // The loop also ends on lost health or on its time limit; these checks tell a victory from
    // both.
    EXPECT_EQ(WaveSpawner::CurrentState(), WaveSpawner::WaveSpawnerState::End) << "the last wave was beaten";
    EXPECT_GT(Stats::HealthPoints(), 0);
    EXPECT_GT(built, 1);
}
