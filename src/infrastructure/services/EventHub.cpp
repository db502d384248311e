/*
 * Clears the hub's static events.
 */
#include "infrastructure/services/EventHub.h"

namespace Quillmoor {

void EventHub::Reset() {
    // Cleared one by one: an event added to the hub keeps its handlers unless it gets a line here.
    OnUnitSpawn.Clear();
    OnUnitDespawn.Clear();
    OnUnitCrit.Clear();
    OnUnitDropDopamine.Clear();
    OnPiggySpawn.Clear();
    OnPiggyDie.Clear();
    OnWaveTimeOver.Clear();
    OnGamePaused.Clear();
    OnGameResumed.Clear();
    OnRoadAnimationStarted.Clear();
    OnRoadAnimationDone.Clear();
    OnEffectsSettingsChanged.Clear();
}

} // namespace Quillmoor
