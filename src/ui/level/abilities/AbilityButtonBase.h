#pragma once
// One button of the ability bar: offered from a level on, cooled down in game time after each use (each wave
// call advances a running cooldown), and changed by the talents the player bought.

#include "engine/core/Coroutine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "infrastructure/data/Enums.h"
#include "infrastructure/services/ISoundService.h"

#include <glm/glm.hpp>

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class SceneObject;
} // namespace Engine

namespace Quillmoor {

class GameFieldVisual;
class IGameInputStateMachine;
class ITalentService;

class AbilityButtonBase : public Engine::Component {
public:
    static constexpr float READY_SETTLE_SCALE = 0.95f; // the icon's dip after the ready peak

    static void Describe(Engine::Fields<AbilityButtonBase>& fields) {
        fields("_cooldownBar", &AbilityButtonBase::_cooldownBar);
        fields("_abilityReadyClip", &AbilityButtonBase::_abilityReadyClip);
        fields("_abilityActiveClip", &AbilityButtonBase::_abilityActiveClip);
        fields("_levelToOpen", &AbilityButtonBase::_levelToOpen);
        fields("_cooldown", &AbilityButtonBase::_cooldown);
        fields("_animMaxScale", &AbilityButtonBase::_animMaxScale);
        fields("_notReadyScale", &AbilityButtonBase::_notReadyScale);
        fields("_animTime", &AbilityButtonBase::_animTime);
        fields("_notReadyAlpha", &AbilityButtonBase::_notReadyAlpha);
        fields("_iconTransform", &AbilityButtonBase::_iconTransform);
    }

    void InitButton(GameFieldVisual* gameFieldVisual, IGameInputStateMachine* gameInputStateMachine,
                    ITalentService& talentService, ISoundService& soundService);
    /// A wave was called: its full time between waves counts as elapsed cooldown.
    void AddTimerTimeAmount(float timerLeftAmount) { _fillAmountBoost += timerLeftAmount; }

    LevelID LevelToOpen() const { return _levelToOpen; }
    float Cooldown() const { return _cooldown + _cooldownBoost; }
    float FillAmountBoost() const { return _fillAmountBoost; }
    bool CoolingDown() const { return _coolingDown; }

    virtual void ActivateAbility() = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual void CheckAvailableTalent(ITalentService& talentService);
    virtual void Subscribe();
    virtual void Unsubscribe();

    void StartCooldown();

    GameFieldVisual* _gameFieldVisual = nullptr;
    IGameInputStateMachine* _gameInputStateMachine = nullptr;
    ISoundService* _soundService = nullptr;

    // Authored on the button's template.
    Engine::Ref<Engine::Image> _cooldownBar;
    SoundClip _abilityReadyClip, _abilityActiveClip;
    LevelID _levelToOpen = LevelID::Level_1;
    float _cooldown = 20;
    glm::vec2 _animMaxScale{1.3f, 1.3f};
    glm::vec2 _notReadyScale{0.9f, 0.9f};
    float _animTime = 0.15f;
    float _notReadyAlpha = 0.25f;
    Engine::Ref<Engine::SceneObject> _iconTransform;

private:
    Engine::Routine CooldownRoutine();
    void AbilityUsed();
    void AbilityReady();
    void PlayClip(const SoundClip& clip);
    void ScaleIconTo(glm::vec2 scale, float duration, Engine::Sequence& sequence);
    void SetInteractable(bool interactable);
    /// The cooldown's progress, shown by the bar when there is one.
    void SetFill(float fill);

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::CanvasGroup> _buttonCanvasGroup;
    Engine::Sequence _readyScaleSequence;
    Engine::RoutineRunner::Id _cooldownRoutine = 0;
    bool _coolingDown = false;
    float _fill = 1;
    float _fillAmountBoost = 0;
    float _cooldownBoost = 0;
};

} // namespace Quillmoor
