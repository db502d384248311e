#pragma once
// The ability bar of the active display. Its two abilities arrive later; until then the bar keeps the wave
// calls' boost so that nothing the display hands it is lost.

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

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
    void AddTimerTimeAmount(float timerLeftAmount) { _fillAmountBoost += timerLeftAmount; }
    float FillAmountBoost() const { return _fillAmountBoost; }

private:
    float _fillAmountBoost = 0;
};

} // namespace Quillmoor
