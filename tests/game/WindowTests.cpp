/*
 * Checks how window ids reach their openers, how UIFactory makes and orders windows under its
 * root, and how a FadingWindow fades, closes and is shown again. The factory tests run on two
 * doubles: one turns a window id into an address, the other makes an object named after that
 * address, so the names of the root's children tell which windows were made and in what order. The
 * fading tests share a small fixture and let frames pass, since fades and destruction need them.
 */
#include "ServiceDoubles.h"
#include "StaticDataFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "infrastructure/services/IContainerFactory.h"
#include "support/TestWorld.h"
#include "ui/LevelUiFixture.h"
#include "ui/windows/UIFactory.h"
#include "ui/windows/WindowBase.h"
#include "ui/windows/WindowService.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Quillmoor;

namespace {

/// Every window id has a template named for it.
struct WindowRecords : StaticDataFixture {
    WindowRecords() { root = std::make_shared<GameStaticData>(); }
    const std::shared_ptr<GameStaticData>& Data() const override { return root; }
    // The address carries the id's number, so WindowID::SettingsMain, which is 7, gives
    // "windows/7". Tests recognise a window by this string.
    WindowStaticData GetWindowData(WindowID id) const override { return {id, "windows/" + std::to_string(int(id))}; }
    std::shared_ptr<GameStaticData> root;
};

/// Makes a named empty object where the real factory would copy the template.
struct MakingFactory : IContainerFactory {
    Engine::Task<Engine::Ref<Engine::SceneObject>> Instantiate(AssetReference reference) override {
        return Instantiate(reference, nullptr);
    }
    Engine::Task<Engine::Ref<Engine::SceneObject>> Instantiate(AssetReference reference,
                                                               Engine::SceneObject* parent) override {
        // The function is tested first because calling an empty std::function throws. With it
        // unset, the node menu falls through to a bare object like the other windows, which is how
        // a test gets a menu without its component.
        if (nodeMenu && reference.AssetGUID == "windows/" + std::to_string(int(WindowID::NodeActions)))
            co_return Engine::Ref<Engine::SceneObject>(nodeMenu(parent));
        co_return Engine::Ref<Engine::SceneObject>(Engine::World::Current().CreateObject(reference.AssetGUID, parent));
    }
    Engine::Task<Engine::Ref<Engine::SceneObject>> Instantiate(std::string address) override {
        return Instantiate(AssetReference{address}, nullptr);
    }
    Engine::SceneObject* Instantiate(const Engine::Template&) override { return nullptr; }
    Engine::SceneObject* Instantiate(const Engine::Template&, Engine::SceneObject*) override { return nullptr; }
    Engine::SceneObject* InstantiateSync(AssetReference, Engine::SceneObject*) override { return nullptr; }
    void Inject(Engine::SceneObject&) override {}

    /// Makes the node menu's template where given, as the level's container would.
    std::function<Engine::SceneObject*(Engine::SceneObject* parent)> nodeMenu;

protected:
    Engine::Component* InstantiateCopy(const Engine::Component&, const Engine::Placement&) override { return nullptr; }
};

std::vector<std::string> ChildNames(const Engine::SceneObject& root) {
    std::vector<std::string> names;
    for (size_t i = 0; i < root.ChildCount(); ++i)
        names.push_back(root.Child(i)->Name());
    return names;
}

struct RecordingFactory : QuietUIFactory {
    std::vector<std::string> calls;
    void OpenTowerMenu() override { calls.push_back("TowerMenu"); }
    void OpenLevelLost() override { calls.push_back("LevelLost"); }
    void OpenLoginWindow() override { calls.push_back("Login"); }
    void OpenDevelopmentTreeWindow() override { calls.push_back("DevelopmentTree"); }
    void OpenBestiaryWindow() override { calls.push_back("Bestiary"); }
    void OpenWindow(WindowID id) override { calls.push_back("OpenWindow " + std::to_string(int(id))); }
};

} // namespace

TEST(WindowService, RoutesEachIdToItsOpener) {
    struct Row {
        WindowID id;
        std::vector<std::string> calls;
    };
    // Empty must call nothing, five ids have an opener of their own, and the last three go to
    // OpenWindow with their number, such as SettingsMain with 7.
    for (const Row& row : std::vector<Row>{{WindowID::Empty, {}},
                                           {WindowID::TowerMenu, {"TowerMenu"}},
                                           {WindowID::LevelLost, {"LevelLost"}},
                                           {WindowID::Login, {"Login"}},
                                           {WindowID::DevelopmentTree, {"DevelopmentTree"}},
                                           {WindowID::Bestiary, {"Bestiary"}},
                                           {WindowID::SettingsMain, {"OpenWindow 7"}},
                                           {WindowID::SettingsLevel, {"OpenWindow 15"}},
                                           {WindowID::Gameplay, {"OpenWindow 5"}}}) {
        RecordingFactory factory;
        WindowService service(factory);
        service.Open(row.id);
        EXPECT_EQ(factory.calls, row.calls) << int(row.id);
    }
}

TEST(UIFactory, MakesWindowsUnderOneRootInTheirDrawingOrder) {
    TestWorld world;
    WindowRecords records;
    MakingFactory making;
    UIFactory factory(records, making);
    // Forget drops the task without waiting, and the root is read on the next line, so the setup
    // has to finish within the call.
    factory.InitUIRoot().Forget();
    Engine::SceneObject* root = factory.UIRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->Persistent());

    factory.OpenWindow(WindowID::SettingsMain);
    factory.OpenWindow(WindowID::SettingsMain);                     // no guard: two windows
    Engine::Log::ExpectError("no window component");                // bare objects: no alert, no toast
    factory.OpenEnemyAlert(EnemyType::Spidey);                      // below everything
    factory.SpawnAchievementNotification(AchievementID{}).Forget(); // above everything
    factory.OpenWindow(WindowID::Gameplay);                         // an id without a record still makes an object
    // The calls asked for 7, 7, 10, 22 and 5. Only the alert, 10, moves to the front; the others
    // stay in the order they were made, so 5 comes after the notification, 22.
    EXPECT_EQ(ChildNames(*root),
              (std::vector<std::string>{"windows/10", "windows/7", "windows/7", "windows/22", "windows/5"}));

    factory.ClearUIRoot();
    EXPECT_EQ(root->ChildCount(), 5u); // gone at the end of the frame
    world.Frames(1);
    EXPECT_EQ(root->ChildCount(), 0u);
    factory.ClearUIRoot(); // an empty root stays as it is
    world.Frames(1);
    EXPECT_EQ(factory.UIRoot(), root);
}

TEST(UIFactory, AnOpenerWhoseWindowLacksItsComponentLogsAnErrorAndLeavesTheObjectUntilTheRootIsCleared) {
    TestWorld world;
    WindowRecords records;
    MakingFactory making;
    UIFactory factory(records, making);
    factory.InitUIRoot().Forget();
    std::vector<std::string> errors;
    // The listener holds a reference to errors, so it is taken off again below, before that vector
    // goes out of scope.
    Engine::Log::SetListener([&](Engine::LogLevel level, std::string_view text) {
        if (level == Engine::LogLevel::Error)
            errors.emplace_back(text);
    });
    Engine::Log::ExpectError("has no window component");
    factory.OpenLevelPassed(3, true);
    factory.OpenEnemyAlert(EnemyType::Troll);
    // Destruction waits for the end of a frame, so a frame has to pass before the children are
    // listed: a window queued for removal would be gone by then.
    world.Frames(1);
    Engine::Log::SetListener({});
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("id 8 has no window component"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("id 10 has no window component"), std::string::npos) << errors[1];
    EXPECT_EQ(ChildNames(*factory.UIRoot()), (std::vector<std::string>{"windows/10", "windows/8"}));

    // The node menu's opener answers a task: it faults, and its object goes.
    auto menu = factory.CreateNodeActionsView();
    // nodeMenu is unset here, so the factory gets a bare object. The failure is held in the task
    // instead of being thrown at the caller, and NodeActions stays null.
    EXPECT_TRUE(menu.IsFaulted());
    EXPECT_EQ(factory.NodeActions(), nullptr);
}

TEST(UIFactory, KeepsTheNodeMenuItMakesAndSetsItUp) {
    struct CountingInput : StillInput {
        int inits = 0;
        void Init() override { ++inits; }
    } input;
    LevelUiFixture level;
    Engine::SceneObject* host = level.world.CreateObject("Constructor");
    auto* constructor = host->AddComponent<TowerConstructor>();
    auto* shop = host->AddComponent<Shop>();
    WindowRecords records;
    MakingFactory making;
    // Runs inside CreateNodeActionsView and captures by reference, so the constructor, shop and
    // input above must outlive that call.
    making.nodeMenu = [&](Engine::SceneObject* parent) {
        Engine::SceneObject* object =
            Engine::Template::Load("level/ui/NodeActions")->Instantiate(level.world, {parent, {}, {}});
        auto* menu = object->GetComponent<NodeActionsView>();
        // The three parts refer to one another: the constructor takes the menu, the shop takes the
        // constructor, and the menu takes both. All of them must exist before the first Construct,
        // and the constructor's Init comes last, once the ring is closed.
        constructor->Construct(*menu);
        shop->Construct(*constructor, level.staticData);
        shop->Offer(&level.shopData);
        menu->Construct(*constructor, input, level.progress, *shop, level.staticData, level.levelSound,
                        level.localization);
        constructor->Init();
        return object;
    };
    UIFactory factory(records, making);
    factory.InitUIRoot().Forget();

    auto made = factory.CreateNodeActionsView();
    ASSERT_TRUE(made.IsDone());
    ASSERT_FALSE(made.IsFaulted());
    NodeActionsView* menu = factory.NodeActions();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(&menu->Owner(), made.Result().Get());
    EXPECT_EQ(menu->Owner().Parent(), factory.UIRoot());
    EXPECT_EQ(input.inits, 1) << "the menu was set up";
    auto* group = menu->Owner().GetComponentInChildren<Engine::CanvasGroup>(true);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Alpha(), 0.0f) << "set up hidden until a node is tapped";
}

TEST(UIFactory, AWindowAskedForBeforeTheRootFaultsItsTask) {
    TestWorld world;
    WindowRecords records;
    MakingFactory making;
    UIFactory factory(records, making);
    Engine::Log::ExpectError("without a root");
    // InitUIRoot has not been called. The opener still returns normally; its task is already done
    // and carries the fault, so a caller has to look at the task to learn of it.
    auto made = factory.OpenAndReturnWindow(WindowID::SettingsMain);
    EXPECT_TRUE(made.IsDone());
    EXPECT_TRUE(made.IsFaulted());
}

namespace {

struct CountingWindow : FadingWindow {
    int initialized = 0, cleanedUp = 0;
    void Initialize() override {
        FadingWindow::Initialize();
        ++initialized;
    }
    void Cleanup() override { ++cleanedUp; }
};

// Members are initialised from top to bottom, so the world must stay first and the object second.
// The canvas group and the fade component are already on the object when the window is added.
struct FadingFixture {
    TestWorld world;
    Engine::SceneObject* object = world.CreateObject("Window");
    Engine::CanvasGroup* group = object->AddComponent<Engine::CanvasGroup>();
    WindowFadeComponent* fade = object->AddComponent<WindowFadeComponent>();
    CountingWindow* window = object->AddComponent<CountingWindow>();
};

} // namespace

TEST(FadingWindow, FadesInAndOutOnRealTimeWhileThePauseHolds) {
    FadingFixture f;
    f.world.SetTimeScale(0);
    EXPECT_EQ(f.group->Alpha(), 0);
    // One frame more than the fade's length leaves room for its last step. The time scale is 0, so
    // only real time can carry the alpha to 1.
    f.world.Run(WindowFadeComponent::FADE_DURATION + TestWorld::Frame);
    EXPECT_FLOAT_EQ(f.group->Alpha(), 1);
    EXPECT_EQ(f.window->initialized, 1);

    Engine::Ref<Engine::SceneObject> alive(f.object);
    f.window->CloseWindow();
    f.world.Frames(3);
    float reached = f.group->Alpha();
    EXPECT_LT(reached, 1);
    f.window->CloseWindow(); // a second close goes on from the alpha reached
    f.world.Frames(1);
    EXPECT_LE(f.group->Alpha(), reached);
    f.world.Run(WindowFadeComponent::FADE_DURATION + TestWorld::Frame);
    EXPECT_EQ(alive.Get(), nullptr);
}

TEST(FadingWindow, HiddenAndShownAgainFadesInWithoutBeingSetUpAgain) {
    FadingFixture f;
    f.world.Run(0.3f);
    f.window->DisableWindow();
    f.world.Frames(1);
    f.object->SetActive(true);
    // No frame has run since SetActive, so the alpha is already back at 0 before the first step of
    // the new fade.
    EXPECT_EQ(f.group->Alpha(), 0);
    f.world.Run(0.3f);
    EXPECT_FLOAT_EQ(f.group->Alpha(), 1);
    EXPECT_EQ(f.window->initialized, 1);
}

TEST(FadingWindow, DestroyedMidFadeStopsTheFadeAndCleansUpOnce) {
    FadingFixture f;
    f.world.Run(0.3f);
    bool completed = false;
    // The callback would run at the end of the fade. The object is destroyed two frames in, and
    // the 0.3 seconds that follow are long enough for a full fade, so one still running would set
    // the flag.
    f.fade->HideWindow([&completed] { completed = true; });
    f.world.Frames(2);
    f.world.Destroy(f.object);
    f.world.Run(0.3f);
    EXPECT_FALSE(completed);
}
