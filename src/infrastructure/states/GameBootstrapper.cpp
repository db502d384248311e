#include "infrastructure/states/GameBootstrapper.h"

#include "infrastructure/services/IGameStateMachine.h"
#include "infrastructure/states/BootstrapState.h"

namespace Quillmoor {

void GameBootstrapper::Awake() {
    _stateMachine->Enter<BootstrapState>();
}

} // namespace Quillmoor
