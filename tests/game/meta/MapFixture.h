#pragma once
// The map scene as the map state finds it: the real scene and its templates copied through the container, a real
// progress, save service, texts, update hub and scene context, and doubles that record which windows were asked
// for and stand in for the meta windows.

#include "../ProfileFixture.h"
#include "../StaticDataFixture.h"
#include "engine/inject/SceneContext.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "infrastructure/data/LevelStaticData.h"
#include "infrastructure/installers/ProjectContextInstaller.h"
#include "infrastructure/scene/SceneContextService.h"
#include "infrastructure/services/ICoroutineRunner.h"
#include "infrastructure/services/IGameStateMachine.h"
#include "infrastructure/services/INotificationWindow.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "infrastructure/services/IWindowService.h"
#include "infrastructure/services/UpdateBehaviour.h"
#include "ui/meta/MetaComponents.h"
#include "ui/meta/map/LevelSelectMenu.h"
#include "ui/windows/WindowBase.h"

#include <map>
#include <optional>
#include <set>
#include <stdexcept>

namespace Quillmoor {

/// Opens nothing; remembers what was asked.
struct MapWindows : IWindowService {
    std::vector<WindowID> opened;
    std::vector<LevelID> briefings;
    static Engine::Task<Engine::Ref<Engine::SceneObject>> None() { co_return Engine::Ref<Engine::SceneObject>{}; }
    void Open(WindowID id) override { opened.push_back(id); }
    Engine::Task<Engine::Ref<Engine::SceneObject>> OpenAndReturn(WindowID id) override {
        opened.push_back(id);
        return None();
    }
    void OpenWonWindow(int, bool) override {}
    void OpenBriefingWindow(LevelID id) override { briefings.push_back(id); }
    void OpenEnemyAlert(EnemyType) override {}
    Engine::Task<Engine::Ref<Engine::SceneObject>> SpawnAchievementNotification(AchievementID) override {
        return None();
    }
    void ClearUIRoot() override {}
    Engine::Task<Engine::Ref<RandomCallWindow>> OpenRandomCallWindow() override {
        co_return Engine::Ref<RandomCallWindow>{};
    }
    Engine::Task<Engine::Ref<BossWindow>> OpenBossWindow(UnitType) override { co_return Engine::Ref<BossWindow>{}; }
};

/// Makes an empty object for each window asked for, and counts them.
struct MapUIFactory : QuietUIFactory {
    std::vector<WindowID> made;
    Made OpenAndReturnWindow(WindowID id) override {
        made.push_back(id);
        return Make();
    }
    static Made Make() { co_return Engine::Ref<Engine::SceneObject>(Engine::World::Current().CreateObject("Window")); }
};

struct MapStaticData : StaticDataFixture {
    std::optional<LevelID> lastFinished;
    std::set<std::string> missingLevels; // levels this build has no record for
    std::shared_ptr<LevelStaticData> GetLevelData(const std::string& name) const override {
        static const auto record = std::make_shared<LevelStaticData>();
        return missingLevels.contains(name) ? nullptr : record;
    }
    std::optional<LevelID> LastFinishedSceneID() const override { return lastFinished; }
    void SetLastFinishedLevel(std::optional<LevelID> id) override { lastFinished = id; }
};

struct NoStates : IGameStateMachine {
    IExitableState& ChangeStateErased(const std::type_info&) override { throw std::out_of_range("no states here"); }
};

/// A meta window that says whether it holds something new, as the test sets it.
struct FakeMetaWindow : WindowBase, INotificationWindow {
    static void Describe(Engine::Fields<FakeMetaWindow>&) {}
    Engine::Event<>& OnNotificationUpdate() override { return updated; }
    void InitWindow() override {}
    void Enable() override { ++enabled; }
    bool HasNotification() override { return news; }
    Engine::Event<> updated;
    bool news = false;
    int enabled = 0;
};

/// Hands out the meta windows that the test registered.
struct MapNotifications : QuietNotifications {
    std::map<WindowID, Engine::Ref<WindowBase>> windows;
    bool TryGetNotificationWindow(WindowID id, Engine::Ref<WindowBase>& window) const override {
        auto it = windows.find(id);
        window = it == windows.end() ? Engine::Ref<WindowBase>{} : it->second;
        return it != windows.end();
    }
};

/// The project's routines, which outlive the map (the rate prompt's review runs on them).
struct MapRoutines : Engine::Component, ICoroutineRunner {
    Engine::RoutineRunner::Id StartCoroutine(Engine::Routine routine) override {
        return Engine::Component::StartCoroutine(std::move(routine));
    }
};

struct MapFixture : ProfileFixture {
    MapWindows windows;
    MapUIFactory uiFactory;
    MapStaticData staticData;
    MapNotifications notifications;
    NoStates states;
    SceneContextService sceneContext;
    UpdateBehaviour* updateHub = nullptr;
    LevelSelectMenu* menu = nullptr;

    MapFixture() {
        RegisterFlowComponents();
        RegisterMetaComponents();
        Engine::Input::Reset(); // no finger or button left down by an earlier test holds the snapping
        // The hub outlives the scene, as on the project object.
        Engine::SceneObject* hub = world.CreateObject("Update hub");
        hub->SetPersistent(true);
        updateHub = hub->AddComponent<UpdateBehaviour>();
        container.Bind<IWindowService>().FromInstance(windows);
        container.Bind<IUpdateBehaviourService>().FromInstance(*updateHub);
        container.Bind<ISceneContextService>().FromInstance(sceneContext);
        container.Bind<ICoroutineRunner>().FromInstance(*hub->AddComponent<MapRoutines>());
    }

    /// The map's objects let go of the doubles before the doubles go.
    ~MapFixture() {
        world.UnloadScene();
        world.Frames(1);
    }

    /// Wins levels 1..n with the given stars.
    void Won(std::initializer_list<int> stars) {
        int level = 1;
        for (int s : stars)
            progress.Progress().LevelsProgress.UpdateLevelProgress(LevelID(level++), s);
    }

    /// A meta window registered under the id, as the notification service would have it.
    FakeMetaWindow& Register(WindowID id) {
        // Made before the scene loads, like the windows under the interface root, which a scene change keeps.
        Engine::SceneObject* object = world.CreateObject("Meta window");
        object->SetPersistent(true);
        auto* window = object->AddComponent<FakeMetaWindow>();
        notifications.windows[id] = Engine::Ref<WindowBase>(window);
        return *window;
    }

    /// Loads the map scene and sets it up as the map state does, then lets the day settle.
    LevelSelectMenu& Load() {
        Engine::SceneLoader::LoadScene(world, "LevelSelectMenu", Engine::SceneContext::Hook(container));
        world.Frames(1);
        menu = sceneContext.GetObjectFromScene<LevelSelectMenu>();
        if (!menu)
            throw std::runtime_error("the map scene registers no map root");
        menu->Init(notifications, staticData, states, uiFactory);
        world.Run(1);
        return *menu;
    }

    Engine::SceneObject& Object(const std::string& path) {
        Engine::SceneObject* object = world.Find(path.c_str());
        if (!object)
            throw std::runtime_error("no object " + path);
        return *object;
    }
    template <class C>
    C& Get(const std::string& path) {
        C* component = Object(path).GetComponent<C>();
        if (!component)
            throw std::runtime_error("no such component on " + path);
        return *component;
    }
};

} // namespace Quillmoor
