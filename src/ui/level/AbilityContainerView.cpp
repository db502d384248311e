#include "ui/level/AbilityContainerView.h"

namespace Quillmoor {

void AbilityContainerView::Init(IPersistentProgressService&, GameFieldVisual*, IGameInputStateMachine*, ITalentService&,
                                ISoundService&, IStaticDataService&) {
    _fillAmountBoost = 0;
}

} // namespace Quillmoor
