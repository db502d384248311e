// The level input's headers compile on their own; the components are registered once they are built.
#include "world/input/InputComponents.h"
#include "world/input/BaseInput.h"
#include "world/input/GameInputStateMachine.h"
#include "world/input/IGameInputStateMachine.h"
#include "world/input/IPortalAbility.h"
#include "world/input/InputStates.h"
#include "world/input/MainCameraSettings.h"
#include "world/input/PCInput.h"
#include "world/input/TouchInput.h"

namespace Quillmoor {

void RegisterInputComponents() {}

} // namespace Quillmoor
