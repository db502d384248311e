/*
 * Declares the components that make up the bestiary screen and the events that tie them together.
 * A clicked SpamItem passes itself to its listener, SpamItemsContainerView reports just the enemy
 * kind, and BestiaryWindow hands that kind to the stats and reward panels. RewardContainerView
 * reports back the kind whose reward was taken, and the window uses it to switch off the matching
 * dots in the grid. The views keep services as plain pointers that they do not own, so Init has to
 * run before a view is used and the services have to outlive it.
 */
#pragma once
// The parts of the bestiary: the grid of entries (one per enemy kind, locked until the kind has been met), the
// details panel with the kind's name, story, stats, resistances and damage type, and the button that pays the
// one-time dopamine reward for each kind. StatElement is one icon-and-text line of the panel.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "infrastructure/data/Enums.h"

#include <glm/vec4.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
// Forward declarations are enough here because the members hold these types only through Ref,
// shared_ptr or pointers. A source file that calls into them has to include their own headers.
class Button;
class CanvasGroup;
class Image;
class RawImage;
class SceneObject;
class Text;
struct Sprite;
} // namespace Engine

namespace Quillmoor {

class BestiaryNotification;
class IPersistentProgressService;
class ISaveLoadService;
class ISoundService;
class IStaticDataService;
class LocalizationService;
class NotificationDot;
class PlayerBestiaryProgress;
class PlayerCurrency;
class PlayerProgress;
class PopUpCaller;

class StatElement : public Engine::Component {
public:
    static void Describe(Engine::Fields<StatElement>& fields) {
        fields("_icon", &StatElement::_icon);
        fields("_text", &StatElement::_text);
        fields("_defaultColor", &StatElement::_defaultColor);
    }

    void SetText(std::string text);
    void SetText(std::string text, glm::vec4 color);
    // The getters hand out a copy of the reference, not the element itself. It may be empty when
    // the scene sets no icon or text, so check it before use.
    Engine::Ref<Engine::Image> Icon() const { return _icon; }
    Engine::Ref<Engine::Text> Text() const { return _text; }

private:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _text;
    // Red, green, blue and alpha from 0 to 1, here about 244, 241, 255 on the 0 to 255 scale and
    // fully opaque. It is also a described field, so this value is only the starting one.
    glm::vec4 _defaultColor{0.957f, 0.945f, 1.0f, 1.0f};
};

class SpamItem : public Engine::Component {
public:
    static void Describe(Engine::Fields<SpamItem>& fields) {
        fields("_enemyType", &SpamItem::_enemyType);
        fields("_paddingImage", &SpamItem::_paddingImage);
        fields("_spamIconImage", &SpamItem::_spamIconImage);
        fields("_spamPortrait", &SpamItem::_spamPortrait);
        fields("_lockedIconImage", &SpamItem::_lockedIconImage);
        fields("_defaultPaddingSprite", &SpamItem::_defaultPaddingSprite);
        fields("_selectedPaddingSprite", &SpamItem::_selectedPaddingSprite);
    }

    // The services are references and so required. The notifications come as a pointer because the
    // window passes on the result of GetNotificationData as it is.
    void Init(IStaticDataService& staticDataService, IPersistentProgressService& progressService,
              BestiaryNotification* bestiaryNotifications);
    void SelectItem();
    void DeselectItem();
    /// Switches its dot off (the reward of its kind has been taken).
    void DisableNotification();

    // Inside this class the getter hides the enum of the same name, so the return type here and
    // the type of _enemyType need the namespace in front.
    Quillmoor::EnemyType EnemyType() const { return _enemyType; }
    bool NotificationEnabled() const;
    bool RewardCollected() const;
    bool Locked() const { return _locked; }

    Engine::Event<SpamItem*> OnItemClicked;

protected:
    void OnDestroy() override;

private:
    void Clicked();
    void ShowPicture();

    // The initializer can use the bare EnemyType, because name lookup in front of :: skips
    // functions and finds the enum.
    Quillmoor::EnemyType _enemyType = EnemyType::Spidey;
    Engine::Ref<Engine::Image> _paddingImage;
    Engine::Ref<Engine::Image> _spamIconImage;
    Engine::Ref<Engine::RawImage> _spamPortrait; // the model's portrait, for kinds without a picture of their own
    Engine::Ref<Engine::Image> _lockedIconImage;
    std::shared_ptr<Engine::Sprite> _defaultPaddingSprite;
    std::shared_ptr<Engine::Sprite> _selectedPaddingSprite;

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<NotificationDot> _notificationDot;
    IStaticDataService* _staticDataService = nullptr;
    PlayerProgress* _progress = nullptr;
    BestiaryNotification* _bestiaryNotifications = nullptr;
    // Starts as true, so an entry counts as locked until Init has looked at the player's progress.
    bool _locked = true;
    bool _listening = false;
};

// Describe lists no fields here, so the list of entries is not read from scene data and has to be
// filled in code.
class SpamItemsContainerView : public Engine::Component {
public:
    static void Describe(Engine::Fields<SpamItemsContainerView>&) {}

    // The progress service comes first here, while SpamItem::Init takes the static data first. The
    // types differ, so a mix-up does not compile.
    void Init(IPersistentProgressService& progressService, IStaticDataService& staticDataService,
              BestiaryNotification* bestiaryNotifications);
    /// Switches off the dot of every entry of the kind.
    void UpdateNotification(EnemyType type);
    // BestiaryWindow::HasNotification returns this answer, so it decides whether the window as a
    // whole reports something new.
    bool NotificationEnabled() const;
    const std::vector<Engine::Ref<SpamItem>>& Items() const { return _spamItems; }

    Engine::Event<EnemyType> OnItemClicked;

protected:
    void OnDestroy() override;

private:
    void ItemClicked(SpamItem* item);

    std::vector<Engine::Ref<SpamItem>> _spamItems;
    IPersistentProgressService* _persistentProgress = nullptr;
    IStaticDataService* _staticDataService = nullptr;
    BestiaryNotification* _bestiaryNotifications = nullptr;
};

class RewardContainerView : public Engine::Component {
public:
    static void Describe(Engine::Fields<RewardContainerView>& fields) {
        fields("_collectButton", &RewardContainerView::_collectButton);
    }

    void Init(IPersistentProgressService& progressService, IStaticDataService& staticDataService,
              LocalizationService& localizationService, ISaveLoadService& saveLoadService, ISoundService& soundService);
    // The window calls this on each entry click, right after the stats panel has loaded the same
    // kind, so both panels show one enemy.
    void LoadEnemy(EnemyType type);

    // Carries the kind that was paid out. BestiaryWindow::UpdateNotification listens and passes it
    // to the grid.
    Engine::Event<EnemyType> OnRewardCollected;

protected:
    void OnDestroy() override;

private:
    void Collect();
    void ShowCollected();

    Engine::Ref<Engine::Button> _collectButton;
    Engine::Ref<NotificationDot> _notificationDot;
    Engine::Ref<Engine::Text> _collectButtonText;
    Engine::Ref<Engine::CanvasGroup> _buttonCanvas;
    LocalizationService* _localizationService = nullptr;
    PlayerBestiaryProgress* _bestiaryProgress = nullptr;
    PlayerCurrency* _playerCurrency = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
    ISoundService* _soundService = nullptr;
    // Starts empty, a state that a plain EnemyType could not tell apart from a real kind.
    std::optional<EnemyType> _currentEnemy;
    int _dopamineReward = 0;
    bool _listening = false;
};

class StatsContainerView : public Engine::Component {
public:
    static constexpr size_t RESISTANCE_COUNT = 4; // fire, lightning, physical, laser
    static constexpr size_t STAT_COUNT = 4;       // damage to units, health, speed, damage to the base

    static void Describe(Engine::Fields<StatsContainerView>& fields) {
        fields("_damageTypeImage", &StatsContainerView::_damageTypeImage);
        fields("_enemyName", &StatsContainerView::_enemyName);
        fields("_enemyNarrativeText", &StatsContainerView::_enemyNarrativeText);
        fields("_resistanceLayout", &StatsContainerView::_resistanceLayout);
        fields("_enemyStatsLayout", &StatsContainerView::_enemyStatsLayout);
        fields("_vulnerabilityColor", &StatsContainerView::_vulnerabilityColor);
        fields("_resistanceColor", &StatsContainerView::_resistanceColor);
    }

    void Init(IStaticDataService& staticDataService, LocalizationService& localizationService);
    void LoadEnemyInfo(EnemyType type);

    /// The resistance line of a damage type, in the layout's order.
    static size_t ResistanceIndex(DamageType type);

private:
    Engine::Ref<Engine::Image> _damageTypeImage;
    Engine::Ref<Engine::Text> _enemyName;
    Engine::Ref<Engine::Text> _enemyNarrativeText;
    Engine::Ref<Engine::SceneObject> _resistanceLayout;
    Engine::Ref<Engine::SceneObject> _enemyStatsLayout;
    // Pink, about 252, 104, 178 on the 0 to 255 scale, against the cyan of about 8, 250, 255
    // below. Both are described fields, so scene data can replace them.
    glm::vec4 _vulnerabilityColor{0.988f, 0.408f, 0.698f, 1.0f};
    glm::vec4 _resistanceColor{0.031f, 0.980f, 1.0f, 1.0f};

    // These two lists are not described fields. The scene supplies the two layout objects instead,
    // and the lines are kept here at run time.
    std::vector<Engine::Ref<StatElement>> _resistanceElements;
    std::vector<Engine::Ref<StatElement>> _statsElements;
    IStaticDataService* _staticData = nullptr;
    LocalizationService* _localizationService = nullptr;
    Engine::Ref<PopUpCaller> _damageTypePopUp;
};

} // namespace Quillmoor
