// Clicks wait for the node menu, the constructor and the tower nodes: until they are in, a click does nothing.
#include "world/input/BaseInput.h"
#include "world/input/InputStates.h"
namespace Quillmoor::Input {
void NodeActionsState::Enter() {}
void NodeActionsState::Exit() {}
void TowerActionState::Exit() {}
void TowerReplaceState::Enter() {}
void TowerReplaceState::Exit() {}
} // namespace Quillmoor::Input
namespace Quillmoor {
void BaseInput::UpdateNodeClick() {}
void BaseInput::UpdateNodeActionsClick() {}
void BaseInput::UpdateTowerAction() {}
void BaseInput::UpdateTowerReplaceClick() {}
void BaseInput::UpdatePortalAbility() {}
void BaseInput::ExitTowerActionState() {}
} // namespace Quillmoor
