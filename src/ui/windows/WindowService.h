#pragma once
// The thin front through which the game opens windows by id: it routes each id to its opener of the UI factory.

#include "infrastructure/services/IWindowService.h"

namespace Quillmoor {

class IUIFactory;

class WindowService : public IWindowService {
public:
    explicit WindowService(IUIFactory& uiFactory) : _uiFactory(uiFactory) {}

    void Open(WindowID windowID) override;
    Engine::Task<Engine::Ref<Engine::SceneObject>> OpenAndReturn(WindowID windowID) override;
    void OpenWonWindow(int starsAmount, bool levelCompletedFirstTime) override;
    void OpenBriefingWindow(LevelID levelID) override;
    void OpenEnemyAlert(EnemyType type) override;
    Engine::Task<Engine::Ref<Engine::SceneObject>> SpawnAchievementNotification(AchievementID achievementID) override;
    void ClearUIRoot() override;
    Engine::Task<Engine::Ref<RandomCallWindow>> OpenRandomCallWindow() override;
    Engine::Task<Engine::Ref<BossWindow>> OpenBossWindow(UnitType unitType) override;

private:
    IUIFactory& _uiFactory;
};

} // namespace Quillmoor
