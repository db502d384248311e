#pragma once
// The briefing that a level button opens: the level's title, hour and story, its stars and waves, the eight
// towers in two columns and the row of slots that picks the towers the level's shop will offer. With five towers
// or more the towers are dragged into the slots; with fewer the slots are locked and the saved choice stands. The
// start button saves the choice and loads the level.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"
#include "infrastructure/data/Enums.h"
#include "ui/windows/WindowBase.h"

#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace Engine {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
class Text;
class VerticalLayoutGroup;
struct Sprite;
} // namespace Engine

namespace Quillmoor {

class IPersistentProgressService;
class ISaveLoadService;
class IStaticDataService;
class ItemSlot;
class LocalizationService;
class PlayerTowersProgress;
class PopUpCaller;
class SystemActions;

/// A tower's icon that the player drags from a column into a slot, or from one slot into another.
class TowerItemDragDrop : public Engine::Component,
                          public Engine::IBeginDragHandler,
                          public Engine::IDragHandler,
                          public Engine::IEndDragHandler {
public:
    static void Describe(Engine::Fields<TowerItemDragDrop>& fields) {
        fields("_iconImage", &TowerItemDragDrop::_iconImage);
        fields("_towerID", &TowerItemDragDrop::_towerID);
        fields("_dragColor", &TowerItemDragDrop::_dragColor);
        fields("_beginDragScale", &TowerItemDragDrop::_beginDragScale);
        fields("_dragAnimDuration", &TowerItemDragDrop::_dragAnimDuration);
        fields("_nonActiveAlpha", &TowerItemDragDrop::_nonActiveAlpha);
        fields("_destroyFadeTime", &TowerItemDragDrop::_destroyFadeTime);
    }

    void Init(std::shared_ptr<Engine::Sprite> icon, TowerID towerID, bool canSwitchSlots);
    /// A tower the player does not own yet: it cannot be dragged, is dimmed and says from which level it comes.
    void DisableItem(int towerOpenLevel);
    TowerID GetTowerID() const { return _towerID; }
    ItemSlot* CurrentSlot() const { return _currentItemSlot.Get(); }

    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;

    /// Called by the slot it lands in: it slides to the slot's centre and loses its drag look.
    void Place(ItemSlot& slot, bool animated);

    float DestroyFadeTime() const { return _destroyFadeTime; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void KillTweens();
    void TweenLook(glm::vec4 color, float scale);
    void SetCallerActive(bool active);

    Engine::Ref<Engine::Image> _iconImage;
    TowerID _towerID = TowerID::SpamControl;
    glm::vec4 _dragColor{1, 1, 1, 0.85f};
    float _beginDragScale = 1.2f;
    float _dragAnimDuration = 0.1f; // seconds
    float _nonActiveAlpha = 0.25f;
    float _destroyFadeTime = 0.15f; // seconds

    Engine::Ref<PopUpCaller> _popUpCaller;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::VerticalLayoutGroup> _layoutGroup;
    Engine::Ref<TowerItemDragDrop> _dragDropClone;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<ItemSlot> _currentItemSlot;
    Engine::Tween _scaleTween, _destroyTween, _colorTween, _moveTween;
    glm::vec4 _defaultColor{1};
    size_t _siblingIndex = 0;
};

/// One place of the loadout. Whatever is dropped on it that is not a tower's icon is ignored.
class ItemSlot : public Engine::Component, public Engine::IDropHandler {
public:
    static constexpr float PLACE_ANIM_TIME = 0.1f; // seconds

    static void Describe(Engine::Fields<ItemSlot>&) {}

    TowerItemDragDrop* CurrentTowerItem() const { return _currentTowerItem.Get(); }
    /// A copy of a column's icon, put here at once (the saved loadout).
    void PlaceInSlot(const TowerItemDragDrop& item);
    void OnDrop(Engine::PointerEventData& data) override;
    /// Forgets the icon that was dragged out.
    void DeselectSlot();
    /// Destroys the icon in it.
    void ClearSlot();

    Engine::Event<> OnSlotChanged;
    Engine::Event<ItemSlot*> OnItemPlaced;

private:
    Engine::Ref<TowerItemDragDrop> _currentTowerItem;
};

/// The row of slots, the lock shown instead of it while the slots cannot be changed, and the start button.
class PlayerSlotsContainerView : public Engine::Component {
public:
    static void Describe(Engine::Fields<PlayerSlotsContainerView>& fields) {
        fields("_slots", &PlayerSlotsContainerView::_slots);
        fields("_lockedImage", &PlayerSlotsContainerView::_lockedImage);
        fields("_playerSlotsParent", &PlayerSlotsContainerView::_playerSlotsParent);
        fields("_startGameButton", &PlayerSlotsContainerView::_startGameButton);
        fields("_startButtonPopUp", &PlayerSlotsContainerView::_startButtonPopUp);
    }

    void Init(const std::vector<TowerItemDragDrop*>& towersSetInShop, bool canSwitchSlots);
    void CleanUp();
    const std::vector<Engine::Ref<ItemSlot>>& Slots() const { return _itemSlots; }

    Engine::Event<std::vector<TowerID>> OnStartButtonPressed;

private:
    void StartClicked();
    void CheckStartButton();
    void CheckDuplicates(ItemSlot* placed);
    void EnableStartButton(bool enabled);

    Engine::Ref<Engine::SceneObject> _slots;
    Engine::Ref<Engine::SceneObject> _lockedImage;
    Engine::Ref<Engine::SceneObject> _playerSlotsParent;
    Engine::Ref<Engine::Button> _startGameButton;
    Engine::Ref<PopUpCaller> _startButtonPopUp;
    Engine::Ref<Engine::CanvasGroup> _startButtonCanvas;
    std::vector<Engine::Ref<ItemSlot>> _itemSlots;
    std::vector<TowerID> _playerTowerIds;
    bool _canSwitchSlots = false;
    bool _clickSubscribed = false;
    bool _started = false;
};

/// The eight towers, SpamControl to Fortuna, down the left column and then the right one.
class TowersContainerView : public Engine::Component {
public:
    static void Describe(Engine::Fields<TowersContainerView>& fields) {
        fields("_towerColumnLeft", &TowersContainerView::_towerColumnLeft);
        fields("_towerColumnRight", &TowersContainerView::_towerColumnRight);
    }

    void Init(IStaticDataService& staticDataService, const PlayerTowersProgress& towersProgress, bool canSwitchSlots);
    /// The icons of the saved shop set, in its order; ids without an icon are left out.
    std::vector<TowerItemDragDrop*> GetSavedTowerItems() const;
    const std::vector<Engine::Ref<TowerItemDragDrop>>& Items() const { return _towerItems; }

private:
    Engine::Ref<Engine::SceneObject> _towerColumnLeft;
    Engine::Ref<Engine::SceneObject> _towerColumnRight;
    const PlayerTowersProgress* _towersProgress = nullptr;
    std::vector<Engine::Ref<TowerItemDragDrop>> _towerItems;
};

/// The level's title, hour of the day, story, earned stars and number of waves.
class BriefingContainerView : public Engine::Component {
public:
    static void Describe(Engine::Fields<BriefingContainerView>& fields) {
        fields("_levelTitle", &BriefingContainerView::_levelTitle);
        fields("_levelTime", &BriefingContainerView::_levelTime);
        fields("_levelNarrative", &BriefingContainerView::_levelNarrative);
        fields("_wavesAmount", &BriefingContainerView::_wavesAmount);
        fields("_starsParent", &BriefingContainerView::_starsParent);
        fields("_fullStar", &BriefingContainerView::_fullStar);
    }

    /// Throws when the level has no record; what was filled before stays.
    void Init(LevelID levelID, IStaticDataService& staticDataService, IPersistentProgressService& progressService,
              LocalizationService& localizationService);

    /// The hour a level is played at: level 1 is 08:00, level 12 is 19:00.
    static std::string ClockOf(int levelNumber);

private:
    Engine::Ref<Engine::Text> _levelTitle, _levelTime, _levelNarrative, _wavesAmount;
    Engine::Ref<Engine::SceneObject> _starsParent;
    std::shared_ptr<Engine::Sprite> _fullStar;
    std::vector<Engine::Ref<Engine::Image>> _stars;
    glm::vec4 _starColor{1};
    LevelID _levelID = LevelID::Level_1;
};

class LevelBriefingWindow : public WindowBase {
public:
    static constexpr int MIN_TOWERS_TO_OPEN_SLOTS = 5;

    static void Describe(Engine::Fields<LevelBriefingWindow>& fields) {
        fields.Base<WindowBase>();
        fields("_briefingContainer", &LevelBriefingWindow::_briefingContainer);
        fields("_towersContainer", &LevelBriefingWindow::_towersContainer);
        fields("_playerSlotsContainer", &LevelBriefingWindow::_playerSlotsContainer);
        fields.Inject(&LevelBriefingWindow::ConstructBriefing);
    }

    void ConstructBriefing(IPersistentProgressService& progressService, IStaticDataService& staticDataService,
                           SystemActions& systemActions, ISaveLoadService& saveLoadService);

    void Init(LevelID levelID);
    bool CanSwitchSlots() const;
    void CloseWindow() override;
    LevelID Level() const { return _levelId; }

protected:
    void SubscribeUpdates() override;
    void Cleanup() override;

private:
    void StartPressed(std::vector<TowerID> towers);

    Engine::Ref<BriefingContainerView> _briefingContainer;
    Engine::Ref<TowersContainerView> _towersContainer;
    Engine::Ref<PlayerSlotsContainerView> _playerSlotsContainer;
    IPersistentProgressService* _progressService = nullptr;
    IStaticDataService* _staticDataService = nullptr;
    SystemActions* _systemActions = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
    Engine::Ref<WindowFadeComponent> _fadeComponent;
    LevelID _levelId = LevelID::Level_1;
    bool _subscribed = false;
    bool _closing = false;
};

} // namespace Quillmoor
