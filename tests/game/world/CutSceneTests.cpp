// The level's cut scenes: a boss's introduction (its flight, its pause, its window, and the order of two bosses),
// the first-win letter that flies the shortest road to the gates, and how either gives the game back whatever
// goes wrong or ends under it.

#include "game/ServiceDoubles.h"
#include "game/StaticDataFixture.h"
#include "game/units/UnitRig.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "infrastructure/services/IWindowService.h"
#include "support/GameData.h"
#include "ui/windows/BossWindow.h"
#include "ui/windows/RandomCallWindow.h"
#include "ui/windows/WindowComponents.h"
#include "units/UnitComponents.h"
#include "world/SystemActions.h"
#include "world/cutscenes/BossCutScene.h"
#include "world/cutscenes/CutSceneService.h"
#include "world/input/MainCameraSettings.h"
#include "world/waves/EnemySpawnPoint.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Declared by hand at global scope: inside the unnamed namespace below it would name a different
// function and fail to link.
float MainCameraFieldOfView(); // FieldCamera.cpp

using namespace Quillmoor;

namespace {

/// The clock as the real actions set it, with a count of each.
struct ClockActions : SystemActions {
    // The counts let a test see that pauses and resumes balance, which the time scale alone cannot
    // show: two pauses followed by one resume would also end at 1.
    int pauses = 0, resumes = 0;
    float speed = 1;
    void PauseGame() override {
        ++pauses;
        Engine::Time::SetTimeScale(0);
    }
    void ResumeGame() override {
        ++resumes;
        Engine::Time::SetTimeScale(speed);
    }
};

struct BossSound : QuietSound {
    int bossMusic = 0;
    void PlayBossMusic() override { ++bossMusic; }
};

/// Opens the blocker and the boss window as real objects, at once or when the test lets them.
struct CutSceneWindows : IWindowService {
    Engine::World* world = nullptr;
    bool blockerFails = false, windowFails = false;
    // Polled by OpenAndReturn before it makes the blocker. The default answers at once; a test
    // that swaps it can hold the cut scene back for as long as it likes.
    std::function<bool()> blockerReady = [] { return true; };
    int cleared = 0;
    std::vector<UnitType> bossWindows;
    std::vector<Engine::Ref<Engine::SceneObject>> blockers;
    Engine::Ref<BossWindow> window;

    // The wait comes before the failure, so a failing blocker can also fail late. The object is
    // kept in blockers as well as returned, which lets BlockerShown follow it after the cut scene
    // has taken it over.
    Engine::Task<Engine::Ref<Engine::SceneObject>> OpenAndReturn(WindowID id) override {
        EXPECT_EQ(id, WindowID::RaycastBlocker);
        co_await Engine::Until(blockerReady);
        if (blockerFails)
            throw std::runtime_error("no blocker today");
        blockers.emplace_back(*world->CreateObject("RaycastBlocker"));
        co_return blockers.back();
    }
    Engine::Task<Engine::Ref<BossWindow>> OpenBossWindow(UnitType type) override {
        // Noted before the failure, so bossWindows counts requests rather than windows that
        // opened.
        bossWindows.push_back(type);
        if (windowFails)
            throw std::runtime_error("no such boss");
        // Init is not called on this window, so it does not play its eight seconds here; a test
        // ends it by raising OnBossPreviewComplete or by destroying it.
        window = world->CreateObject("Boss")->AddComponent<BossWindow>();
        co_return window;
    }
    void ClearUIRoot() override { ++cleared; }
    void Open(WindowID) override {}
    void OpenWonWindow(int, bool) override {}
    void OpenBriefingWindow(LevelID) override {}
    void OpenEnemyAlert(EnemyType) override {}
    Engine::Task<Engine::Ref<Engine::SceneObject>> SpawnAchievementNotification(AchievementID) override {
        co_return Engine::Ref<Engine::SceneObject>{};
    }
    Engine::Task<Engine::Ref<RandomCallWindow>> OpenRandomCallWindow() override {
        co_return Engine::Ref<RandomCallWindow>{};
    }

    // A reference turns empty once its object is gone, but an object already marked for
    // destruction still answers until then. Both count as not shown, so a test need not run
    // another frame after the blocker is let go.
    bool BlockerShown() const {
        for (const auto& b : blockers)
            if (b && !b->IsBeingDestroyed())
                return true;
        return false;
    }
};

/// The scene's camera settings and spawn points.
struct CutSceneContext : NoSceneContext {
    std::vector<Engine::Ref<Engine::Component>> entries, points;
    const std::vector<Engine::Ref<Engine::Component>>& GetSceneSpawnPoints() const override { return points; }

protected:
    const std::vector<Engine::Ref<Engine::Component>>& Entries() const override { return entries; }
};

// The height of 20.3 is used again as a number in the letter test, where the camera must come to
// rest at it; change both together.
constexpr const char* CameraTemplate = R"({
  "name": "Main Camera", "tag": "MainCamera", "position": [0.8, 20.3, -15.2],
  "components": { "Camera": { "fieldOfView": 40 } }
})";

constexpr const char* ServiceTemplate = R"({
  "name": "CutScenes",
  "components": { "CutSceneService": { "_messagePrefab": "level/CutsceneMessage",
                                        "_destroyEffectPrefab": "level/CutsceneMessageBurst" } }
})";

class CutScenes : public testing::Test {
protected:
    // The order counts: game data and component registrations must be in place before the
    // templates are instantiated, and the camera, its settings and the world pointer exist before
    // the service is constructed and initialised.
    void SetUp() override {
        UseGameData();
        RegisterUnitComponents();
        RegisterWindowComponents();
        RegisterCutSceneComponents();
        Engine::Input::Reset();
        Engine::Input::Install(rig.world);

        camera = Engine::Template::Parse(CameraTemplate, "templates/tests/Camera.json")->Instantiate(rig.world);
        settings = rig.world.Make<MainCameraSettings>("PlayerInput");
        context.entries.emplace_back(*settings);
        windows.world = &rig.world;

        auto made = Engine::Template::Parse(ServiceTemplate, "templates/tests/CutScenes.json")->Instantiate(rig.world);
        service = made->GetComponent<CutSceneService>();
        service->Construct(actions, windows, context, *rig.hub, sound);
        service->Init();
    }
    // CleanUp has to come while the doubles still exist. The service lives in the world of rig,
    // which is declared first and so destroyed last, after actions, windows and context.
    void TearDown() override {
        service->CleanUp();
        Engine::Input::Reset();
        Engine::Assets::ReleaseAll();
    }

    // The boss is given no path, so it stays put and its x can be compared with the camera's:
    // column 6 stands at 6 * 1.5 = 9.
    SpiderUnit* Boss(int column) { return rig.Spidey(UnitRig::At(column, 0), 90, false); }
    glm::vec3 CameraAt() const { return camera->GetTransform().Position(); }
    void Press(Engine::InputEvent::Type type) {
        Engine::InputEvent e;
        e.type = type;
        Engine::Input::Queue(e);
    }
    /// A road from a spawn point at a column that turns `segments - 1` times on its way to a gate of its own.
    EnemySpawnPoint* Stairs(int column, int segments) {
        // Segments take turns between going right and going forward, two tiles at a time. From
        // column 40, six segments make 1 + 6 * 2 = 13 tiles and end at column 46, row 6. Only the
        // very last tile is a gate. Roads in one test must start far enough apart not to touch,
        // hence columns 0, 40 and 80.
        int c = column, r = 0;
        rig.Tile(c, r);
        for (int s = 0; s < segments; ++s)
            for (int step = 0; step < 2; ++step) {
                (s % 2 == 0 ? c : r) += 1;
                rig.Tile(c, r, s == segments - 1 && step == 1);
            }
        auto* point = rig.world.Make<EnemySpawnPoint>("Spawn");
        point->GetTransform().SetPosition(UnitRig::At(column, 0));
        point->GetTransform().SetEulerAngles({0, 90, 0});
        // The order of calls is the order in which the service sees the spawn points, which
        // decides between roads of equal length.
        context.points.emplace_back(*point);
        return point;
    }
    // Counts frames, not game time, so it also measures while the time scale is 0. If the game is
    // not resumed it returns at least limit, which then fails the caller's comparison instead of
    // hanging the test.
    float RunUntilResumed(float limit = 30) {
        const int before = actions.resumes;
        float elapsed = 0;
        while (actions.resumes == before && elapsed < limit) {
            rig.world.Frames(1);
            elapsed += TestWorld::Frame;
        }
        return elapsed;
    }

    UnitRig rig;
    ClockActions actions;
    BossSound sound;
    CutSceneWindows windows;
    CutSceneContext context;
    Engine::SceneObject* camera = nullptr;
    MainCameraSettings* settings = nullptr;
    CutSceneService* service = nullptr;
};

} // namespace

// The steps follow one timeline: a second of play, two seconds of flight with the clock stopped,
// the window if the kind has one, and two seconds back. The runs of 0.9, 0.2, 1.9 and 0.2 seconds
// stop just before and just after the ends of the first two parts.
TEST_F(CutScenes, EveryBossFliesAndPausesButOnlyFourKindsWaitForTheirWindow) {
    struct Row {
        UnitType type;
        bool window;
    };
    for (auto [type, window] :
         {Row{UnitType::TrollBoss, true}, Row{UnitType::VirusBoss, true}, Row{UnitType::Hacker, true},
          Row{UnitType::Ex1, true}, Row{UnitType::Ex2, false}, Row{UnitType::Ex3, false}}) {
        const glm::vec3 home = CameraAt();
        auto* boss = Boss(6);
        // Forget the previous row's window, so the count further down belongs to this boss alone.
        windows.window = {};
        windows.bossWindows.clear();
        service->StartBossCutScene(type, boss);
        EXPECT_GT(windows.cleared, 0);
        rig.world.Frames(1);
        EXPECT_TRUE(windows.BlockerShown());
        rig.world.Run(0.9f);
        EXPECT_EQ(Engine::Time::TimeScale(), 1) << "the game runs for the first second";
        rig.world.Run(0.2f);
        EXPECT_EQ(Engine::Time::TimeScale(), 0);
        rig.world.Run(1.9f);
        EXPECT_NEAR(CameraAt().x, boss->GetTransform().Position().x, 0.05f) << NameOf(type);
        rig.world.Run(0.2f);
        // About 3.2 seconds in. Without a window the camera is already on its way home by now, so
        // its place is compared with the boss only when there is one.
        const glm::vec3 atBoss = CameraAt();
        EXPECT_EQ(windows.bossWindows.size(), window ? 1u : 0u) << NameOf(type);
        if (window) {
            EXPECT_NEAR(atBoss.x, boss->GetTransform().Position().x, 1e-3) << NameOf(type);
            rig.world.Run(5); // the window plays; the camera and the clock wait for it
            EXPECT_EQ(CameraAt(), atBoss);
            EXPECT_EQ(Engine::Time::TimeScale(), 0);
            ASSERT_TRUE(windows.window);
            windows.window->OnBossPreviewComplete.Raise();
        }
        // A flight home that waited for a window starts only now and needs its full two seconds.
        // The others set off about 0.2 seconds ago.
        rig.world.Run(window ? 2.1f : 2);
        EXPECT_NEAR(glm::distance(CameraAt(), home), 0, 1e-3) << NameOf(type);
        EXPECT_EQ(Engine::Time::TimeScale(), 1) << NameOf(type);
        EXPECT_FALSE(windows.BlockerShown()) << NameOf(type);
        EXPECT_FALSE(service->Boss()->IsRunning());
        // The next boss is put on the same cell, so this one must go first, and a frame is run for
        // that.
        boss->DeleteEnemy();
        rig.world.Frames(1);
    }
    EXPECT_EQ(actions.pauses, actions.resumes);
}

// Tells apart three possible targets: where the boss stood when asked for (x = 0), where it was
// when the blocker opened (about 1, from half a second at speed 2), and where it is when the
// flight ends, further on still. The middle one is right.
TEST_F(CutScenes, TheCameraFliesToWhereTheBossWalkedWhileTheBlockerOpened) {
    bool ready = false;
    windows.blockerReady = [&ready] { return ready; };
    auto* boss = rig.Spidey(UnitRig::At(0, 0), 90, false);
    // The road is laid after the boss is made, so the path has to be asked for separately.
    rig.Roads({"#########@"});
    boss->GetMoveData()->CalculatePath();
    service->StartBossCutScene(UnitType::Ex2, boss);
    rig.world.Run(0.5f); // the boss walks on while the blocker is made
    ready = true;
    rig.world.Frames(1);
    const float openedAt = boss->GetTransform().Position().x;
    EXPECT_GT(openedAt, 0.9f);
    // Stops just short of the three seconds at which the flight ends; this kind has no window, so
    // soon afterwards the camera would be leaving.
    rig.world.Run(2.95f);
    EXPECT_NEAR(CameraAt().x, openedAt, 0.15f) << "not where it stood at first (0)";
    EXPECT_GT(boss->GetTransform().Position().x, openedAt) << "it walked on during the first second";
}

// The bosses stand at x = 6 and x = 12, so the camera's place tells which of them is being shown.
TEST_F(CutScenes, ABossThatWalksInDuringAnIntroductionIsIntroducedAfterIt) {
    auto* troll = Boss(4);
    auto* virus = Boss(8);
    service->StartBossCutScene(UnitType::TrollBoss, troll);
    rig.world.Run(1);
    service->StartBossCutScene(UnitType::VirusBoss, virus);
    EXPECT_EQ(service->Boss()->Waiting(), 1u);
    // Four seconds in, the first boss's window is open and unanswered, so the second must not have
    // reached its own.
    rig.world.Run(3);
    ASSERT_EQ(windows.bossWindows, std::vector<UnitType>{UnitType::TrollBoss});
    windows.window->OnBossPreviewComplete.Raise();
    rig.world.Run(2.1f);
    // The second one starts as the first ends: a new blocker, a second of play, and its own flight.
    EXPECT_TRUE(service->Boss()->IsRunning());
    EXPECT_TRUE(windows.BlockerShown());
    EXPECT_EQ(sound.bossMusic, 2);
    // One second of play and two of flight put the second introduction at its window.
    rig.world.Run(3.1f);
    EXPECT_EQ(windows.bossWindows, (std::vector<UnitType>{UnitType::TrollBoss, UnitType::VirusBoss}));
    EXPECT_NEAR(CameraAt().x, virus->GetTransform().Position().x, 1e-3);
    windows.window->Owner().GetWorld().Destroy(&windows.window->Owner()); // a window that goes early ends it too
    rig.world.Run(2.2f);
    EXPECT_FALSE(service->Boss()->IsRunning());
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_FALSE(windows.BlockerShown());
    EXPECT_EQ(actions.pauses, 2);
    EXPECT_EQ(actions.resumes, 2);
}

// In each round a second boss is already waiting when the fault strikes, so the queue is tested
// along with the running introduction. The rounds share one service, and what a round changes is
// put back at its end.
TEST_F(CutScenes, AFailureOrTheLevelEndingNeverLeavesTheGamePausedOrBlocked) {
    enum class Fault { Blocker, Window, CleanUpInFlight, CleanUpInWindow, Lost };
    Engine::Log::ExpectError("could not cover the screen");
    Engine::Log::ExpectError("could not be shown");
    int logged = 0;
    // Counts errors alone, so the two faults that must be reported can be told from silence. The
    // listener refers to a local variable and is therefore removed at the end of the test.
    Engine::Log::SetListener(
        [&logged](Engine::LogLevel level, std::string_view) { logged += level == Engine::LogLevel::Error; });
    for (Fault fault : {Fault::Blocker, Fault::Window, Fault::CleanUpInFlight, Fault::CleanUpInWindow, Fault::Lost}) {
        SCOPED_TRACE(int(fault));
        windows.blockerFails = fault == Fault::Blocker;
        windows.windowFails = fault == Fault::Window;
        const int errors = logged;
        auto* boss = Boss(6);
        auto* next = Boss(7);
        service->StartBossCutScene(UnitType::Hacker, boss);
        service->StartBossCutScene(UnitType::Ex1, next);
        // 1.5 seconds is half a second into the flight, with the clock stopped; 3.5 seconds is
        // past the flight, with the window open.
        rig.world.Run(fault == Fault::CleanUpInWindow ? 3.5f : 1.5f);
        if (fault == Fault::CleanUpInFlight || fault == Fault::CleanUpInWindow)
            service->CleanUp();
        if (fault == Fault::Lost) {
            Stats::DecreaseHealth(Stats::HealthPoints()); // the level is lost: the loss keeps the clock stopped
            Engine::Time::SetTimeScale(0);
        }
        if (fault == Fault::Window || fault == Fault::Blocker) {
            rig.world.Run(6); // the first goes on without what failed, then the second
            ASSERT_TRUE(service->Boss()->IsRunning() || windows.bossWindows.size() > 1 || fault == Fault::Blocker);
            // An open window waits for its event, so each one is answered and given three seconds,
            // enough for the two-second flight home.
            while (service->Boss()->IsRunning() && windows.window) {
                windows.window->OnBossPreviewComplete.Raise();
                rig.world.Run(3);
            }
            rig.world.Run(6);
            EXPECT_GT(logged, errors);
        }
        rig.world.Run(0.5f);
        EXPECT_FALSE(service->Boss()->IsRunning());
        EXPECT_FALSE(windows.BlockerShown());
        // After a loss the clock must stay at 0: an ending cut scene may not start it again.
        EXPECT_EQ(Engine::Time::TimeScale(), fault == Fault::Lost ? 0 : 1);
        if (fault == Fault::CleanUpInWindow)
            EXPECT_FALSE(windows.window) << "the window goes with the cut scene";
        // Long enough for a boss still in the queue to begin, which would put up a new blocker.
        rig.world.Run(6);
        EXPECT_FALSE(windows.BlockerShown()) << "the waiting boss was forgotten";
        // The loss leaves the clock stopped and the static health at zero, and CleanUp shut the
        // service down. Without these steps the next fault would start from that state.
        Engine::Time::SetTimeScale(1);
        Stats::Reset();
        rig.stats.Init(0);
        service->Init();
        boss->DeleteEnemy();
        next->DeleteEnemy();
        rig.world.Frames(1);
    }
    Engine::Log::SetListener({});
}

// The spawn points are added with the longest road first and two equal ones after it, so taking
// simply the first, or the last of the shortest, would both fail.
TEST_F(CutScenes, TheLetterTakesTheRoadWithTheFewestPointsAndTheCameraEndsOnItAtThePcView) {
    Stairs(0, 8);  // 9 points
    Stairs(40, 6); // 7 points
    Stairs(80, 6); // 7 points, but later
    service->StartMessageCutscene();
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    ASSERT_TRUE(service->Message());
    // One fewer than the seven points of the road.
    EXPECT_EQ(service->Path().size(), 6u);
    const glm::vec3 last = service->Path().back();
    // Six segments go right three times by two tiles, so the gate is at column 46, x = 69. The
    // third road would end at x = 129.
    EXPECT_NEAR(last.x, 40 * UnitRig::Cell + 6 * UnitRig::Cell, 1e-3) << "the second spawn point's road";
    EXPECT_FALSE(service->Message()->Owner().ActiveSelf()) << "hidden during the first flight";
    // 2.4 seconds for the first flight and half a second for each of the six points make 5.4
    // seconds.
    EXPECT_NEAR(RunUntilResumed(), 2.4f + 0.5f * 6, 0.05f);
    EXPECT_FALSE(service->Message());
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    rig.world.Run(1.6f); // the camera lags behind
    EXPECT_NEAR(CameraAt().x, last.x, 1e-3);
    EXPECT_NEAR(CameraAt().z, last.z, 1e-3);
    EXPECT_NEAR(CameraAt().y, 20.3f, 1e-3);
    EXPECT_NEAR(MainCameraFieldOfView(), settings->PcFOV(), 1e-4);
    EXPECT_FALSE(service->SpeedUpAttached());
}

// Held down, the pointer halves the whole 5.4 seconds to 2.7. If only the letter's own flight were
// faster, it would take 2.4 + 1.5 = 3.9 and miss the tolerance.
TEST_F(CutScenes, HoldingThePointerDownFliesTheLetterTwiceAsFast) {
    for (bool held : {false, true}) {
        context.points.clear();
        // Clearing the spawn points leaves the first road's tiles in the world, so the second road
        // is built 40 columns away.
        Stairs(held ? 40 : 0, 6);
        service->StartMessageCutscene();
        if (held)
            Press(Engine::InputEvent::Type::MouseDown);
        EXPECT_NEAR(RunUntilResumed(), (2.4f + 0.5f * 6) / (held ? 2 : 1), 0.05f) << held;
        Press(Engine::InputEvent::Type::MouseUp);
        rig.world.Run(3);
    }
}

TEST_F(CutScenes, LeavingTheLevelDuringTheLetterGivesTheClockBack) {
    Stairs(0, 6);
    service->StartMessageCutscene();
    // Past the 2.4 seconds of the first flight, so the letter itself is under way.
    rig.world.Run(3);
    EXPECT_TRUE(service->SpeedUpAttached());
    service->CleanUp();
    // Checked before another frame runs: the clock must come back within CleanUp itself, while the
    // letter may take one more frame to go.
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_FALSE(service->SpeedUpAttached());
    rig.world.Frames(1);
    EXPECT_FALSE(service->Message());
}

// Uses the shipped window template instead of the double above, so the eight seconds are the
// window's own. The time scale of 0 proves that they do not depend on game time.
TEST_F(CutScenes, TheBossWindowPlaysEightSecondsOnRealTimeAndWarnsWithoutASting) {
    struct Data : StaticDataFixture {
        std::shared_ptr<BaseUnitStaticData> troll = std::make_shared<TrollBossStaticData>();
        std::shared_ptr<BaseUnitStaticData> GetUnitData(UnitType type) const override {
            return type == UnitType::TrollBoss ? troll : nullptr;
        }
    } data;
    Engine::Time::SetTimeScale(0);
    auto* made = Engine::Template::Load("windows/Boss")->Instantiate(rig.world, {}, [&](Engine::SceneObject& root) {
        root.GetComponent<BossWindow>()->Inject(data);
    });
    auto* window = made->GetComponent<BossWindow>();
    // The records answer null for anything but TrollBoss, and Init must throw on that. The same
    // window is then initialised properly, so the failed attempt may not spoil it.
    EXPECT_THROW(window->Init(UnitType::Spidey), std::runtime_error);
    const int warnings = Engine::Log::WarningCount();
    window->Init(UnitType::TrollBoss);
    Engine::Ref<BossWindow> kept = window;
    float endedAt = -1, elapsed = 0;
    // Keeps the moment of the event, read before the current frame is added, so it can lie one
    // frame early. It stays at -1 if the event never comes, which fails the check.
    window->OnBossPreviewComplete.Add([&] { endedAt = elapsed; });
    for (; elapsed < 10; elapsed += TestWorld::Frame)
        rig.world.Frames(1); // the window and its event go at the end of its last frame
    EXPECT_NEAR(endedAt, 8, 0.05f);
    EXPECT_EQ(Engine::Log::WarningCount(), warnings + 1) << "No boss preview sound";
    rig.world.Frames(1);
    EXPECT_FALSE(kept);
}
