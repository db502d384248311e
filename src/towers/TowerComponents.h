#pragma once
// The towers' and projectiles' component types by the names templates write them with.

namespace Quillmoor {

void RegisterTowerComponents();

} // namespace Quillmoor
