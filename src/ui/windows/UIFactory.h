#pragma once
// Makes every window of the game under the one interface root, which lives for the whole run and is emptied,
// never made again, when scenes change. A window's template comes from the record of its id; an id without a
// record makes a plain empty object. There is no single-instance guard: opening an id twice makes two windows.

#include "infrastructure/services/IUIFactory.h"
#include "ui/level/NodeActionsView.h"

namespace Quillmoor {

class IStaticDataService;
class IContainerFactory;
struct WindowStaticData;

class UIFactory : public IUIFactory {
public:
    UIFactory(IStaticDataService& staticDataService, IContainerFactory& containerFactory);

    Engine::Task<void> InitUIRoot() override;
    Engine::Task<Engine::Ref<Engine::SceneObject>> CreateNodeActionsView() override;
    void OpenTowerMenu() override;
    void OpenLevelBriefing(LevelID levelID) override;
    void OpenLevelPassed(int starsAmount, bool levelCompletedFirstTime) override;
    void ClearUIRoot() override;
    void OpenLevelLost() override;
    void OpenEnemyAlert(EnemyType enemyType) override;
    void OpenLoginWindow() override;
    void OpenDevelopmentTreeWindow() override;
    void OpenBestiaryWindow() override;
    Engine::Task<Engine::Ref<WindowBase>> OpenAndReturnMetaWindow(WindowID windowID) override;
    Engine::Task<Engine::Ref<Engine::SceneObject>> SpawnAchievementNotification(AchievementID id) override;
    Engine::Task<Engine::Ref<RandomCallWindow>> OpenRandomCallWindow() override;
    Engine::Task<Engine::Ref<TutorialView>> OpenTutorialWindow(TutorialWindowID id) override;
    void OpenWindow(WindowID windowID) override;
    Engine::Task<Engine::Ref<BossWindow>> OpenBossWindow(UnitType unitType) override;
    Engine::Task<Engine::Ref<Engine::SceneObject>> OpenAndReturnWindow(WindowID windowID) override;

    /// The root of every window, or none before InitUIRoot.
    Engine::SceneObject* UIRoot() const { return _uiRoot.Get(); }
    /// The node menu that CreateNodeActionsView made, or none.
    NodeActionsView* NodeActions() const { return _nodeActions.Get(); }

private:
    enum class Place { Last, First };
    Engine::Task<Engine::Ref<Engine::SceneObject>> Create(WindowID id, Place place = Place::Last);
    Engine::Task<Engine::Ref<Engine::SceneObject>> CreateTutorial(TutorialWindowID id);

    IStaticDataService& _staticDataService;
    IContainerFactory& _containerFactory;
    Engine::Ref<Engine::SceneObject> _uiRoot;
    Engine::Ref<NodeActionsView> _nodeActions;
};

} // namespace Quillmoor
