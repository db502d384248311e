/*
 * Runs an ability button's cooldown, from the use that dims and locks it to the pop that frees it
 * again. A derived button supplies ActivateAbility and calls StartCooldown; the routine then fills
 * the bar from frame time plus the time added by wave calls. InitButton supplies the services and
 * applies the talent before it shows the button.
 */
#include "ui/level/abilities/AbilityButtonBase.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "infrastructure/data/MetaStaticData.h"
#include "infrastructure/services/ITalentService.h"

namespace Quillmoor {

void AbilityButtonBase::Awake() {
    _button = Engine::Ref<Engine::Button>(Owner().GetComponent<Engine::Button>());
    _buttonCanvasGroup = Engine::Ref<Engine::CanvasGroup>(Owner().GetComponent<Engine::CanvasGroup>());
    Subscribe();
}

void AbilityButtonBase::OnDestroy() {
    Unsubscribe();
    _readyScaleSequence.Kill();
}

void AbilityButtonBase::Subscribe() {
    if (auto* button = _button.Get())
        button->OnClick.Add(this, &AbilityButtonBase::ActivateAbility);
}

void AbilityButtonBase::Unsubscribe() {
    if (auto* button = _button.Get())
        button->OnClick.Remove(this, &AbilityButtonBase::ActivateAbility);
}

void AbilityButtonBase::InitButton(GameFieldVisual* gameFieldVisual, IGameInputStateMachine* gameInputStateMachine,
                                   ITalentService& talentService, ISoundService& soundService) {
    _gameFieldVisual = gameFieldVisual;
    _gameInputStateMachine = gameInputStateMachine;
    _soundService = &soundService;
    CheckAvailableTalent(talentService);
    Owner().SetActive(true);
}

void AbilityButtonBase::CheckAvailableTalent(ITalentService& talentService) {
    std::shared_ptr<SingleValueTalentData> talent;
    // Taken from the authored cooldown, so a repeated call does not compound. With a cooldown of
    // 20, a value of -0.25 gives a boost of -5 and Cooldown() returns 15.
    if (talentService.HasTalent(TalentID::FAST_CHARGING, talent) && talent)
        _cooldownBoost = _cooldown * talent->TalentValue;
}

void AbilityButtonBase::StartCooldown() {
    if (_cooldownRoutine)
        StopCoroutine(_cooldownRoutine);
    _cooldownRoutine = StartCoroutine(CooldownRoutine());
}

Engine::Routine AbilityButtonBase::CooldownRoutine() {
    AbilityUsed();
    float elapsed = 0;
    // The fill still stands at 1 from the start or the last cooldown; without this reset the loop
    // below would not run at all.
    SetFill(0);
    // Drops time from waves called before this use, so only later calls shorten this cooldown.
    _fillAmountBoost = 0;
    while (_fill < 1) {
        elapsed += Engine::Time::DeltaTime();
        // With a cooldown of 20, a wave call that adds 15 after 5 seconds completes the fill on
        // the next frame.
        SetFill((elapsed + _fillAmountBoost) / Cooldown());
        co_await Engine::NextFrame();
    }
    AbilityReady();
}

void AbilityButtonBase::SetFill(float fill) {
    _fill = glm::clamp(fill, 0.0f, 1.0f);
    if (auto* bar = _cooldownBar.Get())
        bar->SetFillAmount(_fill);
}

void AbilityButtonBase::AbilityUsed() {
    _coolingDown = true;
    PlayClip(_abilityActiveClip);
    _readyScaleSequence.Kill();
    _readyScaleSequence = Engine::Sequence::Create();
    ScaleIconTo(_notReadyScale, _animTime, _readyScaleSequence);
    if (auto* group = _buttonCanvasGroup.Get())
        group->SetAlpha(_notReadyAlpha);
    SetInteractable(false);
}

void AbilityButtonBase::AbilityReady() {
    _coolingDown = false;
    PlayClip(_abilityReadyClip);
    // Stops a shrink that is still running, so two sequences never scale the icon at once.
    _readyScaleSequence.Kill();
    _readyScaleSequence = Engine::Sequence::Create();
    ScaleIconTo(_animMaxScale, _animTime, _readyScaleSequence);
    ScaleIconTo(glm::vec2(READY_SETTLE_SCALE), _animTime, _readyScaleSequence);
    ScaleIconTo(glm::vec2(1), _animTime, _readyScaleSequence);
    if (auto* group = _buttonCanvasGroup.Get())
        group->SetAlpha(1);
    SetInteractable(true);
}

void AbilityButtonBase::PlayClip(const SoundClip& clip) {
    if (clip.Clip && _soundService)
        _soundService->PlaySound(clip);
}

void AbilityButtonBase::ScaleIconTo(glm::vec2 scale, float duration, Engine::Sequence& sequence) {
    if (_iconTransform)
        sequence.Append(Engine::Tween::Scale(_iconTransform, glm::vec3(scale, 1), duration));
}

void AbilityButtonBase::SetInteractable(bool interactable) {
    if (auto* button = _button.Get())
        button->SetInteractable(interactable);
}

} // namespace Quillmoor
