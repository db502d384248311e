#include "ui/windows/UIFactory.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "infrastructure/services/IContainerFactory.h"
#include "infrastructure/services/IStaticDataService.h"
#include "ui/level/NodeActionsView.h"
#include "ui/meta/briefing/LevelBriefing.h"
#include "ui/windows/AchievementNotificationWindow.h"
#include "ui/windows/BossWindow.h"
#include "ui/windows/EnemyAlertWindow.h"
#include "ui/windows/LevelDoneWindow.h"
#include "ui/windows/RandomCallWindow.h"
#include "ui/windows/TutorialView.h"
#include "ui/windows/WindowBase.h"

#include <stdexcept>
#include <string>

namespace Quillmoor {

namespace {

AssetReference ReferenceOf(const Engine::AssetKey<Engine::Template>& key) {
    return AssetReference{key.Key()};
}

template <class T>
Engine::Task<Engine::Ref<T>> ComponentOf(Engine::Task<Engine::Ref<Engine::SceneObject>> made, int id) {
    Engine::Ref<Engine::SceneObject> object = co_await made;
    T* component = object.Get() ? object->GetComponent<T>() : nullptr;
    if (!component) {
        // Not left standing under the root as a stray object.
        if (object.Get())
            object->GetWorld().Destroy(object.Get());
        throw std::runtime_error("the window made for id " + std::to_string(id) + " has no window component");
    }
    co_return Engine::Ref<T>(component);
}

// For the openers that answer nothing: a window without its component is an error in the log, and the object
// stays under the root until the root is cleared.
template <class T>
T& ComponentOrError(const Engine::Ref<Engine::SceneObject>& window, WindowID id) {
    T* component = window.Get() ? window->GetComponent<T>() : nullptr;
    if (!component)
        throw std::runtime_error("the window made for id " + std::to_string(int(id)) + " has no window component");
    return *component;
}

// The won-level window learns its stars and whether this was the first win before its first frame.
Engine::Task<void> InitPassed(Engine::Task<Engine::Ref<Engine::SceneObject>> made, int starsAmount,
                              bool levelCompletedFirstTime) {
    Engine::Ref<Engine::SceneObject> window = co_await made;
    ComponentOrError<LevelPassedWindow>(window, WindowID::LevelPassed).Init(starsAmount, levelCompletedFirstTime);
}

// The alert learns its enemy before its first frame, and slides in from there.
Engine::Task<void> InitAlert(Engine::Task<Engine::Ref<Engine::SceneObject>> made, EnemyType enemyType) {
    Engine::Ref<Engine::SceneObject> window = co_await made;
    ComponentOrError<EnemyAlertWindow>(window, WindowID::EnemyAlert).Init(enemyType);
}

// The briefing learns its level before its first frame.
Engine::Task<void> InitBriefing(Engine::Task<Engine::Ref<Engine::SceneObject>> made, LevelID levelID) {
    Engine::Ref<LevelBriefingWindow> window =
        co_await ComponentOf<LevelBriefingWindow>(std::move(made), int(WindowID::LevelBriefing));
    window->Init(levelID);
}

} // namespace

UIFactory::UIFactory(IStaticDataService& staticDataService, IContainerFactory& containerFactory)
    : _staticDataService(staticDataService), _containerFactory(containerFactory) {}

Engine::Task<void> UIFactory::InitUIRoot() {
    if (auto* root = _uiRoot.Get())
        root->GetWorld().Destroy(root);
    _uiRoot = {};
    const auto& data = _staticDataService.Data();
    if (!data)
        throw std::runtime_error("the interface root is asked for before the configuration is loaded");
    Engine::Ref<Engine::SceneObject> root = co_await _containerFactory.Instantiate(ReferenceOf(data->EmptyWindow()));
    if (!root.Get())
        throw std::runtime_error("the interface root could not be made");
    // Windows outlive every scene: the root keeps them when a scene is unloaded.
    root->SetPersistent(true);
    _uiRoot = root;
}

Engine::Task<Engine::Ref<Engine::SceneObject>> UIFactory::Create(WindowID id, Place place) {
    WindowStaticData record = _staticDataService.GetWindowData(id);
    Engine::SceneObject* root = _uiRoot.Get();
    if (!root)
        throw std::runtime_error("window " + std::to_string(int(id)) + " asked for without a root");
    Engine::Ref<Engine::SceneObject> made =
        co_await _containerFactory.Instantiate(ReferenceOf(record.PrefabReference), root);
    if (made.Get() && place == Place::First)
        made->SetAsFirstSibling();
    co_return made;
}

void UIFactory::ClearUIRoot() {
    Engine::SceneObject* root = _uiRoot.Get();
    if (!root)
        return;
    // Destruction waits for the end of the frame, so the list stays as it is while it is walked.
    for (size_t i = 0; i < root->ChildCount(); ++i)
        root->GetWorld().Destroy(root->Child(i));
}

Engine::Task<Engine::Ref<Engine::SceneObject>> UIFactory::CreateNodeActionsView() {
    _nodeActions = co_await ComponentOf<NodeActionsView>(Create(WindowID::NodeActions), int(WindowID::NodeActions));
    _nodeActions->Init();
    co_return Engine::Ref<Engine::SceneObject>(&_nodeActions->Owner());
}

void UIFactory::OpenTowerMenu() {
    Create(WindowID::TowerMenu).Forget();
}

void UIFactory::OpenLevelBriefing(LevelID levelID) {
    InitBriefing(Create(WindowID::LevelBriefing), levelID).Forget();
}

void UIFactory::OpenLevelPassed(int starsAmount, bool levelCompletedFirstTime) {
    InitPassed(Create(WindowID::LevelPassed), starsAmount, levelCompletedFirstTime).Forget();
}

void UIFactory::OpenLevelLost() {
    Create(WindowID::LevelLost).Forget();
}

void UIFactory::OpenEnemyAlert(EnemyType enemyType) {
    InitAlert(Create(WindowID::EnemyAlert, Place::First), enemyType).Forget();
}

void UIFactory::OpenLoginWindow() {
    Create(WindowID::Login).Forget();
}

void UIFactory::OpenDevelopmentTreeWindow() {
    Create(WindowID::DevelopmentTree).Forget();
}

void UIFactory::OpenBestiaryWindow() {
    Create(WindowID::Bestiary).Forget();
}

Engine::Task<Engine::Ref<WindowBase>> UIFactory::OpenAndReturnMetaWindow(WindowID windowID) {
    return ComponentOf<WindowBase>(Create(windowID), int(windowID));
}

Engine::Task<Engine::Ref<Engine::SceneObject>> UIFactory::SpawnAchievementNotification(AchievementID id) {
    Engine::Ref<AchievementNotificationWindow> toast = co_await ComponentOf<AchievementNotificationWindow>(
        Create(WindowID::AchievementNotification), int(WindowID::AchievementNotification));
    // Last among the windows, so drawn above every window there is when it appears.
    toast->Owner().SetAsLastSibling();
    toast->Init(id);
    co_return Engine::Ref<Engine::SceneObject>(&toast->Owner());
}

Engine::Task<Engine::Ref<RandomCallWindow>> UIFactory::OpenRandomCallWindow() {
    return ComponentOf<RandomCallWindow>(Create(WindowID::RandomCall), int(WindowID::RandomCall));
}

Engine::Task<Engine::Ref<TutorialView>> UIFactory::OpenTutorialWindow(TutorialWindowID id) {
    return ComponentOf<TutorialView>(CreateTutorial(id), int(id));
}

Engine::Task<Engine::Ref<Engine::SceneObject>> UIFactory::CreateTutorial(TutorialWindowID id) {
    TutorialWindowStaticData record = _staticDataService.GetTutorialData(id);
    Engine::SceneObject* root = _uiRoot.Get();
    if (!root)
        throw std::runtime_error("a tutorial window asked for without a root");
    co_return co_await _containerFactory.Instantiate(ReferenceOf(record.PrefabReference), root);
}

void UIFactory::OpenWindow(WindowID windowID) {
    Create(windowID).Forget();
}

Engine::Task<Engine::Ref<BossWindow>> UIFactory::OpenBossWindow(UnitType unitType) {
    Engine::Ref<BossWindow> window = co_await ComponentOf<BossWindow>(Create(WindowID::Boss), int(WindowID::Boss));
    try {
        window->Init(unitType);
    } catch (...) {
        // A window that cannot introduce its boss is not left standing under the root.
        if (auto* made = window.Get())
            made->Owner().GetWorld().Destroy(&made->Owner());
        throw;
    }
    co_return window;
}

Engine::Task<Engine::Ref<Engine::SceneObject>> UIFactory::OpenAndReturnWindow(WindowID windowID) {
    return Create(windowID);
}

} // namespace Quillmoor
