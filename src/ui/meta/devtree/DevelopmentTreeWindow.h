#pragma once
// The development tree, one of the map's meta windows: the player spends the stars earned in levels on talents,
// which then shape the towers, moderators and abilities of every later level. It holds the four pages with their
// tabs, the stars counter, the plate that sells the pressed talent, and the free rollback of every talent.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Fields.h"
#include "infrastructure/data/Enums.h"
#include "infrastructure/services/INotificationWindow.h"
#include "ui/windows/WindowBase.h"

namespace Engine {
class Button;
}

namespace Quillmoor {

class IStaticDataService;
class ITalentService;
class INotificationService;

namespace DevelopmentTree {

class TreeButtonsContainerView;
class TalentTreesContainerView;
class PurchasePlateContainerView;
class CurrencyContainerView;
class RollbackContainerView;

class DevelopmentTreeWindow : public WindowBase, public INotificationWindow {
public:
    static void Describe(Engine::Fields<DevelopmentTreeWindow>& fields) {
        fields.Base<WindowBase>();
        fields("_treeButtonsContainer", &DevelopmentTreeWindow::_treeButtonsContainer);
        fields("_talentTreesContainer", &DevelopmentTreeWindow::_talentTreesContainer);
        fields("_purchasePlateContainer", &DevelopmentTreeWindow::_purchasePlateContainer);
        fields("_currencyContainer", &DevelopmentTreeWindow::_currencyContainer);
        fields("_rollbackContainer", &DevelopmentTreeWindow::_rollbackContainer);
        fields("_rollbackButton", &DevelopmentTreeWindow::_rollbackButton);
        fields.Inject(&DevelopmentTreeWindow::ConstructTree);
    }

    void ConstructTree(IPersistentProgressService& progressService, ISaveLoadService& saveLoadService,
                       IStaticDataService& staticDataService, ITalentService& talentService,
                       INotificationService& notificationService);

    Engine::Event<>& OnNotificationUpdate() override { return _onNotificationUpdate; }
    void InitWindow() override;
    void Enable() override;
    bool HasNotification() override;
    void DisableWindow() override;

    void OpenTalentTree(TreeID id);
    void UpdatePurchaseWindow(TalentID talent, TalentStatus status, int cost);
    void PurchaseNewTalent(TalentID talent, int cost);
    void ResetAllTalents();

protected:
    void SubscribeUpdates() override;
    void Cleanup() override;

private:
    void CheckRollbackButtonAvailable();
    void ResetTreesAndButtons();
    void RollbackClicked();

    Engine::Event<> _onNotificationUpdate;
    Engine::Ref<TreeButtonsContainerView> _treeButtonsContainer;
    Engine::Ref<TalentTreesContainerView> _talentTreesContainer;
    Engine::Ref<PurchasePlateContainerView> _purchasePlateContainer;
    Engine::Ref<CurrencyContainerView> _currencyContainer;
    Engine::Ref<RollbackContainerView> _rollbackContainer;
    Engine::Ref<Engine::Button> _rollbackButton;

    IPersistentProgressService* _progressService = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
    IStaticDataService* _staticDataService = nullptr;
    ITalentService* _talentService = nullptr;
    Engine::Ref<WindowFadeComponent> _fadeComponent;
};

} // namespace DevelopmentTree
} // namespace Quillmoor
