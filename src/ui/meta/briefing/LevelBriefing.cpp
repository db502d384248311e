/*
 * Runs the screen shown before a level, where the player reads the story and picks towers.
 * LevelBriefingWindow::Init fills the story, then the tower columns, then the slots, since the
 * slots are preloaded with copies of column icons. Dragging an icon out of a column leaves a clone
 * behind; a drop on a slot places the icon, and a drop elsewhere fades it out and destroys it.
 * Slot events make the slot row recheck the start button and remove duplicates. Pressing start
 * hands the chosen towers to the window, which saves them, closes and loads the level.
 */
#include "ui/meta/briefing/LevelBriefing.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/data/LevelStaticData.h"
#include "infrastructure/data/TowerStaticData.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/IGlobalInputService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISaveLoadService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "ui/meta/PopUps.h"
#include "world/SystemActions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Quillmoor {

namespace {

// The search starts at the parent, so a component on the object itself is not found. Returns null
// when no ancestor has one.
template <class T>
T* NearestAbove(const Engine::SceneObject& object) {
    for (Engine::SceneObject* up = object.Parent(); up; up = up->Parent())
        if (auto* found = up->GetComponent<T>())
            return found;
    return nullptr;
}

PopUpCaller* FirstActiveCaller(const Engine::SceneObject& object) {
    // The search includes inactive children and then tests only the caller's own flag, so a caller
    // below an inactive parent still counts.
    for (auto* caller : object.GetComponentsInChildren<PopUpCaller>(true))
        if (caller->Owner().ActiveSelf())
            return caller;
    return nullptr;
}

Engine::Tween FadeGroup(Engine::Ref<Engine::CanvasGroup> group, float alpha, float duration) {
    return Engine::Tween::To<float>(
        group, [group] { return group->Alpha(); }, [group](float v) { group->SetAlpha(v); }, alpha, duration);
}

} // namespace

// ---- a tower's icon ----

void TowerItemDragDrop::Awake() {
    _popUpCaller = Engine::Ref<PopUpCaller>(FirstActiveCaller(Owner()));
    _canvas = Engine::Ref<Engine::Canvas>(NearestAbove<Engine::Canvas>(Owner()));
    _layoutGroup = Engine::Ref<Engine::VerticalLayoutGroup>(NearestAbove<Engine::VerticalLayoutGroup>(Owner()));
    _canvasGroup = Engine::Ref<Engine::CanvasGroup>(Owner().GetComponent<Engine::CanvasGroup>());
    _rectTransform = Engine::Ref<Engine::RectTransform>(Owner().GetComponent<Engine::RectTransform>());
    // Remembered before any drag tints the icon, because Place tweens back to this colour.
    if (auto* icon = _iconImage.Get())
        _defaultColor = icon->Color();
    _siblingIndex = Owner().SiblingIndex();
}

void TowerItemDragDrop::OnDestroy() {
    KillTweens();
    _destroyTween.Kill();
}

// A null icon leaves the sprite from the scene in place. With switching off the component is
// disabled, and ItemSlot::OnDrop refuses a disabled icon.
void TowerItemDragDrop::Init(std::shared_ptr<Engine::Sprite> icon, TowerID towerID, bool canSwitchSlots) {
    if (icon)
        if (auto* image = _iconImage.Get())
            image->SetSprite(std::move(icon));
    _towerID = towerID;
    SetEnabled(canSwitchSlots);
    if (auto* caller = _popUpCaller.Get())
        caller->SetText("TOWERS", UpperNameOf(towerID));
}

// Has to come after Init, which sets the enabled flag and the tooltip text and would undo both
// changes.
void TowerItemDragDrop::DisableItem(int towerOpenLevel) {
    SetEnabled(false);
    if (auto* group = _canvasGroup.Get())
        group->SetAlpha(_nonActiveAlpha);
    // A tower that no level hands out keeps its name as its tooltip rather than a level that does not exist.
    if (auto* caller = _popUpCaller.Get(); caller && towerOpenLevel > 0)
        caller->SetAvailableAtLevel(towerOpenLevel);
}

// The fade-out tween is not stopped here; OnDestroy and OnEndDrag handle that one themselves.
void TowerItemDragDrop::KillTweens() {
    _scaleTween.Kill();
    _colorTween.Kill();
    _moveTween.Kill();
}

// The old tweens are stopped first, or two of them would pull the scale or colour in different
// directions. This stops a running move as well.
void TowerItemDragDrop::TweenLook(glm::vec4 color, float scale) {
    KillTweens();
    _scaleTween = Engine::Tween::Scale(Engine::Ref<Engine::SceneObject>(Owner()), scale, _dragAnimDuration);
    Engine::Ref<Engine::Image> icon = _iconImage;
    if (icon)
        _colorTween = Engine::Tween::To<glm::vec4>(
            icon, [icon] { return icon->Color(); }, [icon](glm::vec4 c) { icon->SetColor(c); }, color,
            _dragAnimDuration);
}

void TowerItemDragDrop::SetCallerActive(bool active) {
    if (auto* caller = _popUpCaller.Get()) {
        if (!active)
            caller->Hide();
        caller->Owner().SetActive(active);
    }
}

// An icon taken from a slot only frees that slot. An icon taken from a column is replaced there by
// a clone, so the column never runs out of that tower.
void TowerItemDragDrop::OnBeginDrag(Engine::PointerEventData&) {
    if (auto* slot = _currentItemSlot.Get()) {
        slot->DeselectSlot();
        _currentItemSlot = {};
    } else if (Engine::SceneObject* column = Owner().Parent()) {
        // The column keeps an icon of its own where this one was.
        TowerItemDragDrop* clone = Engine::Instantiate(*this, Engine::Placement{column, {}, {}});
        clone->Owner().SetName(Owner().Name());
        clone->Owner().SetSiblingIndex(_siblingIndex);
        // Passed on explicitly, so that a later drag of the clone puts its own replacement at the
        // same place in the column.
        clone->_siblingIndex = _siblingIndex;
        clone->SetEnabled(Enabled());
        if (auto* caller = clone->_popUpCaller.Get())
            caller->Owner().SetActive(true);
        _dragDropClone = Engine::Ref<TowerItemDragDrop>(clone);
        // The clone brings a tooltip caller of its own, so the collector has to gather them again.
        if (auto* collector = NearestAbove<PopUpCollector>(*column))
            collector->CollectPopUps();
    }
    // The icon leaves its column only after the clone is made, because the clone's parent is read
    // from Owner().Parent(). Under the canvas the column's layout no longer positions it.
    if (auto* canvas = _canvas.Get())
        if (auto* rect = _rectTransform.Get())
            rect->SetParent(&canvas->Owner(), true);
    TweenLook(_dragColor, _beginDragScale);
    // Otherwise the icon under the pointer would catch the raycast itself and the slot beneath
    // would never receive the drop. OnEndDrag turns it back on.
    if (auto* group = _canvasGroup.Get())
        group->SetBlocksRaycasts(false);
    SetCallerActive(false);
}

void TowerItemDragDrop::OnDrag(Engine::PointerEventData& data) {
    auto* rect = _rectTransform.Get();
    if (!rect)
        return;
    // The pointer moves in screen pixels and the anchored position is in canvas units: 30 pixels
    // at a scale factor of 1.5 move the icon by 20 units. The lower bound prevents a division by
    // zero.
    const float scale = _canvas ? std::max(_canvas->ScaleFactor(), 1e-4f) : 1.0f;
    rect->SetAnchoredPosition(rect->AnchoredPosition() + data.delta / scale);
}

// Relies on the drop being handled first. ItemSlot::OnDrop calls Place, which sets
// _currentItemSlot, and an icon without a slot at this point is thrown away.
void TowerItemDragDrop::OnEndDrag(Engine::PointerEventData&) {
    if (auto* group = _canvasGroup.Get())
        group->SetBlocksRaycasts(true);
    if (_currentItemSlot)
        return;
    // Dropped nowhere: the icon fades away and leaves the loadout.
    SetEnabled(false);
    _destroyTween.Kill();
    // The callback holds a reference instead of this and checks it, since the object may be gone
    // by the time the fade ends.
    Engine::Ref<Engine::SceneObject> self(Owner());
    if (_canvasGroup)
        _destroyTween = FadeGroup(_canvasGroup, 0, _destroyFadeTime).OnComplete([self] {
            if (auto* object = self.Get())
                object->GetWorld().Destroy(object);
        });
    else
        GetWorld().Destroy(&Owner());
}

// Changes only the icon's side. The callers, PlaceInSlot and OnDrop, record the icon in the slot
// beforehand and raise the slot's events afterwards.
void TowerItemDragDrop::Place(ItemSlot& slot, bool animated) {
    _currentItemSlot = Engine::Ref<ItemSlot>(slot);
    if (auto* rect = _rectTransform.Get()) {
        rect->SetParent(&slot.Owner(), true);
        // With both anchors in the middle of the slot, the anchored position (0, 0) used below is
        // the slot's centre.
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    }
    // Has to come before the move starts, because TweenLook stops _moveTween too.
    TweenLook(_defaultColor, 1);
    if (auto* rect = _rectTransform.Get()) {
        if (animated) {
            Engine::Ref<Engine::RectTransform> target = _rectTransform;
            _moveTween = Engine::Tween::To<glm::vec2>(
                target, [target] { return target->AnchoredPosition(); },
                [target](glm::vec2 p) { target->SetAnchoredPosition(p); }, glm::vec2(0), ItemSlot::PLACE_ANIM_TIME);
        } else {
            rect->SetAnchoredPosition({0, 0});
        }
    }
    SetCallerActive(false);
}

// ---- a slot ----

void ItemSlot::PlaceInSlot(const TowerItemDragDrop& item) {
    // Works on a copy, so the icon in the column stays where it is. Only OnSlotChanged is raised,
    // not OnItemPlaced, so filling in the saved loadout does not run the duplicate check.
    TowerItemDragDrop* copy = Engine::Instantiate(item, Engine::Placement{&Owner(), {}, {}});
    copy->Owner().SetName(item.Owner().Name());
    copy->SetEnabled(item.Enabled());
    _currentTowerItem = Engine::Ref<TowerItemDragDrop>(copy);
    copy->Place(*this, false);
    OnSlotChanged();
}

void ItemSlot::OnDrop(Engine::PointerEventData& data) {
    Engine::SceneObject* dragged = data.pointerDrag.Get();
    auto* item = dragged ? dragged->GetComponent<TowerItemDragDrop>() : nullptr;
    // Only a tower's icon that is being dragged can land here.
    if (!item || !item->IsActiveAndEnabled() || item == _currentTowerItem.Get())
        return;
    // The tower that was here is destroyed, not swapped back to where the new one came from.
    if (_currentTowerItem)
        ClearSlot();
    _currentTowerItem = Engine::Ref<TowerItemDragDrop>(item);
    item->Place(*this, true);
    OnSlotChanged();
    // Comes last, because the duplicate check reads the tower that is now in this slot. If it
    // clears another slot, that slot raises OnSlotChanged and the start button is checked again.
    OnItemPlaced(this);
}

// Only forgets the icon, which lives on under the pointer. ClearSlot destroys it as well.
void ItemSlot::DeselectSlot() {
    _currentTowerItem = {};
    OnSlotChanged();
}

void ItemSlot::ClearSlot() {
    if (auto* item = _currentTowerItem.Get())
        GetWorld().Destroy(&item->Owner());
    _currentTowerItem = {};
    OnSlotChanged();
}

// ---- the slot row and the start button ----

void PlayerSlotsContainerView::Init(const std::vector<TowerItemDragDrop*>& towersSetInShop, bool canSwitchSlots) {
    // Kept for CleanUp, which removes the slot handlers only if they were added in this mode.
    _canSwitchSlots = canSwitchSlots;
    _itemSlots.clear();
    if (auto* parent = _playerSlotsParent.Get())
        for (size_t i = 0; i < parent->ChildCount(); ++i)
            if (Engine::SceneObject* child = parent->Child(i); child->ActiveSelf())
                if (auto* slot = child->GetComponent<ItemSlot>())
                    _itemSlots.emplace_back(slot);
    if (auto* button = _startGameButton.Get()) {
        _startButtonCanvas = Engine::Ref<Engine::CanvasGroup>(button->Owner().GetComponent<Engine::CanvasGroup>());
        if (!_clickSubscribed) {
            button->OnClick.Add(this, &PlayerSlotsContainerView::StartClicked);
            _clickSubscribed = true;
        }
    }
    // With switching allowed, the start button depends on the slots being full. Otherwise the row
    // is hidden behind the lock and the level can start whatever the slots hold.
    if (canSwitchSlots) {
        if (auto* row = _slots.Get())
            row->SetActive(true);
        if (auto* lock = _lockedImage.Get())
            lock->SetActive(false);
        for (auto& slot : _itemSlots) {
            slot->OnSlotChanged.Add(this, &PlayerSlotsContainerView::CheckStartButton);
            slot->OnItemPlaced.Add(this, &PlayerSlotsContainerView::CheckDuplicates);
        }
        CheckStartButton();
    } else {
        if (auto* row = _slots.Get())
            row->SetActive(false);
        if (auto* lock = _lockedImage.Get())
            lock->SetActive(true);
        EnableStartButton(true);
    }
    // Runs after the subscriptions, so each placement rechecks the start button: with three slots
    // and three saved towers it becomes active on the third. Saved towers beyond the number of
    // slots are left out.
    for (size_t k = 0; k < towersSetInShop.size() && k < _itemSlots.size(); ++k)
        if (auto* slot = _itemSlots[k].Get(); slot && towersSetInShop[k])
            slot->PlaceInSlot(*towersSetInShop[k]);
}

void PlayerSlotsContainerView::CleanUp() {
    if (auto* button = _startGameButton.Get(); button && _clickSubscribed)
        button->OnClick.Remove(this, &PlayerSlotsContainerView::StartClicked);
    _clickSubscribed = false;
    if (_canSwitchSlots)
        for (auto& ref : _itemSlots)
            if (auto* slot = ref.Get()) {
                slot->OnSlotChanged.Remove(this, &PlayerSlotsContainerView::CheckStartButton);
                slot->OnItemPlaced.Remove(this, &PlayerSlotsContainerView::CheckDuplicates);
            }
}

void PlayerSlotsContainerView::EnableStartButton(bool enabled) {
    if (auto* button = _startGameButton.Get())
        button->SetInteractable(enabled);
    if (auto* group = _startButtonCanvas.Get()) {
        group->SetAlpha(enabled ? 1.0f : 0.5f);
        // The disabled button still catches the pointer, so that its tooltip can say why.
        group->SetBlocksRaycasts(true);
    }
    // The tooltip object is active only while the button is disabled, and an open tooltip is
    // hidden before its object is switched off.
    if (auto* caller = _startButtonPopUp.Get()) {
        if (enabled)
            caller->Hide();
        caller->Owner().SetActive(!enabled);
    }
}

void PlayerSlotsContainerView::CheckStartButton() {
    // all_of returns true for an empty range, so without the first test a row with no slots would
    // enable the button.
    const bool full = !_itemSlots.empty() && std::all_of(_itemSlots.begin(), _itemSlots.end(), [](const auto& slot) {
        return slot && slot->CurrentTowerItem();
    });
    EnableStartButton(full);
}

// Walks the row once, starting at the slot just filled and wrapping round. The first match is
// therefore the new icon and the second an older copy, which is cleared. With four slots, a tower
// dropped in slot 2 and already in slot 0, the walk visits 2, 3, 0 and clears 0. At most one copy
// is removed per drop.
void PlayerSlotsContainerView::CheckDuplicates(ItemSlot* placed) {
    const size_t count = _itemSlots.size();
    // The value count stands for not found, since valid indexes end at count - 1.
    size_t start = count;
    for (size_t i = 0; i < count; ++i)
        if (_itemSlots[i].Get() == placed)
            start = i;
    if (start == count || !placed->CurrentTowerItem())
        return;
    const TowerID tower = placed->CurrentTowerItem()->GetTowerID();
    int matches = 0;
    for (size_t step = 0; step < count; ++step) {
        ItemSlot* slot = _itemSlots[(start + step) % count].Get();
        TowerItemDragDrop* item = slot ? slot->CurrentTowerItem() : nullptr;
        if (!item || item->GetTowerID() != tower)
            continue;
        if (++matches == 2) {
            slot->ClearSlot();
            return;
        }
    }
}

void PlayerSlotsContainerView::StartClicked() {
    // Two taps in one frame still start the level once.
    if (_started)
        return;
    _started = true;
    _playerTowerIds.clear();
    _playerTowerIds.reserve(_itemSlots.size());
    // Empty slots are skipped, so with the row locked the list can be shorter than the row, or
    // empty.
    for (auto& ref : _itemSlots)
        if (auto* slot = ref.Get(); slot && slot->CurrentTowerItem())
            _playerTowerIds.push_back(slot->CurrentTowerItem()->GetTowerID());
    if (auto* button = _startGameButton.Get())
        button->OnClick.Remove(this, &PlayerSlotsContainerView::StartClicked);
    // The handler is already removed, and the cleared flag keeps CleanUp from removing it again.
    _clickSubscribed = false;
    OnStartButtonPressed(_playerTowerIds);
}

// ---- the tower columns ----

void TowersContainerView::Init(IStaticDataService& staticDataService, const PlayerTowersProgress& towersProgress,
                               bool canSwitchSlots) {
    _towersProgress = &towersProgress;
    _towerItems.clear();
    // The left column is read first, then the right, and an icon's position in the combined list
    // becomes its TowerID. With four icons on the left, the first on the right is tower 4, so
    // reordering icons in the scene changes which tower each one stands for.
    for (auto* column : {_towerColumnLeft.Get(), _towerColumnRight.Get()})
        if (column)
            for (size_t i = 0; i < column->ChildCount(); ++i)
                if (auto* item = column->Child(i)->GetComponent<TowerItemDragDrop>())
                    _towerItems.emplace_back(item);

    // Every icon is set up before the later loop disables the towers not yet owned. That loop
    // clamps the owned count to 0, since a negative number turned into size_t would be huge and
    // disable nothing.
    for (size_t k = 0; k < _towerItems.size(); ++k) {
        auto tower = staticDataService.GetTowerData(int(k));
        if (!tower)
            continue;
        std::shared_ptr<Engine::Sprite> icon;
        // If the sprite asset is absent, icon stays null and the item keeps the picture it already
        // has.
        if (tower->TowerButtonSprite && Engine::Assets::Exists(tower->TowerButtonSprite.Key()))
            icon = tower->TowerButtonSprite.Get();
        _towerItems[k]->Init(std::move(icon), TowerID(k), canSwitchSlots);
    }
    // Owned towers are the first ones, in the order the campaign hands them out.
    for (size_t k = size_t(std::max(0, towersProgress.AvailableTowers())); k < _towerItems.size(); ++k)
        _towerItems[k]->DisableItem(staticDataService.GetTowerOpenLevel(TowerID(k)));
}

// Returns the column icons themselves, in the saved order, for the slot row to copy. A saved tower
// without an icon is dropped and the later ones move up a slot. Before Init the result is empty.
std::vector<TowerItemDragDrop*> TowersContainerView::GetSavedTowerItems() const {
    std::vector<TowerItemDragDrop*> items;
    if (!_towersProgress)
        return items;
    for (TowerID id : _towersProgress->TowersSetInShop())
        for (const auto& ref : _towerItems)
            if (auto* item = ref.Get(); item && item->GetTowerID() == id) {
                items.push_back(item);
                break;
            }
    return items;
}

// ---- the story of the level ----

std::string BriefingContainerView::ClockOf(int levelNumber) {
    // Level 1 gives hour 8 and "08:00"; level 3 gives hour 10 and "10:00", without the added zero.
    const int hour = levelNumber + 7;
    return hour <= 9 ? fmt::format("0{0}:00", hour) : fmt::format("{0}:00", hour);
}

void BriefingContainerView::Init(LevelID levelID, IStaticDataService& staticDataService,
                                 IPersistentProgressService& progressService,
                                 LocalizationService& localizationService) {
    _levelID = levelID;
    const std::string name(NameOf(levelID));
    auto level = staticDataService.GetLevelData(name);
    // Thrown before any text is set, and it also ends LevelBriefingWindow::Init before the towers
    // and slots are filled.
    if (!level)
        throw std::runtime_error("the briefing has no record of level " + name);
    const LevelProgress* result = progressService.Progress().LevelsProgress.GetLevelProgress(levelID);

    _stars.clear();
    if (auto* parent = _starsParent.Get())
        for (size_t i = 0; i < parent->ChildCount(); ++i)
            if (Engine::SceneObject* child = parent->Child(i); child->ActiveSelf())
                if (auto* image = child->GetComponent<Engine::Image>())
                    _stars.emplace_back(image);
    // Read before earned stars are recoloured below; the first star's colour then serves for all
    // of them.
    if (!_stars.empty())
        _starColor = _stars.front()->Color();

    const int number = int(levelID);
    // For level 3 the lookup key is "MAP MENU/LEVEL 3", and the story below uses "MAP MENU/LEVEL 3
    // BRIEFING".
    if (auto* text = _levelTitle.Get())
        text->SetText(localizationService(fmt::format("{0}/LEVEL {1}", "MAP MENU", number)));
    if (auto* text = _levelTime.Get())
        text->SetText(ClockOf(number));
    if (auto* text = _levelNarrative.Get())
        text->SetText(localizationService(fmt::format("{0}/LEVEL {1} BRIEFING", "MAP MENU", number)));

    // A level without a stored result counts as zero stars. With two earned out of three, the
    // first two get the full sprite and the third keeps its look from the scene.
    const int earned = result ? result->StarsEarned() : 0;
    for (int i = 0; i < earned && size_t(i) < _stars.size(); ++i)
        if (auto* star = _stars[size_t(i)].Get()) {
            star->SetSprite(_fullStar);
            star->SetColor(_starColor);
        }

    const auto& spawner = level->SpawnerStaticData();
    if (auto* text = _wavesAmount.Get())
        text->SetText(std::to_string(spawner ? spawner->Waves().size() : 0));
}

// ---- the window ----

void LevelBriefingWindow::ConstructBriefing(IPersistentProgressService& progressService,
                                            IStaticDataService& staticDataService, SystemActions& systemActions,
                                            ISaveLoadService& saveLoadService) {
    _progressService = &progressService;
    _staticDataService = &staticDataService;
    _systemActions = &systemActions;
    _saveLoadService = &saveLoadService;
}

bool LevelBriefingWindow::CanSwitchSlots() const {
    // Answers false while no progress service has been injected, which leaves the slots locked.
    return _progressService &&
           _progressService->Progress().TowersProgress.AvailableTowers() >= MIN_TOWERS_TO_OPEN_SLOTS;
}

void LevelBriefingWindow::Init(LevelID levelID) {
    _levelId = levelID;
    _fadeComponent = Engine::Ref<WindowFadeComponent>(Owner().GetComponent<WindowFadeComponent>());
    if (auto* briefing = _briefingContainer.Get())
        briefing->Init(levelID, *_staticDataService, *_progressService, *_localizationService);
    const bool canSwitch = CanSwitchSlots();
    std::vector<TowerItemDragDrop*> saved;
    if (auto* towers = _towersContainer.Get()) {
        towers->Init(*_staticDataService, _progressService->Progress().TowersProgress, canSwitch);
        // These point at icons living in the columns, so the slots have to copy them while the
        // columns still exist.
        saved = towers->GetSavedTowerItems();
    }
    if (auto* slots = _playerSlotsContainer.Get())
        slots->Init(saved, canSwitch);
    // Comes after the columns and slots are filled, so that the tooltip callers of the copied
    // icons are gathered too.
    if (auto* collector = Owner().GetComponent<PopUpCollector>())
        collector->CollectPopUps();
    HideOnBackKey(/*close=*/true);
}

void LevelBriefingWindow::SubscribeUpdates() {
    if (auto* slots = _playerSlotsContainer.Get(); slots && !_subscribed) {
        slots->OnStartButtonPressed.Add(this, &LevelBriefingWindow::StartPressed);
        _subscribed = true;
    }
}

void LevelBriefingWindow::Cleanup() {
    if (auto* slots = _playerSlotsContainer.Get()) {
        if (_subscribed)
            slots->OnStartButtonPressed.Remove(this, &LevelBriefingWindow::StartPressed);
        slots->CleanUp();
    }
    _subscribed = false;
}

// Start and the back key can both ask to close, so the flag lets only the first request through.
void LevelBriefingWindow::CloseWindow() {
    if (_closing)
        return;
    _closing = true;
    auto* fade = _fadeComponent.Get();
    if (!fade) {
        WindowBase::CloseWindow();
        return;
    }
    Engine::Ref<LevelBriefingWindow> self(this);
    // The base close waits until the fade is over, and the reference covers a window destroyed
    // before that. The qualified call bypasses this override, which would return at once because
    // _closing is set.
    fade->HideWindow([self] {
        if (auto* window = self.Get())
            window->WindowBase::CloseWindow();
    });
}

// The loadout is stored and saved before the level load is requested. CloseWindow may return while
// the fade is still running, so the load does not wait for it.
void LevelBriefingWindow::StartPressed(std::vector<TowerID> towers) {
    _progressService->Progress().TowersProgress.SetTowersInShop(std::move(towers));
    _saveLoadService->SaveMainProgress();
    CloseWindow();
    _systemActions->LoadLevelByID(_levelId);
}

} // namespace Quillmoor
