/*
 * Runs the tower list: container Init binds buttons to towers by their order in the layout, then
 * wires the unlocked ones and locks the rest. A click lights the button's padding and raises
 * OnButtonClicked, which the container answers by moving the highlight, fading the content out and
 * refreshing the dot. When the first content group has faded out, OnTowerButtonClick tells
 * listeners to swap the content, and the groups fade back in. Init subscribes without removing
 * earlier handlers, so CleanUp has to run before a repeated Init.
 */
#include "ui/meta/towermenu/TowerButtons.h"

#include "engine/assets/Assets.h"
#include "engine/render/Portraits.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "infrastructure/data/TowerStaticData.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/INotificationService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "ui/meta/PopUps.h"
#include "ui/meta/towermenu/GradeDescriptionContainerView.h"

#include <algorithm>

namespace Quillmoor {

namespace {

// Halves red, green and blue but keeps alpha at 1, so a locked button is darkened and not
// see-through.
constexpr glm::vec4 LockedTint{0.5f, 0.5f, 0.5f, 1};

} // namespace

// ---- one tower ----

void TowerButton::Awake() {
    NotificationButton::Awake();
    _button = Engine::Ref<Engine::Button>(Owner().GetComponent<Engine::Button>());
    DisableDot();
}

Engine::Button* TowerButton::Control() const {
    return _button.Get();
}

float TowerButton::PaddingAlpha() const {
    auto* padding = _paddingImage.Get();
    return padding ? padding->Color().a : 0;
}

// Can be called again on the same button. It must run before SetPortrait, which looks at the
// sprite set here, and before TowerNotAvailable, which drops the click handler added here.
void TowerButton::Init(std::shared_ptr<Engine::Sprite> icon, Quillmoor::TowerID towerID) {
    if (auto* image = _iconImage.Get()) {
        // A null icon leaves the image's present sprite in place; the image is hidden if it then
        // has no sprite at all.
        if (icon)
            image->SetSprite(std::move(icon));
        image->Owner().SetActive(image->GetSprite() != nullptr);
    }
    _towerID = towerID;
    if (auto* caller = _popUpCaller.Get())
        caller->Owner().SetActive(false);
    // Both calls go through FadePadding, which kills the running fade, so for spam control the
    // later fade to 1 replaces the fade to 0.
    DisablePadding();
    if (_towerID == Quillmoor::TowerID::SpamControl)
        EnablePadding();
    if (auto* button = _button.Get()) {
        // Removing first keeps one subscription when Init is repeated; otherwise one click would
        // raise OnButtonClicked twice.
        button->OnClick.Remove(this, &TowerButton::NotifyItemClicked);
        button->OnClick.Add(this, &TowerButton::NotifyItemClicked);
    }
}

void TowerButton::SetPortrait(const std::string& modelKey) {
    auto* portrait = _portrait.Get();
    auto* icon = _iconImage.Get();
    // The icon wins over the model picture. The portrait is drawn if there is no icon sprite, the
    // key is not empty and the asset exists; otherwise its object is switched off.
    const bool hasIcon = icon && icon->GetSprite();
    if (!portrait)
        return;
    const bool drawn = !hasIcon && !modelKey.empty() && Engine::Assets::Exists(modelKey);
    if (drawn)
        portrait->SetTexture(Engine::Portraits::Get(modelKey));
    portrait->Owner().SetActive(drawn);
}

// Expects Init to have run: it undoes the highlight, the click handler and the hidden tooltip that
// Init set up, and the tooltip text needs the stored tower id.
void TowerButton::TowerNotAvailable(int openLevel) {
    DisablePadding();
    if (auto* button = _button.Get()) {
        if (auto* graphic = Owner().GetComponent<Engine::Image>())
            graphic->SetColor(LockedTint);
        button->OnClick.Clear();
        button->SetBindings({});
    }
    // Either picture may be absent. Both are tinted because the button shows the icon or the
    // portrait depending on what SetPortrait found.
    for (Engine::Graphic* picture :
         {static_cast<Engine::Graphic*>(_iconImage.Get()), static_cast<Engine::Graphic*>(_portrait.Get())})
        if (picture)
            picture->SetColor(LockedTint);
    if (auto* caller = _popUpCaller.Get()) {
        caller->Owner().SetActive(true);
        // A tower that no level hands out names itself rather than a level that does not exist.
        if (openLevel > 0)
            caller->SetAvailableAtLevel(openLevel);
        else
            caller->SetText("TOWERS", UpperNameOf(_towerID) + " CAPS");
    }
    DisableDot();
}

// Takes away just this button's own click handler and stops its fade. Handlers that others added
// to OnButtonClicked are theirs to remove, as the container's CleanUp does.
void TowerButton::CleanUp() {
    if (auto* button = _button.Get())
        button->OnClick.Remove(this, &TowerButton::NotifyItemClicked);
    _fadeTweener.Kill();
}

void TowerButton::FadePadding(float alpha) {
    // One fade at a time: a fade still running towards the other value would write the same alpha
    // as the new one.
    _fadeTweener.Kill();
    Engine::Ref<Engine::Image> padding = _paddingImage;
    if (!padding)
        return;
    // Starts from the alpha the padding has now, so a fade reversed halfway goes on from there
    // without a jump. The lambdas hold the image reference and not this button.
    _fadeTweener = Engine::Tween::To<float>(
                       padding, [padding] { return padding->Color().a; }, [padding](float a) { padding->SetAlpha(a); },
                       alpha, FADE_DURATION)
                       .BindTo(Engine::Ref<Engine::Object>(this));
}

void TowerButton::NotifyItemClicked() {
    EnablePadding();
    OnButtonClicked(this);
}

// ---- the list ----

void TowerButtonsContainer::Init(IStaticDataService& staticDataService, PlayerTowersProgress& towersProgress,
                                 INotificationService& notificationService) {
    _staticDataService = &staticDataService;
    _towersProgress = &towersProgress;
    _notificationService = &notificationService;
    // One tween slot per content group, because FadeGroup uses the same index for both lists.
    _fadeContentTweener.assign(_towerContentGroups.size(), Engine::Tween());

    _towerItems.clear();
    if (auto* layout = _towersLayout.Get())
        for (auto* button : layout->Owner().GetComponentsInChildren<TowerButton>(true))
            _towerItems.emplace_back(button);

    for (size_t i = 0; i < _towerItems.size(); ++i) {
        auto* button = _towerItems[i].Get();
        // The position in the layout is the tower id: the third button gets id 2. Reordering the
        // buttons in the scene changes which tower each one stands for.
        std::shared_ptr<TowerStaticData> record = staticDataService.GetTowerData(int(i));
        if (!button || !record)
            continue;
        std::shared_ptr<Engine::Sprite> icon;
        if (record->TowerButtonSprite && Engine::Assets::Exists(record->TowerButtonSprite.Key()))
            icon = record->TowerButtonSprite.Get();
        button->Init(icon, TowerID(i));
        if (!record->GradesStaticData().empty())
            button->SetPortrait(GradeDescriptionContainerView::PortraitModelOf(record->GradesStaticData().front()));
    }

    // A negative count would turn into a huge size_t and unlock the whole list, so it is raised to
    // 0 first. With a count of 3, buttons 0 to 2 are wired and the rest are locked.
    const size_t available = size_t(std::max(0, towersProgress.AvailableTowers()));
    for (size_t i = 0; i < _towerItems.size(); ++i) {
        auto* button = _towerItems[i].Get();
        if (!button)
            continue;
        if (i < available) {
            button->OnButtonClicked.Add(this, &TowerButtonsContainer::SwitchPadding);
            button->OnButtonClicked.Add(this, &TowerButtonsContainer::FadeContent);
            button->OnButtonClicked.Add(this, &TowerButtonsContainer::ValidateNotifications);
        } else {
            // Comes after the loop that calls Init on the buttons, since Init would subscribe the
            // click again and hide the tooltip.
            button->TowerNotAvailable(staticDataService.GetTowerOpenLevel(TowerID(i)));
        }
    }
}

void TowerButtonsContainer::UpdateNotifications() {
    if (!_towersProgress)
        return;
    const size_t available = size_t(std::max(0, _towersProgress->AvailableTowers()));
    // Stops at the unlocked count, so the dots of locked towers stay off as TowerNotAvailable left
    // them.
    for (size_t i = 0; i < _towerItems.size() && i < available; ++i)
        if (auto* button = _towerItems[i].Get())
            ValidateNotifications(button);
}

bool TowerButtonsContainer::HasNotification() const {
    for (const auto& item : _towerItems) {
        auto* button = item.Get();
        if (!button)
            continue;
        // A dot that is already lit counts too, even when the service is not set or reports
        // nothing for that tower.
        if ((_notificationService && _notificationService->TowerButtonHasNotification(button->TowerID())) ||
            button->NotificationEnabled())
            return true;
    }
    return false;
}

// Mirrors the subscriptions made in Init; a handler added there needs its removal here. The list
// itself is kept, and Init refills it.
void TowerButtonsContainer::CleanUp() {
    for (auto& item : _towerItems)
        if (auto* button = item.Get()) {
            button->OnButtonClicked.Remove(this, &TowerButtonsContainer::SwitchPadding);
            button->OnButtonClicked.Remove(this, &TowerButtonsContainer::FadeContent);
            button->OnButtonClicked.Remove(this, &TowerButtonsContainer::ValidateNotifications);
            button->CleanUp();
        }
    for (auto& tween : _fadeContentTweener)
        tween.Kill();
}

void TowerButtonsContainer::SwitchPadding(TowerButton* clicked) {
    for (auto& item : _towerItems)
        if (auto* button = item.Get()) {
            if (button == clicked)
                button->EnablePadding();
            else
                button->DisablePadding();
        }
}

Engine::Tween TowerButtonsContainer::FadeGroup(size_t index, float alpha) {
    Engine::Ref<Engine::CanvasGroup> group = _towerContentGroups[index];
    // The group's previous fade is stopped first, so a fade-in and a fade-out never drive the same
    // alpha together.
    _fadeContentTweener[index].Kill();
    _fadeContentTweener[index] = Engine::Tween::To<float>(
                                     group, [group] { return group->Alpha(); },
                                     [group](float a) { group->SetAlpha(a); }, alpha, CONTENT_FADE_DURATION)
                                     .SetEase(Engine::Ease::Linear)
                                     .BindTo(Engine::Ref<Engine::Object>(this));
    return _fadeContentTweener[index];
}

void TowerButtonsContainer::FadeContent(TowerButton* button) {
    const Quillmoor::TowerID towerID = button->TowerID();
    for (size_t i = 0; i < _towerContentGroups.size(); ++i) {
        Engine::Tween tween = FadeGroup(i, 0);
        // One group's completion stands for all, since the fades start together and last equally
        // long. Hooking each group would raise OnTowerButtonClick once per group.
        if (i == 0) {
            // The callback runs after the fade, when the container may be gone, so it holds a
            // reference that is checked before use.
            Engine::Ref<TowerButtonsContainer> self(this);
            tween.OnComplete([self, towerID] {
                if (auto* container = self.Get())
                    container->NotifyButtonClicked(towerID);
            });
        }
    }
}

void TowerButtonsContainer::NotifyButtonClicked(Quillmoor::TowerID towerID) {
    // Listeners swap the content while it is faded out, before the fade-in starts. With 0.3
    // seconds per half, the change comes about 0.3 seconds after the click and the content is
    // fully back at about 0.6.
    OnTowerButtonClick(towerID);
    for (size_t i = 0; i < _towerContentGroups.size(); ++i)
        FadeGroup(i, 1);
}

void TowerButtonsContainer::ValidateNotifications(TowerButton* button) {
    if (_notificationService && _notificationService->TowerButtonHasNotification(button->TowerID()))
        button->EnableNotification();
    else
        button->DisableNotification();
}

} // namespace Quillmoor
