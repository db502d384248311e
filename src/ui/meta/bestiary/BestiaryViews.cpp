/*
 * Shows the bestiary: a grid of enemies, a panel with the details of one, and the button for its
 * one-time reward. A tap on an entry goes through SpamItem to the grid, which passes the enemy's
 * type on and moves the highlight; LoadEnemyInfo and LoadEnemy take such a type and fill the panel
 * and the button. Whether an enemy is met and whether its reward is taken is read from the
 * player's BestiaryProgress, which grid and reward button share. The Init methods have to run
 * before the others, since they set the services and collect the child elements.
 */
#include "ui/meta/bestiary/BestiaryViews.h"

#include "engine/assets/Assets.h"
#include "engine/render/Portraits.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "infrastructure/data/UnitStaticData.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/progress/Notifications.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISaveLoadService.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "ui/meta/PopUps.h"
#include "ui/windows/EnemyAlertWindow.h"
#include "ui/windows/NotificationDot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Quillmoor {

namespace {

// Null when there is no service, no record, or a record that is not an enemy's. The type is
// converted by its number, so an enemy must have the same value in EnemyType and in UnitType.
std::shared_ptr<EnemyStaticData> EnemyRecord(IStaticDataService* staticData, EnemyType type) {
    return staticData ? std::dynamic_pointer_cast<EnemyStaticData>(staticData->GetUnitData(UnitType(int(type))))
                      : nullptr;
}

std::string_view ResistanceKey(EResistanceType type) {
    switch (type) {
    case EResistanceType::None:
        return "NONE";
    case EResistanceType::Resistance:
        return "RESISTANCE";
    case EResistanceType::Vulnerability:
        return "VULNERABILITY";
    }
    // Reached only by a value outside the enumerators, which then reads as no resistance.
    return "NONE";
}

bool Holds(const std::vector<EnemyType>& list, EnemyType type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

// The dot is initialised before it is handed out, so callers can switch it right away. Without a
// dot the result is an empty reference, which callers check through Get().
Engine::Ref<NotificationDot> FirstDot(Engine::SceneObject& object) {
    auto* dot = object.GetComponentInChildren<NotificationDot>(true);
    if (dot)
        dot->Init();
    return Engine::Ref<NotificationDot>(dot);
}

} // namespace

// ---- one line of the details panel ----

void StatElement::SetText(std::string text) {
    // Passing the default colour explicitly also undoes a resistance or vulnerability colour left
    // by the enemy shown before.
    SetText(std::move(text), _defaultColor);
}

void StatElement::SetText(std::string text, glm::vec4 color) {
    if (auto* label = _text.Get()) {
        label->SetText(std::move(text));
        label->SetColor(color);
    }
}

// ---- an entry ----

void SpamItem::Init(IStaticDataService& staticDataService, IPersistentProgressService& progressService,
                    BestiaryNotification* bestiaryNotifications) {
    _staticDataService = &staticDataService;
    _progress = &progressService.Progress();
    _bestiaryNotifications = bestiaryNotifications;
    _button = Engine::Ref<Engine::Button>(Owner().GetComponent<Engine::Button>());
    _notificationDot = FirstDot(Owner());
    // Switched off first, because a locked entry returns early below and would otherwise keep the
    // dot in whatever state it had.
    if (auto* dot = _notificationDot.Get())
        dot->Disable();
    if (auto* button = _button.Get(); button && !_listening) {
        button->OnClick.Add(this, &SpamItem::Clicked);
        _listening = true;
    }

    const bool met = Holds(_progress->BestiaryProgress.EnemyInBestiary(), _enemyType);
    // An enemy the player has met still stays locked when it has no static record, as there would
    // be nothing to draw or describe.
    _locked = !met || !EnemyRecord(_staticDataService, _enemyType);
    if (auto* padding = _paddingImage.Get())
        padding->SetSprite(_defaultPaddingSprite);
    if (auto* locked = _lockedIconImage.Get())
        locked->Owner().SetActive(_locked);
    if (auto* button = _button.Get())
        button->SetInteractable(!_locked);
    // Both pictures are hidden, since ShowPicture, which otherwise chooses between them, is not
    // reached for a locked entry.
    if (_locked) {
        if (auto* icon = _spamIconImage.Get())
            icon->Owner().SetActive(false);
        if (auto* portrait = _spamPortrait.Get())
            portrait->Owner().SetActive(false);
        return;
    }
    ShowPicture();
    // The dot ends up off only if the reward is taken and the entry has been seen. A taken reward
    // on an unseen entry still lights it, and so does a missing notification record, which counts
    // as unseen.
    if (auto* dot = _notificationDot.Get()) {
        if (RewardCollected())
            dot->Disable();
        else
            dot->Enable();
        if (!_bestiaryNotifications || !_bestiaryNotifications->IsEnemyNotificationSeen(_enemyType))
            dot->Enable();
    }
}

// Shows at most one of two pictures: the sprite from the record if there is one, otherwise a
// portrait of the model. The one not used is hidden, and with neither both are.
void SpamItem::ShowPicture() {
    auto record = EnemyRecord(_staticDataService, _enemyType);
    std::shared_ptr<Engine::Sprite> sprite = record ? record->BestiarySprite().Get() : nullptr;
    if (auto* icon = _spamIconImage.Get()) {
        if (sprite)
            icon->SetSprite(sprite);
        icon->Owner().SetActive(sprite != nullptr);
    }
    // A kind without a picture of its own is drawn from its model.
    std::shared_ptr<Engine::Texture> texture;
    if (!sprite && record) {
        const std::string model = EnemyAlertWindow::PortraitModelOf(*record);
        // The asset is checked first, so a portrait is requested only for a model that exists.
        if (!model.empty() && Engine::Assets::Exists(model))
            texture = Engine::Portraits::Get(model);
    }
    if (auto* portrait = _spamPortrait.Get()) {
        if (texture)
            portrait->SetTexture(texture);
        portrait->Owner().SetActive(texture != nullptr);
    }
}

bool SpamItem::NotificationEnabled() const {
    const auto* dot = _notificationDot.Get();
    return dot && dot->NotificationEnabled();
}

bool SpamItem::RewardCollected() const {
    return _progress && Holds(_progress->BestiaryProgress.EnemyRewardCollected(), _enemyType);
}

void SpamItem::SelectItem() {
    if (auto* padding = _paddingImage.Get())
        padding->SetSprite(_selectedPaddingSprite);
}

void SpamItem::DeselectItem() {
    if (auto* padding = _paddingImage.Get())
        padding->SetSprite(_defaultPaddingSprite);
}

void SpamItem::DisableNotification() {
    if (auto* dot = _notificationDot.Get())
        dot->Disable();
}

void SpamItem::Clicked() {
    // Listeners are told before the entry is marked as seen. The dot goes out here only when the
    // reward is already taken; otherwise it stays as a reminder until DisableNotification is
    // called.
    OnItemClicked(this);
    if (_bestiaryNotifications)
        _bestiaryNotifications->EnemyNotificationSeen(_enemyType);
    if (RewardCollected())
        DisableNotification();
}

void SpamItem::OnDestroy() {
    if (auto* button = _button.Get(); button && _listening)
        button->OnClick.Remove(this, &SpamItem::Clicked);
    _listening = false;
}

// ---- the grid ----

void SpamItemsContainerView::Init(IPersistentProgressService& progressService, IStaticDataService& staticDataService,
                                  BestiaryNotification* bestiaryNotifications) {
    _persistentProgress = &progressService;
    _staticDataService = &staticDataService;
    _bestiaryNotifications = bestiaryNotifications;
    // The old handlers come off before the list is rebuilt. Otherwise an entry found again would
    // report each tap twice after a second Init.
    for (auto& item : _spamItems)
        if (auto* live = item.Get())
            live->OnItemClicked.Remove(this, &SpamItemsContainerView::ItemClicked);
    _spamItems.clear();
    for (SpamItem* item : Owner().GetComponentsInChildren<SpamItem>(true))
        _spamItems.emplace_back(item);
    for (auto& item : _spamItems)
        item->Init(staticDataService, progressService, bestiaryNotifications);
    for (auto& item : _spamItems)
        item->OnItemClicked.Add(this, &SpamItemsContainerView::ItemClicked);
}

// All entries are deselected, the tapped one included, so its own selection has to come last. The
// type goes out before the highlight moves.
void SpamItemsContainerView::ItemClicked(SpamItem* item) {
    OnItemClicked(item->EnemyType());
    for (auto& other : _spamItems)
        if (auto* live = other.Get())
            live->DeselectItem();
    item->SelectItem();
}

// Meant for a reward taken elsewhere: the grid finds the entry by its type and puts out its dot
// without rebuilding anything.
void SpamItemsContainerView::UpdateNotification(EnemyType type) {
    for (auto& item : _spamItems)
        if (auto* live = item.Get(); live && live->EnemyType() == type)
            live->DisableNotification();
}

bool SpamItemsContainerView::NotificationEnabled() const {
    return std::any_of(_spamItems.begin(), _spamItems.end(),
                       [](const Engine::Ref<SpamItem>& item) { return item && item->NotificationEnabled(); });
}

void SpamItemsContainerView::OnDestroy() {
    for (auto& item : _spamItems)
        if (auto* live = item.Get())
            live->OnItemClicked.Remove(this, &SpamItemsContainerView::ItemClicked);
    _spamItems.clear();
}

// ---- the reward ----

void RewardContainerView::Init(IPersistentProgressService& progressService, IStaticDataService& staticDataService,
                               LocalizationService& localizationService, ISaveLoadService& saveLoadService,
                               ISoundService& soundService) {
    _localizationService = &localizationService;
    _saveLoadService = &saveLoadService;
    _soundService = &soundService;
    // This pointer and the next reach into the object that Progress() returns, so they hold only
    // as long as that object lives.
    _playerCurrency = &progressService.Progress().Currency;
    _bestiaryProgress = &progressService.Progress().BestiaryProgress;
    _dopamineReward = staticDataService.GetDopamineReward(WindowID::Bestiary);
    if (auto* button = _collectButton.Get()) {
        // Hidden until LoadEnemy names an enemy, because before that there is no reward to offer.
        button->Owner().SetActive(false);
        _collectButtonText = Engine::Ref<Engine::Text>(button->Owner().GetComponentInChildren<Engine::Text>(true));
        _buttonCanvas = Engine::Ref<Engine::CanvasGroup>(button->Owner().GetComponent<Engine::CanvasGroup>());
    }
    _notificationDot = FirstDot(Owner());
    if (auto* button = _collectButton.Get(); button && !_listening) {
        button->OnClick.Add(this, &RewardContainerView::Collect);
        _listening = true;
    }
}

void RewardContainerView::LoadEnemy(EnemyType type) {
    // Collect pays for the enemy remembered here, so it has to be set before the button can be
    // pressed.
    _currentEnemy = type;
    if (auto* button = _collectButton.Get())
        button->Owner().SetActive(true);
    if (_bestiaryProgress && Holds(_bestiaryProgress->EnemyRewardCollected(), type)) {
        ShowCollected();
        return;
    }
    // Brings back full opacity after ShowCollected has dimmed the button to 0.5 for an enemy
    // viewed earlier.
    if (auto* canvas = _buttonCanvas.Get())
        canvas->SetAlpha(1);
    if (auto* text = _collectButtonText.Get(); text && _localizationService)
        text->SetText((*_localizationService)(std::string(LocalizationConst::BESTIARY) + "/RECEIVE") +
                      fmt::format("<color=#FC68B2> <size=120%>+{0} <sprite index=0, color=#FC68B2>", _dopamineReward));
    if (auto* button = _collectButton.Get())
        button->SetInteractable(true);
    if (auto* dot = _notificationDot.Get())
        dot->Enable();
}

// Serves both an enemy whose reward was taken long ago and one just paid, so the two look alike.
void RewardContainerView::ShowCollected() {
    if (auto* canvas = _buttonCanvas.Get())
        canvas->SetAlpha(0.5f);
    if (auto* button = _collectButton.Get())
        button->SetInteractable(false);
    if (auto* text = _collectButtonText.Get(); text && _localizationService)
        text->SetText((*_localizationService)(std::string(LocalizationConst::BESTIARY) + "/RECEIVED"));
    if (auto* dot = _notificationDot.Get())
        dot->Disable();
}

void RewardContainerView::Collect() {
    // The saved list decides, not the button: two taps in one frame reach here before the button is redrawn.
    if (!_currentEnemy || !_bestiaryProgress || Holds(_bestiaryProgress->EnemyRewardCollected(), *_currentEnemy))
        return;
    const EnemyType kind = *_currentEnemy;
    if (_soundService)
        _soundService->PlayExtraMoneySound();
    // The enemy goes on the collected list before the payment, which makes the check above turn
    // away a repeated call. Saving follows once both changes are made.
    _bestiaryProgress->CollectEnemyReward(kind);
    _playerCurrency->IncreaseDopamine(_dopamineReward);
    _saveLoadService->SaveMainProgress();
    ShowCollected();
    // Raised last, when the payment is saved and the button redrawn, so listeners meet the
    // finished state.
    OnRewardCollected(kind);
}

void RewardContainerView::OnDestroy() {
    if (auto* button = _collectButton.Get(); button && _listening)
        button->OnClick.Remove(this, &RewardContainerView::Collect);
    _listening = false;
}

// ---- the details ----

size_t StatsContainerView::ResistanceIndex(DamageType type) {
    // Fixes the order of the elements in the resistance layout: fire, lightning, physical, laser.
    // Rearranging them in the scene without changing this would put texts and icons under the
    // wrong damage type. A value outside the enumerators counts as physical.
    switch (type) {
    case DamageType::Fire:
        return 0;
    case DamageType::Lightning:
        return 1;
    case DamageType::Physical:
        return 2;
    case DamageType::Laser:
        return 3;
    }
    return 2;
}

void StatsContainerView::Init(IStaticDataService& staticDataService, LocalizationService& localizationService) {
    _staticData = &staticDataService;
    _localizationService = &localizationService;
    // Emptied first so that a second Init does not append the same elements again, which would
    // leave duplicates in the lists.
    _resistanceElements.clear();
    _statsElements.clear();
    if (auto* layout = _resistanceLayout.Get())
        for (StatElement* element : layout->GetComponentsInChildren<StatElement>(true))
            _resistanceElements.emplace_back(element);
    if (auto* layout = _enemyStatsLayout.Get())
        for (StatElement* element : layout->GetComponentsInChildren<StatElement>(true))
            _statsElements.emplace_back(element);
    if (auto* image = _damageTypeImage.Get())
        _damageTypePopUp = Engine::Ref<PopUpCaller>(image->Owner().GetComponentInChildren<PopUpCaller>(true));
    // The panel stays hidden until LoadEnemyInfo has an enemy to show. This comes last, after the
    // child elements have been found.
    Owner().SetActive(false);
}

void StatsContainerView::LoadEnemyInfo(EnemyType type) {
    Owner().SetActive(true);
    auto record = EnemyRecord(_staticData, type);
    LocalizationService& localized = *_localizationService;
    const std::string kind = std::string(LocalizationConst::SPAM) + "/" + UpperNameOf(type);
    if (auto* name = _enemyName.Get())
        name->SetText(localized(kind + " CAPS"));
    if (auto* story = _enemyNarrativeText.Get())
        story->SetText(localized(kind + " BESTIARY"));
    // Name and story need only the type; everything below reads the record.
    if (!record)
        return;

    const std::string table = std::string(LocalizationConst::BESTIARY) + "/";
    for (const DefenceType& defence : record->DefenceTypes()) {
        const size_t index = ResistanceIndex(defence.DamageType);
        // A layout with fewer elements than damage types is allowed; the types without an element
        // are passed over.
        if (index >= _resistanceElements.size() || !_resistanceElements[index])
            continue;
        StatElement& element = *_resistanceElements[index];
        // The ratio is compared with 1: 1.5 reads as a vulnerability, 0.5 as a resistance, and
        // exactly 1 as neither, in the element's default colour.
        if (defence.CurrentResistanceRatio > 1)
            element.SetText(localized(table + std::string(ResistanceKey(EResistanceType::Vulnerability))),
                            _vulnerabilityColor);
        else if (defence.CurrentResistanceRatio < 1)
            element.SetText(localized(table + std::string(ResistanceKey(EResistanceType::Resistance))),
                            _resistanceColor);
        else
            element.SetText(localized(table + std::string(ResistanceKey(EResistanceType::None))));
    }

    // Null for an enemy whose record carries no damage to units. Such an enemy gets the localized
    // "-" in place of the number and no damage icon.
    auto dealer = std::dynamic_pointer_cast<DamageDealingEnemyData>(record);
    // Positions are fixed as damage to units, health, speed and damage to base, and must match the
    // order in the stats layout. A missing element is skipped.
    auto stat = [&](size_t index, std::string text) {
        if (index < _statsElements.size() && _statsElements[index])
            _statsElements[index]->SetText(std::move(text));
    };
    stat(0, dealer ? fmt::format("{:.0f}", dealer->DamageToUnits()) : localized(table + "-"));
    stat(1, fmt::format("{:.0f}", record->Health()));
    // Speed keeps two decimals, so 1.5 appears as "1.50", while health above is rounded to a whole
    // number.
    stat(2, fmt::format("{:.2f}", record->MovingSpeed()));
    stat(3, fmt::format("{}", record->DamageToBase()));

    auto* image = _damageTypeImage.Get();
    if (!image)
        return;
    if (!dealer) {
        image->Owner().SetActive(false);
        return;
    }
    const size_t index = ResistanceIndex(dealer->DamageType());
    // The icon is borrowed from the resistance element of the same damage type, so both places
    // show the same picture. If that element or its icon is missing, the image keeps its sprite.
    if (index < _resistanceElements.size() && _resistanceElements[index])
        if (auto* icon = _resistanceElements[index]->Icon().Get())
            image->SetSprite(icon->GetSprite());
    // Needed after an enemy without damage, for which the image was switched off.
    image->Owner().SetActive(true);
    // The pop-up gets a table and a key rather than finished text; the key is the upper-case name
    // of the damage type followed by " DAMAGE".
    if (auto* popUp = _damageTypePopUp.Get())
        popUp->SetText(LocalizationConst::BESTIARY, UpperNameOf(dealer->DamageType()) + " DAMAGE");
}

} // namespace Quillmoor
