/*
 * Each press runs Stack again from inside its own action, through a reference looked up at that
 * moment, so a vanished blocker adds nothing more.
 */
#include "ui/windows/BackKeyBlocker.h"

#include "engine/core/Object.h"
#include "engine/scene/SceneObject.h"
#include "infrastructure/services/IGlobalInputService.h"

namespace Quillmoor {

void BackKeyBlocker::Stack() {
    if (!_globalInputService)
        return;
    Engine::Ref<BackKeyBlocker> self(this);
    _globalInputService->AddActionToStack(
        [self] {
            if (auto* blocker = self.Get())
                blocker->Stack();
        },
        Owner());
}

} // namespace Quillmoor
