#include "infrastructure/states/GameBootstrapper.h"

#include "infrastructure/services/IGameStateMachine.h"
#include "infrastructure/states/BootstrapState.h"

namespace Quillmoor {

void GameBootstrapper::Awake() {
    if (_stateMachine) // a boot scene opened without the run's container (a check of the data) starts nothing
        _stateMachine->Enter<BootstrapState>();
}

} // namespace Quillmoor
