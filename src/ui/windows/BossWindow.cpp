/*
 * Plays a boss's introduction as one tween sequence. Init looks up the enemy record, fills in the
 * picture, the names and the sound, and then builds the sequence, whose callbacks start the sound
 * and end the window. Complete and Cleanup share _completed, so the closing event is raised once,
 * whichever of them comes first. Inject has to run before Init, which throws without the data
 * service.
 */
#include "ui/windows/BossWindow.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/render/Portraits.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/data/UnitStaticData.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "units/enemies/EnemyUnit.h"
#include "world/collectors/UnitCollector.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>

namespace Quillmoor {

void BossWindow::Inject(IStaticDataService& staticDataService) {
    _staticDataService = &staticDataService;
}

void BossWindow::Init(UnitType unitType) {
    // The window starts transparent, because the first fade climbs from the group's current alpha.
    if (auto* group = _canvasGroup.Get())
        group->SetAlpha(0);
    if (!_staticDataService)
        throw std::logic_error("the boss window was not injected");
    // The cast gives null for a missing record and for one that is not an enemy's; both end in the
    // throw below.
    auto record = std::dynamic_pointer_cast<EnemyStaticData>(_staticDataService->GetUnitData(unitType));
    if (!record)
        throw std::runtime_error("no enemy record for the boss " + std::string(NameOf(unitType)));

    ShowPicture(unitType, *record);
    if (auto* name = _bossName.Get()) {
        // Without a localization service the key itself is shown as the name.
        const std::string key = std::string(LocalizationConst::SPAM) + "/" + UpperNameOf(unitType) + " CAPS";
        name->SetText(_localizationService ? (*_localizationService)(key) : key);
    }
    // Emptied first, so that a record without a sound leaves no clip from an earlier Init;
    // PlayPreview then only logs a warning.
    _bossMusic = {};
    if (auto clip = record->PreviewSound().Get())
        _bossMusic = *clip;
    if (auto* japanese = _bossJapanName.Get())
        japanese->SetText(record->JapaneseName());

    // A second Init must stop the running sequence, or its Complete callback would end the window
    // early.
    _bossSequence.Kill();
    _bossSequence = Engine::Sequence::Create();
    // The steps run one after another. With the default times that is 1 s fade, 2 s name, 2 s
    // Japanese name, 2 s wait and 1 s fade, 8 s in all, with the sound starting at 3 s.
    _bossSequence.Append(FadeTo(1))
        .Append(MoveTo(_bossName, {0, 0}))
        .AppendCallback([this] { PlayPreview(); })
        .Append(MoveTo(_bossJapanName, {0, 0}))
        .AppendInterval(_windowDisappearDelay)
        .Append(FadeTo(0))
        .AppendCallback([this] { Complete(); })
        .SetRealTime()
        .BindTo(this);
}

// Tries the record's own sprite, then a portrait of the living boss, then a portrait of the
// model's file, and hides whichever of the two pictures is not used.
void BossWindow::ShowPicture(UnitType unitType, const EnemyStaticData& record) {
    auto* sprite = _bossSprite.Get();
    auto* portrait = _bossPortrait.Get();
    if (record.BestiarySprite() && sprite) {
        sprite->SetSprite(record.BestiarySprite().Get());
        sprite->Owner().SetActive(true);
        if (portrait)
            portrait->Owner().SetActive(false);
        return;
    }
    if (sprite)
        sprite->Owner().SetActive(false);
    if (!portrait)
        return;
    auto model = std::find_if(_portraitModels.begin(), _portraitModels.end(),
                              [unitType](const BossPortrait& p) { return p.Unit == unitType; });
    // The boss that has just walked in, posed as it stands; the model's file alone when none is on the field.
    for (EnemyUnit* enemy : UnitCollector::AliveEnemies()) {
        // The boss is recognised by its object's name, which must equal the name of its unit type.
        if (!enemy || enemy->Owner().Name() != NameOf(unitType))
            continue;
        Engine::SceneObject* figure = enemy->Owner().Find("Model");
        const glm::quat turn =
            Engine::Transform::FromEuler(model != _portraitModels.end() ? model->Turn : glm::vec3(0));
        portrait->SetTexture(Engine::Portraits::Of(figure ? *figure : enemy->Owner(),
                                                   "boss " + std::string(NameOf(unitType)), PortraitSize, turn));
        portrait->Owner().SetActive(true);
        return;
    }
    // The end test has to come first, as there is no entry to read the model key from otherwise.
    const bool drawn = model != _portraitModels.end() && Engine::Assets::Exists(model->Model);
    if (drawn)
        portrait->SetTexture(Engine::Portraits::Get(model->Model, PortraitSize));
    portrait->Owner().SetActive(drawn);
}

// Without a canvas group an idle tween of the same length takes the place, so the later steps keep
// their times.
Engine::Tween BossWindow::FadeTo(float alpha) {
    Engine::Ref<Engine::CanvasGroup> group = _canvasGroup;
    if (!group)
        return Engine::Tween::To<float>(this, [] { return 0.0f; }, [](float) {}, alpha, _fadeDuration);
    return Engine::Tween::To<float>(
        group, [group] { return group->Alpha(); }, [group](float v) { group->SetAlpha(v); }, alpha, _fadeDuration);
}

Engine::Tween BossWindow::MoveTo(const Engine::Ref<Engine::Text>& text, glm::vec2 end) {
    Engine::Ref<Engine::RectTransform> rect =
        text ? text->Owner().GetComponent<Engine::RectTransform>() : static_cast<Engine::RectTransform*>(nullptr);
    if (!rect)
        return Engine::Tween::To<float>(this, [] { return 0.0f; }, [](float) {}, 1.0f, _textMoveDuration);
    return Engine::Tween::To<glm::vec2>(
               rect, [rect] { return rect->AnchoredPosition(); }, [rect](glm::vec2 v) { rect->SetAnchoredPosition(v); },
               end, _textMoveDuration)
        .SetEase(Engine::Ease::OutCubic);
}

void BossWindow::PlayPreview() {
    if (!_bossMusic.Clip) {
        Engine::Log::Warning("No boss preview sound");
        return;
    }
    if (_soundService)
        _soundService->PlaySound(_bossMusic);
}

void BossWindow::Complete() {
    if (_completed)
        return;
    // Set before the event and the Destroy, so that neither a handler nor Cleanup can raise the
    // event a second time.
    _completed = true;
    OnBossPreviewComplete.Raise();
    Owner().GetWorld().Destroy(&Owner());
}

void BossWindow::Cleanup() {
    // A window cleared away before its end still ends the introduction, so that nobody waits for it for ever.
    if (!_completed) {
        _completed = true;
        OnBossPreviewComplete.Raise();
    }
    _bossSequence.Kill();
}

} // namespace Quillmoor
