#pragma once
// The map's tower menu: the eight tower kinds, the grades of the picked one, and for the picked grade its stats
// with the upgrades bought with dopamine, and its description. It is made hidden with the map and shown by the
// map's tower-menu button; every opening starts on spam control's first grade. Its red dot is lit while
// something can be upgraded.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Fields.h"
#include "infrastructure/data/Enums.h"
#include "infrastructure/data/UpgradableStat.h"
#include "infrastructure/services/INotificationWindow.h"
#include "ui/windows/WindowBase.h"

#include <vector>

namespace Engine {
class Text;
}

namespace Quillmoor {

class GradeButtonContainerView;
class GradeDescriptionContainerView;
class GradeStatsContainerView;
class INotificationService;
class IStaticDataService;
class PlayerProgress;
class TowerButtonsContainer;

class TowerMenuWindow : public WindowBase, public INotificationWindow {
public:
    static void Describe(Engine::Fields<TowerMenuWindow>& fields) {
        fields.Base<WindowBase>();
        fields("_towerButtonsContainerView", &TowerMenuWindow::_towerButtonsContainerView);
        fields("_gradeButtonContainerView", &TowerMenuWindow::_gradeButtonContainerView);
        fields("_gradeStatsContainerView", &TowerMenuWindow::_gradeStatsContainerView);
        fields("_descriptionContainerView", &TowerMenuWindow::_descriptionContainerView);
        fields("_dopamineAmount", &TowerMenuWindow::_dopamineAmount);
        fields.Inject(&TowerMenuWindow::ConstructMenu);
    }

    void ConstructMenu(IPersistentProgressService& progressService, IStaticDataService& staticDataService,
                       ISaveLoadService& saveLoadService, INotificationService& notificationService);

    Engine::Event<>& OnNotificationUpdate() override { return _onNotificationUpdate; }
    void InitWindow() override;
    void Enable() override;
    bool HasNotification() override;
    void DisableWindow() override;

    void LoadGradeButtons(TowerID towerID);
    void LoadTowerInfo(TowerID towerID);
    void LoadGradeStats(TowerID towerID, int gradeIndex);
    void LoadGradeInfo(TowerID towerID, int gradeIndex);
    /// The purchase of one upgrade step, wired only while the step was the next one and affordable.
    void GradeLevelUp(std::vector<UpgradableStat> statsBoost, TowerID towerID, int gradeIndex, int upgradeCost);
    void UpdateDopamineAmount();

protected:
    void SubscribeUpdates() override;
    void LoadStartupData() override;
    void Cleanup() override;

private:
    void Unsubscribe();

    Engine::Event<> _onNotificationUpdate;
    Engine::Ref<TowerButtonsContainer> _towerButtonsContainerView;
    Engine::Ref<GradeButtonContainerView> _gradeButtonContainerView;
    Engine::Ref<GradeStatsContainerView> _gradeStatsContainerView;
    Engine::Ref<GradeDescriptionContainerView> _descriptionContainerView;
    Engine::Ref<Engine::Text> _dopamineAmount;
    IStaticDataService* _staticDataService = nullptr;
    PlayerProgress* _playerProgress = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
    INotificationService* _notificationService = nullptr;
    Engine::Ref<WindowFadeComponent> _fadeComponent;
};

} // namespace Quillmoor
