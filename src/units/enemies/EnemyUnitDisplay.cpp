// An enemy's link to the level's passive display, kept apart from the component descriptions that the display's
// own fields would drag in.
#include "engine/scene/Transform.h"
#include "infrastructure/services/ISceneContextService.h"
#include "ui/level/NonInteractiveHUDView.h"
#include "units/enemies/EnemyUnit.h"

namespace Quillmoor {

void EnemyUnit::FindPassiveDisplay() {
    if (_sceneContextService)
        _nonInteractiveHud = _sceneContextService->GetObjectFromScene<NonInteractiveHUDView>();
}

void EnemyUnit::FlyDamageMessage(int damageToBase) {
    // Before the health drops: the display shows the health as it will be once the message lands.
    if (NonInteractiveHUDView* hud = _nonInteractiveHud.Get())
        hud->SpawnSpamMessage(GetTransform().Position(), damageToBase);
}

} // namespace Quillmoor
