#pragma once
// The level input's component types by the names level scenes write them with.

namespace Quillmoor {

void RegisterInputComponents();

} // namespace Quillmoor
