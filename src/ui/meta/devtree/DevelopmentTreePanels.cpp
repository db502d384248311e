/*
 * Runs the panels around the talent pages: the stars counter, the plate that offers one talent,
 * the rollback confirmation and the tabs. Init stores the pointers the other calls follow, so it
 * has to run first; it can be repeated, because the views with buttons drop their earlier handlers
 * before adding them again. Presses leave as events: the plate and the confirmation only report,
 * and the window changes the progress and saves it. The stars left are worked out from the
 * progress at each request, so no balance is cached here.
 */
#include "ui/meta/devtree/DevelopmentTreePanels.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "ui/meta/devtree/TalentTrees.h"

#include <fmt/format.h>

namespace Quillmoor::DevelopmentTree {

// Keeps the address of the progress, not a copy, so that object has to outlive this view, or Init
// must be called again with its successor.
void CurrencyContainerView::Init(IPersistentProgressService& progressService) {
    _progress = &progressService.Progress();
    UpdateCurrency();
}

// With 12 stars earned and 9 spent this gives 3. The result is not clamped.
int CurrencyContainerView::GetStarsLeft() const {
    return _progress->LevelsProgress.GetAllEarnedStars() - _progress->TalentsProgress.StarsSpent();
}

void CurrencyContainerView::UpdateCurrency() {
    if (auto* text = _starsText.Get())
        text->SetText(std::to_string(GetStarsLeft()));
}

void PurchasePlateContainerView::Init(LocalizationService& localizationService,
                                      IPersistentProgressService& progressService) {
    // Removing the handler before adding it leaves one subscription after a second Init, so one
    // press cannot raise the purchase twice.
    CleanUp();
    _localizationService = &localizationService;
    _progressService = &progressService;
    if (auto* button = _purchaseButton.Get())
        button->OnClick.Add(this, &PurchasePlateContainerView::PurchaseClicked);
    HidePlate();
}

void PurchasePlateContainerView::CleanUp() {
    if (auto* button = _purchaseButton.Get())
        button->OnClick.Remove(this, &PurchasePlateContainerView::PurchaseClicked);
}

int PurchasePlateContainerView::StarsLeft() const {
    const PlayerProgress& progress = _progressService->Progress();
    return progress.LevelsProgress.GetAllEarnedStars() - progress.TalentsProgress.StarsSpent();
}

void PurchasePlateContainerView::SetPlateInfo(TalentID talentID, TalentStatus status, int cost) {
    _talentID = talentID;
    _talentStatus = status;
    _talentCost = cost;
    const std::string table(LocalizationConst::DEVELOPMENT_TREE);
    // The enum's number is part of the text key: a talent of value 4 finds its name under TALENT 4
    // and its description under TALENT 4 TEXT, so renumbering the enum would move the texts to
    // other talents.
    const int number = int(talentID);
    if (auto* text = _talentNameText.Get())
        text->SetText((*_localizationService)(fmt::format("{0}/TALENT {1}", table, number)));
    if (auto* text = _talentDescriptionText.Get())
        text->SetText((*_localizationService)(fmt::format("{0}/TALENT {1} TEXT", table, number)));
    if (auto* button = _purchaseButton.Get()) {
        // With 2 stars left and a cost of 3 the button is dead although the talent is Available;
        // with exactly 3 it is live. The colour below looks only at Purchased, so a talent that is
        // too dear keeps the default one.
        button->SetInteractable(status == TalentStatus::Available && StarsLeft() >= cost);
        if (auto* image = button->Owner().GetComponent<Engine::Image>())
            image->SetColor(status == TalentStatus::Purchased ? _purchasedButtonColor : _buttonDefaultColor);
    }
    if (auto* label = _purchaseLabel.Get())
        label->SetText((*_localizationService)(
            fmt::format("{0}/{1}", table, status == TalentStatus::Purchased ? "PURCHASED" : "BUY")));
    if (auto* text = _talentCostText.Get())
        text->SetText(std::to_string(cost));
    ShowPlate();
}

void PurchasePlateContainerView::PurchaseClicked() {
    // Each press pays only for an affordable talent that is still for sale: a second tap that lands before the
    // plate has been redrawn, or a button left lit, must not take the price again.
    if (!_talentID || _talentStatus != TalentStatus::Available || StarsLeft() < _talentCost)
        return;
    // Set before the event goes out, so a press that arrives while the handlers run stops at the
    // check above. The window writes the status again through SetPlateInfo after a sale.
    _talentStatus = TalentStatus::Purchased;
    OnPurchaseButtonPressed(*_talentID, _talentCost);
}

void PurchasePlateContainerView::ShowPlate() {
    Owner().SetActive(true);
}

// Hiding leaves the talent, its status and its cost in place, so TalentOnShow still gives the last
// talent afterwards.
void PurchasePlateContainerView::HidePlate() {
    Owner().SetActive(false);
}

void RollbackContainerView::Init(LocalizationService& localizationService, PlayerProgress& playerProgress) {
    CleanUp();
    _localizationService = &localizationService;
    _playerProgress = &playerProgress;
    if (auto* text = _costText.Get())
        text->SetText(localizationService(std::string(LocalizationConst::DEVELOPMENT_TREE) + "/SURE?"));
    if (auto* button = _yesButton.Get())
        button->OnClick.Add(this, &RollbackContainerView::YesClicked);
    if (auto* button = _noButton.Get())
        button->OnClick.Add(this, &RollbackContainerView::NoClicked);
    DisableRollbackWindow();
}

void RollbackContainerView::CleanUp() {
    if (auto* button = _yesButton.Get())
        button->OnClick.Remove(this, &RollbackContainerView::YesClicked);
    if (auto* button = _noButton.Get())
        button->OnClick.Remove(this, &RollbackContainerView::NoClicked);
}

void RollbackContainerView::YesClicked() {
    // The window's handler resets the progress and rebuilds its views within this call, this one's
    // Init included, so the work is done by the time the confirmation is hidden.
    OnTalentsRollback();
    DisableRollbackWindow();
}

void RollbackContainerView::EnableRollbackWindow() {
    Owner().SetActive(true);
}

void RollbackContainerView::DisableRollbackWindow() {
    Owner().SetActive(false);
}

void TreeButton::Init(TreeID treeID, bool hasNotification) {
    _treeID = treeID;
    // The old control is released before the lookup below replaces the reference, which is the
    // only way to reach its handler.
    if (auto* old = _button.Get())
        old->OnClick.Remove(this, &TreeButton::Clicked);
    _button = Engine::Ref<Engine::Button>(Owner().GetComponent<Engine::Button>());
    InitializeNotification();
    if (hasNotification)
        EnableDot();
    else
        DisableDot();
    if (auto* button = _button.Get())
        button->OnClick.Add(this, &TreeButton::Clicked);
}

void TreeButton::OnDestroy() {
    if (auto* button = _button.Get())
        button->OnClick.Remove(this, &TreeButton::Clicked);
}

void TreeButtonsContainerView::Init(TalentTreesContainerView& trees) {
    // Unsubscribe walks the present list, so it has to come before the list is cleared and
    // refilled.
    Unsubscribe();
    _talentTreesContainer = Engine::Ref<TalentTreesContainerView>(&trees);
    _treeButtons.clear();
    if (auto* layout = _buttonsLayout.Get())
        for (TreeButton* button : layout->GetComponentsInChildren<TreeButton>(true))
            _treeButtons.emplace_back(button);
    for (size_t i = 0; i < _treeButtons.size(); ++i) {
        // Position decides the page: the third button found becomes TreeID 2. The pages must be
        // initialised first, since the dot is read from their talent buttons; a tab without a
        // matching page gets no dot.
        const auto id = TreeID(int(i));
        _treeButtons[i]->Init(id, trees.IsNotificationEnabled(id));
        _treeButtons[i]->OnButtonPressed.Add(this, &TreeButtonsContainerView::TabPressed);
    }
}

void TreeButtonsContainerView::Unsubscribe() {
    for (const auto& ref : _treeButtons)
        if (auto* button = ref.Get())
            button->OnButtonPressed.Remove(this, &TreeButtonsContainerView::TabPressed);
}

} // namespace Quillmoor::DevelopmentTree
