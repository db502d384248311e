#pragma once
// The parts of the development tree around the pages: the stars counter (stars earned in levels less the stars
// spent), the plate that names the pressed talent and sells it, the confirmation of the free rollback, and the
// column of tabs that switches the page, each tab with a red dot while its page holds an affordable talent.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "infrastructure/data/Enums.h"
#include "ui/meta/NotificationButton.h"

#include <glm/vec4.hpp>

#include <optional>
#include <vector>

namespace Engine {
class Button;
class Image;
class SceneObject;
class Text;
} // namespace Engine

namespace Quillmoor {

class IPersistentProgressService;
class LocalizationService;
class PlayerProgress;

namespace DevelopmentTree {

class TalentTreesContainerView;

class CurrencyContainerView : public Engine::Component {
public:
    static void Describe(Engine::Fields<CurrencyContainerView>& fields) {
        fields("_starsText", &CurrencyContainerView::_starsText);
    }

    void Init(IPersistentProgressService& progressService);
    /// Earned stars less the stars spent on talents.
    int GetStarsLeft() const;
    void UpdateCurrency();

private:
    Engine::Ref<Engine::Text> _starsText;
    PlayerProgress* _progress = nullptr;
};

class PurchasePlateContainerView : public Engine::Component {
public:
    static void Describe(Engine::Fields<PurchasePlateContainerView>& fields) {
        fields("_talentNameText", &PurchasePlateContainerView::_talentNameText);
        fields("_talentDescriptionText", &PurchasePlateContainerView::_talentDescriptionText);
        fields("_talentCostText", &PurchasePlateContainerView::_talentCostText);
        fields("_purchaseButton", &PurchasePlateContainerView::_purchaseButton);
        fields("_purchaseLabel", &PurchasePlateContainerView::_purchaseLabel);
        fields("_purchasedButtonColor", &PurchasePlateContainerView::_purchasedButtonColor);
        fields("_buttonDefaultColor", &PurchasePlateContainerView::_buttonDefaultColor);
    }

    /// Raised with the talent on show and its price when its purchase button is pressed.
    Engine::Event<TalentID, int> OnPurchaseButtonPressed;

    void Init(LocalizationService& localizationService, IPersistentProgressService& progressService);
    /// Names and prices the talent, sets the purchase button by its status, and shows the plate.
    void SetPlateInfo(TalentID talentID, TalentStatus status, int cost);
    void ShowPlate();
    void HidePlate();
    void CleanUp();

    std::optional<TalentID> TalentOnShow() const { return _talentID; }

protected:
    void OnDestroy() override { CleanUp(); }

private:
    int StarsLeft() const;
    void PurchaseClicked();

    Engine::Ref<Engine::Text> _talentNameText, _talentDescriptionText, _talentCostText;
    Engine::Ref<Engine::Button> _purchaseButton;
    Engine::Ref<Engine::Text> _purchaseLabel; // optional: says whether the talent is bought
    glm::vec4 _purchasedButtonColor{0.99f, 0.41f, 0.7f, 1};
    glm::vec4 _buttonDefaultColor{1};

    LocalizationService* _localizationService = nullptr;
    IPersistentProgressService* _progressService = nullptr;
    std::optional<TalentID> _talentID;
    TalentStatus _talentStatus = TalentStatus::NotAvailable;
    int _talentCost = 0;
};

class RollbackContainerView : public Engine::Component {
public:
    static void Describe(Engine::Fields<RollbackContainerView>& fields) {
        fields("_yesButton", &RollbackContainerView::_yesButton);
        fields("_noButton", &RollbackContainerView::_noButton);
        fields("_costText", &RollbackContainerView::_costText);
    }

    /// Raised when the player confirms that every talent is to be returned.
    Engine::Event<> OnTalentsRollback;

    void Init(LocalizationService& localizationService, PlayerProgress& playerProgress);
    void EnableRollbackWindow();
    void DisableRollbackWindow();
    void CleanUp();

protected:
    void OnDestroy() override { CleanUp(); }

private:
    void YesClicked();
    void NoClicked() { DisableRollbackWindow(); }

    Engine::Ref<Engine::Button> _yesButton, _noButton;
    Engine::Ref<Engine::Text> _costText;
    LocalizationService* _localizationService = nullptr;
    PlayerProgress* _playerProgress = nullptr;
};

class TreeButton : public NotificationButton {
public:
    static void Describe(Engine::Fields<TreeButton>& fields) { fields.Base<NotificationButton>(); }

    Engine::Event<TreeID> OnButtonPressed;

    /// Takes its control and its dot, and lights the dot by the flag.
    void Init(TreeID treeID, bool hasNotification);
    TreeID ID() const { return _treeID; }

protected:
    void OnDestroy() override;

private:
    void Clicked() { OnButtonPressed(_treeID); }

    TreeID _treeID = TreeID::SpamChameleon;
    Engine::Ref<Engine::Button> _button;
};

class TreeButtonsContainerView : public Engine::Component {
public:
    static void Describe(Engine::Fields<TreeButtonsContainerView>& fields) {
        fields("_buttonsLayout", &TreeButtonsContainerView::_buttonsLayout);
    }

    Engine::Event<TreeID> OnTreeButtonPressed;

    /// Tab i shows page i; its dot follows that page's talents.
    void Init(TalentTreesContainerView& trees);
    void Unsubscribe();

    const std::vector<Engine::Ref<TreeButton>>& Buttons() const { return _treeButtons; }

protected:
    void OnDestroy() override { Unsubscribe(); }

private:
    void TabPressed(TreeID id) { OnTreeButtonPressed(id); }

    Engine::Ref<Engine::SceneObject> _buttonsLayout;
    std::vector<Engine::Ref<TreeButton>> _treeButtons;
    Engine::Ref<TalentTreesContainerView> _talentTreesContainer;
};

} // namespace DevelopmentTree
} // namespace Quillmoor
