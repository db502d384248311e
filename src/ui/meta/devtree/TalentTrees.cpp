/*
 * Shows the talents as pages of linked buttons and passes presses up to the window. Building goes
 * from the top down: the container numbers the pages by position and gives each the same count of
 * stars left, and each page resets its buttons before laying the saved statuses over them. Presses
 * go the other way, as events from button to page to container. A button's status is only a view:
 * opening or closing a neighbour changes that button and writes nothing to the progress. Init may
 * be repeated at each level, since it first removes the handlers it added before.
 */
#include "ui/meta/devtree/TalentTrees.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "ui/meta/devtree/DevelopmentTreePanels.h"

#include <stdexcept>

namespace Quillmoor::DevelopmentTree {

void TalentButton::Init(int starsLeft) {
    // A snapshot, not a live count: the dot is judged against it until the next Init.
    _starsLeft = starsLeft;
    if (!_spritesCaptured) {
        // The pictures the template gives are the lit look; captured once so that later builds restore them.
        if (auto* padding = _paddingImage.Get())
            _defaultPaddingSprite = padding->GetSprite();
        if (auto* talent = _talentImage.Get())
            _defaultTalentSprite = talent->GetSprite();
        _spritesCaptured = true;
    }
    if (auto* old = _button.Get())
        old->OnClick.Remove(this, &TalentButton::Pressed);
    _button = Engine::Ref<Engine::Button>(Owner().GetComponent<Engine::Button>());
    InitializeNotification();
    if (auto* button = _button.Get())
        button->OnClick.Add(this, &TalentButton::Pressed);
    // Every build starts from this state, and TalentTree then raises the buttons that deserve
    // more. It has to follow the capture above, because it replaces the talent picture, and
    // InitializeNotification, because it switches the dot.
    TalentNotAvailable();
}

void TalentButton::OnDestroy() {
    if (auto* button = _button.Get())
        button->OnClick.Remove(this, &TalentButton::Pressed);
}

void TalentButton::ShowLines(bool available, bool purchased) {
    if (auto* line = _availableLine.Get())
        line->SetActive(available);
    if (auto* line = _purchasedLine.Get())
        line->SetActive(purchased);
}

void TalentButton::TalentNotAvailable() {
    _talentStatus = ::Quillmoor::TalentStatus::NotAvailable;
    if (auto* padding = _paddingImage.Get()) {
        padding->SetSprite(_defaultPaddingSprite);
        padding->SetColor(_notAvailablePaddingColor);
    }
    if (auto* talent = _talentImage.Get())
        talent->SetSprite(_notAvailableTalentSprite);
    ShowLines(false, false);
    DisableDot();
}

void TalentButton::TalentAvailable() {
    _talentStatus = ::Quillmoor::TalentStatus::Available;
    if (auto* padding = _paddingImage.Get()) {
        padding->SetSprite(_defaultPaddingSprite);
        padding->SetColor(_defaultPaddingColor);
    }
    if (auto* talent = _talentImage.Get())
        talent->SetSprite(_defaultTalentSprite);
    // Only this line is touched. The purchased line stays as it was, and on a fresh build Init has
    // already switched it off.
    if (auto* line = _availableLine.Get())
        line->SetActive(true);
    // A price equal to the stars left counts as affordable: with 3 stars a talent of cost 3 gets
    // the dot and one of cost 4 does not.
    if (_starsLeft >= _talentCost)
        EnableDot();
    else
        DisableDot();
}

void TalentButton::TalentPurchased() {
    _talentStatus = ::Quillmoor::TalentStatus::Purchased;
    if (auto* padding = _paddingImage.Get()) {
        padding->SetSprite(_purchasedPaddingSprite);
        padding->SetColor(_defaultPaddingColor);
    }
    if (auto* talent = _talentImage.Get())
        talent->SetSprite(_defaultTalentSprite);
    ShowLines(true, true);
    DisableDot();
    // Opening goes one step only, as TalentAvailable does not pass anything on. The alternative is
    // closed after this loop, so a button that was both related and alternative would end up
    // closed.
    for (const auto& related : _relatedTalents)
        if (auto* button = related.Get())
            button->TalentAvailable();
    if (auto* alternative = _alternativeTalent.Get())
        alternative->TalentNotAvailable();
}

void TalentButton::SelectTalent() {
    if (auto* selected = _selectedPaddingImage.Get())
        selected->Owner().SetActive(true);
}

void TalentButton::DeselectTalent() {
    if (auto* selected = _selectedPaddingImage.Get())
        selected->Owner().SetActive(false);
}

void TalentTree::Init(TreeID id, PlayerTalentsProgress& progress, int starsLeft) {
    // Has to precede the clearing of the list, because it finds the buttons to unsubscribe from in
    // that list.
    CleanUp();
    _id = id;
    _talentsProgress = &progress;
    _talentButtons.clear();
    if (auto* parent = _buttonsParent.Get())
        for (TalentButton* button : parent->GetComponentsInChildren<TalentButton>(true))
            _talentButtons.emplace_back(button);
    // All buttons are reset before any status is applied. Resetting and applying in a single loop
    // would let a later button's Init close it again after a purchased one had opened it.
    for (const auto& button : _talentButtons)
        button->Init(starsLeft);
    UpdateTreeProgress();
    for (const auto& button : _talentButtons)
        button->OnTalentPressed.Add(this, &TalentTree::TalentPressed);
}

void TalentTree::CleanUp() {
    for (const auto& ref : _talentButtons)
        if (auto* button = ref.Get())
            button->OnTalentPressed.Remove(this, &TalentTree::TalentPressed);
}

void TalentTree::UpdateTreeProgress() {
    // In hierarchy order: a purchased button opens the buttons it links to, which therefore come after it.
    for (const auto& ref : _talentButtons) {
        TalentButton* button = ref.Get();
        if (!button)
            continue;
        // The saved status of a later button has the last word over a link. If A is purchased and
        // links to B, B is first opened by A; B then stays open if saved as NotAvailable, or turns
        // purchased if saved as Purchased.
        switch (_talentsProgress->GetTalentStatus(_id, button->TalentID())) {
        case TalentStatus::Available:
            button->TalentAvailable();
            break;
        case TalentStatus::Purchased:
            button->TalentPurchased();
            break;
        // Left alone on purpose: calling TalentNotAvailable here would close a button that a
        // purchased one earlier in the list has just opened.
        case TalentStatus::NotAvailable:
            break;
        }
    }
}

void TalentTree::EnableTree() {
    Owner().SetActive(true);
    DeselectAllTalents();
}

void TalentTree::DisableTree() {
    Owner().SetActive(false);
}

void TalentTree::DeselectAllTalents() {
    for (const auto& ref : _talentButtons)
        if (auto* button = ref.Get())
            button->DeselectTalent();
}

bool TalentTree::IsNotificationEnabled() const {
    for (const auto& ref : _talentButtons)
        if (auto* button = ref.Get(); button && button->NotificationEnabled())
            return true;
    return false;
}

TalentButton* TalentTree::FindButton(TalentID id) const {
    for (const auto& ref : _talentButtons)
        if (auto* button = ref.Get(); button && button->TalentID() == id)
            return button;
    return nullptr;
}

void TalentTree::TalentPressed(TalentButton& button) {
    // The handlers run arbitrary work before the button is used again, so it is held by a
    // reference that can be tested afterwards. The mark is set last, once the marks of the whole
    // page are cleared.
    Engine::Ref<TalentButton> pressed(&button);
    OnTalentPressed(button.TalentID(), button.TalentStatus(), button.TalentCost());
    DeselectAllTalents();
    if (auto* still = pressed.Get())
        still->SelectTalent();
}

void TalentTreesContainerView::Init(PlayerTalentsProgress& progress, CurrencyContainerView& currency) {
    CleanUp();
    _talentsProgress = &progress;
    _currencyContainer = Engine::Ref<CurrencyContainerView>(&currency);
    _trees.clear();
    for (TalentTree* tree : Owner().GetComponentsInChildren<TalentTree>(true))
        _trees.emplace_back(tree);
    const int starsLeft = currency.GetStarsLeft();
    // A page's number is its place in the list, and the saved statuses are looked up by it, so
    // reordering the pages in the scene would show each one another tree's progress.
    for (size_t i = 0; i < _trees.size(); ++i)
        _trees[i]->Init(TreeID(int(i)), progress, starsLeft);
    // OpenTree hides only the page that was current before, so pages left active by the scene have
    // to be switched off here.
    for (const auto& tree : _trees)
        tree->DisableTree();
    // A rebuild returns to the page that was open; the first build opens page 0.
    OpenTree(_currentTree ? int(_currentTree->ID()) : 0);
    for (const auto& tree : _trees)
        tree->OnTalentPressed.Add(this, &TalentTreesContainerView::TreeTalentPressed);
}

// Removes only the container's handlers. The pages keep theirs on the talent buttons until their
// own CleanUp.
void TalentTreesContainerView::CleanUp() {
    for (const auto& ref : _trees)
        if (auto* tree = ref.Get())
            tree->OnTalentPressed.Remove(this, &TalentTreesContainerView::TreeTalentPressed);
}

void TalentTreesContainerView::OpenTree(int index) {
    // The bounds check of at throws std::out_of_range for an index past the end, for an empty
    // list, and for -1, which becomes a huge size_t. The throw below covers a page that is listed
    // but gone.
    TalentTree* next = _trees.at(size_t(index)).Get();
    if (!next)
        throw std::out_of_range("the development tree has no page " + std::to_string(index));
    if (auto* current = _currentTree.Get(); current && current != next)
        current->DisableTree();
    next->EnableTree();
    _currentTree = Engine::Ref<TalentTree>(next);
}

// Applies the saved statuses again without resetting the buttons, so their star counts and the
// current page stay as they are.
void TalentTreesContainerView::UpdateTrees() {
    for (const auto& ref : _trees)
        if (auto* tree = ref.Get())
            tree->UpdateTreeProgress();
}

// Gives false for an id that no page carries, which leaves the dot of a surplus tab off.
bool TalentTreesContainerView::IsNotificationEnabled(TreeID id) const {
    for (const auto& ref : _trees)
        if (auto* tree = ref.Get(); tree && tree->ID() == id)
            return tree->IsNotificationEnabled();
    return false;
}

bool TalentTreesContainerView::IsNotificationEnabled() const {
    for (const auto& ref : _trees)
        if (auto* tree = ref.Get(); tree && tree->IsNotificationEnabled())
            return true;
    return false;
}

// Before any page has been opened this falls back to a fixed tree, so the caller gets a valid id
// but not proof that a page is open.
TreeID TalentTreesContainerView::CurrentTreeID() const {
    auto* tree = _currentTree.Get();
    return tree ? tree->ID() : TreeID::SpamChameleon;
}

} // namespace Quillmoor::DevelopmentTree
