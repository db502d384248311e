#pragma once
// The ability bar of the active display: it offers each of its buttons from the button's level on and passes
// every wave call's time on to them.

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "ui/level/abilities/AbilityButtonBase.h"

#include <vector>

namespace Quillmoor {

class IPersistentProgressService;
class GameFieldVisual;
class IGameInputStateMachine;
class ITalentService;
class ISoundService;
class IStaticDataService;

class AbilityContainerView : public Engine::Component {
public:
    static void Describe(Engine::Fields<AbilityContainerView>&) {}

    void Init(IPersistentProgressService& progressService, GameFieldVisual* gameFieldVisual,
              IGameInputStateMachine* gameInputStateMachine, ITalentService& talentService, ISoundService& soundService,
              IStaticDataService& staticDataService);
    void AddTimerTimeAmount(float timerLeftAmount);
    /// The wave calls' time handed to the bar since its set-up.
    float FillAmountBoost() const { return _fillAmountBoost; }

private:
    std::vector<Engine::Ref<AbilityButtonBase>> _abilityButtons;
    IPersistentProgressService* _progressService = nullptr;
    GameFieldVisual* _gameFieldVisual = nullptr;
    IGameInputStateMachine* _gameInputStateMachine = nullptr;
    ITalentService* _talentService = nullptr;
    ISoundService* _soundService = nullptr;
    IStaticDataService* _staticDataService = nullptr;
    float _fillAmountBoost = 0;
};

} // namespace Quillmoor
