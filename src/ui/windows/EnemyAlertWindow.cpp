/*
 * Runs the alert for an enemy kind in two stages: a badge slides in, and a click on it pauses the
 * game and opens a details panel, whose closing resumes the game and destroys the window. Init
 * fills in the texts, a first picture and the stats; Update replaces the picture a little later
 * with one posed from the living enemy. SubscribeUpdates binds the clicks and Cleanup releases
 * them. Flags for opened, closed and bound keep a repeated call from doing its work twice.
 */
#include "ui/windows/EnemyAlertWindow.h"

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/render/Model.h"
#include "engine/render/Portraits.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/data/UnitStaticData.h"
#include "infrastructure/helpers/PortraitModels.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/services/EventHub.h"
#include "infrastructure/services/IGlobalInputService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "ui/windows/NotificationDot.h"
#include "units/enemies/EnemyUnit.h"
#include "world/collectors/UnitCollector.h"

#include <algorithm>
#include <cctype>

namespace Quillmoor {

namespace {

// These words end the localization keys that StatKey builds, so they must match the text table.
// The last return covers a value outside the enum.
std::string_view BandName(EnemyAlertWindow::StatStrings band) {
    switch (band) {
    case EnemyAlertWindow::StatStrings::low:
        return "LOW";
    case EnemyAlertWindow::StatStrings::medium:
        return "MEDIUM";
    case EnemyAlertWindow::StatStrings::high:
        return "HIGH";
    case EnemyAlertWindow::StatStrings::veryHigh:
        return "VERYHIGH";
    }
    return "LOW";
}

} // namespace

// ---- a stat row ----

void StatView::SetStatText(const std::string& text) {
    if (auto* label = _statText.Get())
        label->SetText(text);
}

void StatView::SetStatSprite(std::shared_ptr<Engine::Sprite> sprite) {
    if (auto* image = _statImg.Get())
        image->SetSprite(std::move(sprite));
}

// ---- the alert ----

EnemyAlertWindow::StatStrings EnemyAlertWindow::DamageBand(float damageToUnits) {
    // Each limit belongs to the band above it: 9.9 is low, 10 is medium, 20 is high and 50 is
    // veryHigh.
    return damageToUnits < 10   ? StatStrings::low
           : damageToUnits < 20 ? StatStrings::medium
           : damageToUnits < 50 ? StatStrings::high
                                : StatStrings::veryHigh;
}

EnemyAlertWindow::StatStrings EnemyAlertWindow::HealthBand(float health) {
    // Cut in the same way: 79 is low, 80 is medium, 170 is high and 400 is veryHigh.
    return health < 80    ? StatStrings::low
           : health < 170 ? StatStrings::medium
           : health < 400 ? StatStrings::high
                          : StatStrings::veryHigh;
}

EnemyAlertWindow::StatStrings EnemyAlertWindow::SpeedBand(float movingSpeed) {
    // Speed has no veryHigh band; everything from 1.3 up is high.
    return movingSpeed < 0.8f ? StatStrings::low : movingSpeed < 1.3f ? StatStrings::medium : StatStrings::high;
}

// For 'D' and medium the key is the LEVEL constant followed by "/DMEDIUM".
std::string EnemyAlertWindow::StatKey(char letter, StatStrings band) {
    return std::string(LocalizationConst::LEVEL) + "/" + letter + std::string(BandName(band));
}

// The model is derived from the key of the record's prefab; ShowPicture takes an empty result as
// no model.
std::string EnemyAlertWindow::PortraitModelOf(const EnemyStaticData& record) {
    return UnitPortraitModel(record.PrefabReference().Key());
}

// The scene context and update services are accepted but not kept.
void EnemyAlertWindow::Construct(IStaticDataService& staticDataService, ISceneContextService&, IUpdateBehaviourService&,
                                 IGlobalInputService& globalInputService) {
    _staticDataService = &staticDataService;
    _globalInputService = &globalInputService;
}

void EnemyAlertWindow::Init(EnemyType enemyType) {
    if (auto* button = _alertButton.Get())
        _alertButtonRect = Engine::Ref<Engine::RectTransform>(button->Owner().GetComponent<Engine::RectTransform>());
    _enemyType = enemyType;
    // Emptied first, so that a second Init does not list the rows twice.
    _statViews.clear();
    // The rows that are switched on, in their order; the details panel itself is still hidden here.
    if (auto* container = _statsContainer.Get())
        for (auto* row : container->GetComponentsInChildren<StatView>(true))
            if (row->Owner().ActiveSelf())
                _statViews.emplace_back(row);

    // The kind is carried over by its number, so EnemyType and UnitType must give the same enemy
    // the same value. A record that is missing or not an enemy's leaves null, and the stats and
    // the picture are then left out.
    _staticData =
        _staticDataService
            ? std::dynamic_pointer_cast<EnemyStaticData>(_staticDataService->GetUnitData(UnitType(int(enemyType))))
            : nullptr;

    if (auto* panel = _enemyWindow.Get())
        panel->SetActive(false);
    if (auto* dot = _notificationDot.Get()) {
        dot->Init();
        dot->Disable();
        dot->Enable();
    }

    if (_localizationService) {
        const std::string kind = std::string(LocalizationConst::SPAM) + "/" + UpperNameOf(enemyType);
        const std::string name = (*_localizationService)(kind + " CAPS");
        // The panel and the badge show the same name in capitals; either label may be absent.
        for (auto* label : {_enemyName.Get(), _alertName.Get()})
            if (label)
                label->SetText(name);
        if (auto* alert = _enemyAlertText.Get())
            alert->SetText((*_localizationService)(kind + " ALERT"));
    }
    // The first picture does without the living enemy, whose meshes may not be built yet. Update
    // asks for the posed one after POSE_DELAY. The kind and the record have to be set by now, as
    // ShowPicture reads both.
    ShowPicture(false);
    _posePending = true;
    // Measured in real time, so the wait does not depend on game time once the panel has paused
    // the game.
    _poseAt = Engine::Time::RealTime() + POSE_DELAY;
    // Needs the rows and the record gathered above.
    FillStats();

    // The badge slides in from the left.
    if (auto* rect = _alertButtonRect.Get()) {
        // Only x is moved; the height the template gave the badge is kept here and in each step of
        // the tween.
        rect->SetAnchoredPosition({SLIDE_FROM_X, rect->AnchoredPosition().y});
        rect->Owner().SetActive(true);
        // An earlier slide is stopped, or two tweens would write the same x.
        _alertButtonTween.Kill();
        Engine::Ref<Engine::RectTransform> target = _alertButtonRect;
        _alertButtonTween = Engine::Tween::To<float>(
            target, [target] { return target ? target->AnchoredPosition().x : 0.0f; },
            [target](float x) {
                if (auto* r = target.Get())
                    r->SetAnchoredPosition({x, r->AnchoredPosition().y});
            },
            0.0f, SLIDE_DURATION);
    }
}

// Chooses one source in order: the record's sprite, the posed living enemy, the model's file. It
// returns false only when a posed picture was wanted and could not be made; the portraits then
// stay as the earlier call left them.
bool EnemyAlertWindow::ShowPicture(bool posed) {
    std::shared_ptr<Engine::Sprite> sprite;
    if (_staticData && !_staticData->BestiarySprite().Empty())
        sprite = _staticData->BestiarySprite().Get();
    if (auto* picture = _enemyPicture.Get()) {
        picture->SetSprite(sprite);
        picture->Owner().SetActive(sprite != nullptr);
    }
    // A kind without a picture in its record is drawn from its model: the enemy that has just walked in, posed
    // whole as it stands, or its model's file alone when none is on the field.
    std::shared_ptr<Engine::Texture> texture;
    // A sprite in the record wins, so such a kind is never posed.
    if (!sprite && posed) {
        for (EnemyUnit* enemy : UnitCollector::AliveEnemies()) {
            if (!enemy || enemy->Owner().Name() != NameOf(_enemyType))
                continue;
            // Without a child called "Model" the whole enemy object is drawn.
            Engine::SceneObject* figure = enemy->Owner().Find("Model");
            const Engine::SceneObject& target = figure ? *figure : enemy->Owner();
            const std::string name = "alert " + std::string(NameOf(_enemyType));
            // Its meshes are built on its first frames; until then there is nothing to pose.
            const auto pose = Engine::Portraits::Pose(target, name);
            // Only the first part is tested, and its mesh must have vertices before a portrait is
            // made.
            if (!pose->parts.empty() && pose->parts.front().mesh && !pose->parts.front().mesh->vertices.empty())
                texture = Engine::Portraits::Of(target, name);
            // The first enemy of the kind decides, even when its meshes are not ready; others are
            // not tried.
            break;
        }
        // Leaving here keeps the file's picture from the first call instead of loading it again.
        if (!texture)
            return false;
    }
    // Left empty when a sprite or a posed texture has already been found, or when there is no
    // record to name a model.
    const std::string model = sprite || texture || !_staticData ? std::string() : PortraitModelOf(*_staticData);
    if (!model.empty() && Engine::Assets::Exists(model))
        texture = Engine::Portraits::Get(model);
    // The panel's portrait and the badge's follow the same texture. With a sprite there is no
    // texture, so both are switched off.
    for (auto* portrait : {_enemyPortrait.Get(), _alertPortrait.Get()}) {
        if (!portrait)
            continue;
        if (texture)
            portrait->SetTexture(texture);
        portrait->Owner().SetActive(texture != nullptr);
    }
    return true;
}

void EnemyAlertWindow::Update() {
    // The enemy that brought the alert is drawn as it stands once it has grown out of its spawn, a moment later.
    if (!_posePending || Engine::Time::RealTime() < _poseAt)
        return;
    // Cleared before the attempt, so the pose is tried once and a false result is not retried.
    _posePending = false;
    ShowPicture(true);
}

void EnemyAlertWindow::FillStats() {
    if (!_localizationService || !_staticData)
        return;
    // Rows go by position: 0 is damage, 1 health and 2 speed. An index past the list or a row that
    // has gone is skipped, so a template may hold fewer rows.
    auto row = [this](size_t index, const std::string& text) {
        if (index < _statViews.size())
            if (auto* view = _statViews[index].Get())
                view->SetStatText(text);
    };
    // Only records of the damage-dealing type have a damage value; the others show the bestiary's
    // "-" entry.
    if (const auto* dealer = dynamic_cast<const DamageDealingEnemyData*>(_staticData.get()))
        row(0, (*_localizationService)(StatKey('D', DamageBand(dealer->DamageToUnits()))));
    else
        row(0, (*_localizationService)(std::string(LocalizationConst::BESTIARY) + "/-"));
    row(1, (*_localizationService)(StatKey('H', HealthBand(_staticData->Health()))));
    row(2, (*_localizationService)(StatKey('S', SpeedBand(_staticData->MovingSpeed()))));
}

// The flag makes a second call harmless, as each handler would otherwise run twice for a click.
// The badge has a flag of its own because OpenAlertWindow unbinds it long before the rest.
void EnemyAlertWindow::SubscribeUpdates() {
    if (_clicksBound)
        return;
    _clicksBound = true;
    if (auto* button = CloseButton.Get())
        button->OnClick.Add(this, &EnemyAlertWindow::CloseClicked);
    if (auto* button = _backButton.Get())
        button->OnClick.Add(this, &EnemyAlertWindow::CloseClicked);
    if (auto* button = _alertButton.Get()) {
        button->OnClick.Add(this, &EnemyAlertWindow::AlertClicked);
        _alertBound = true;
    }
}

void EnemyAlertWindow::OpenAlertWindow() {
    // Opens once, and not after closing, so the game is paused a single time for each alert.
    if (_opened || _closed)
        return;
    _opened = true;
    EventHub::GamePaused();
    if (auto* flash = _flashCanvasGroup.Get()) {
        flash->SetAlpha(0);
        Engine::Ref<Engine::CanvasGroup> group = _flashCanvasGroup;
        // The flash rises from 0 to 1 in real time, because the game has just been paused; the
        // badge's slide, which comes before the pause, is not set so.
        _flashTween = Engine::Tween::To<float>(
                          group, [group] { return group ? group->Alpha() : 1.0f; },
                          [group](float alpha) {
                              if (auto* g = group.Get())
                                  g->SetAlpha(alpha);
                          },
                          1.0f, FLASH_TWEEN_DURATION)
                          .SetRealTime();
    }
    if (auto* panel = _enemyWindow.Get())
        panel->SetActive(true);
    // The badge has done its work: it is hidden and unbound, and the cleared flag tells Unbind not
    // to remove the handler again.
    if (auto* button = _alertButton.Get()) {
        button->Owner().SetActive(false);
        if (_alertBound)
            button->OnClick.Remove(this, &EnemyAlertWindow::AlertClicked);
    }
    _alertBound = false;
    // The back key is bound only from here on, so it cannot dismiss an alert that is still just a
    // badge.
    if (_globalInputService && !_escapeBound) {
        _escapeBound = true;
        _globalInputService->OnEscapeButtonPressed.Add(this, &EnemyAlertWindow::EscapePressed);
    }
}

void EnemyAlertWindow::CloseAlertWindow() {
    if (_closed)
        return; // the back key and a button in one frame resume the level once
    // Set before the event, so that a handler calling back into this method returns at once.
    _closed = true;
    EventHub::GameResumed();
    // The object has to outlive this call, as the lines below still use its members.
    GetWorld().Destroy(&Owner());
    _flashTween.Kill();
    _alertButtonTween.Kill();
    if (_escapeBound && _globalInputService)
        _globalInputService->OnEscapeButtonPressed.Remove(this, &EnemyAlertWindow::EscapePressed);
    _escapeBound = false;
}

// Removes just what the flags say is bound, then clears them, so it can follow CloseAlertWindow or
// run twice without effect.
void EnemyAlertWindow::Unbind() {
    if (_clicksBound) {
        if (auto* button = CloseButton.Get())
            button->OnClick.Remove(this, &EnemyAlertWindow::CloseClicked);
        if (auto* button = _backButton.Get())
            button->OnClick.Remove(this, &EnemyAlertWindow::CloseClicked);
    }
    if (auto* button = _alertButton.Get(); button && _alertBound)
        button->OnClick.Remove(this, &EnemyAlertWindow::AlertClicked);
    _clicksBound = _alertBound = false;
    if (_escapeBound && _globalInputService)
        _globalInputService->OnEscapeButtonPressed.Remove(this, &EnemyAlertWindow::EscapePressed);
    _escapeBound = false;
}

// Covers a window that goes without being closed: no handler or tween may be left pointing at it.
// After CloseAlertWindow only the button handlers remain to be removed.
void EnemyAlertWindow::Cleanup() {
    Unbind();
    _flashTween.Kill();
    _alertButtonTween.Kill();
}

} // namespace Quillmoor
