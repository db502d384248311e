/*
 * Collects the ability buttons below this object, sets up those the current level has reached and
 * hands wave time on to them all.
 */
#include "ui/level/AbilityContainerView.h"

#include "engine/scene/SceneObject.h"
#include "infrastructure/services/IStaticDataService.h"
#include "ui/level/abilities/AbilityButtonBase.h"

namespace Quillmoor {

void AbilityContainerView::Init(IPersistentProgressService& progressService, GameFieldVisual* gameFieldVisual,
                                IGameInputStateMachine* gameInputStateMachine, ITalentService& talentService,
                                ISoundService& soundService, IStaticDataService& staticDataService) {
    _progressService = &progressService;
    _gameFieldVisual = gameFieldVisual;
    _gameInputStateMachine = gameInputStateMachine;
    _talentService = &talentService;
    _soundService = &soundService;
    _staticDataService = &staticDataService;
    _fillAmountBoost = 0;
    // Emptied before the refill, so a repeated Init does not list a button twice and credit it
    // double.
    _abilityButtons.clear();
    const int currentLevel = int(staticDataService.CurrentSceneID());
    for (auto* button : Owner().GetComponentsInChildren<AbilityButtonBase>(true)) {
        _abilityButtons.emplace_back(button);
        // Compares scene and level ids as plain numbers, so both must keep the same order. A
        // button for level 5 is not set up at level 4, yet it stays in the list and still receives
        // timer time.
        if (int(button->LevelToOpen()) <= currentLevel)
            button->InitButton(gameFieldVisual, gameInputStateMachine, talentService, soundService);
    }
}

void AbilityContainerView::AddTimerTimeAmount(float timerLeftAmount) {
    _fillAmountBoost += timerLeftAmount;
    for (auto& button : _abilityButtons)
        if (auto* live = button.Get())
            live->AddTimerTimeAmount(timerLeftAmount);
}

} // namespace Quillmoor
