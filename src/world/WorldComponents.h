#pragma once
// The field's component types by the names level scenes write them with.

namespace Quillmoor {

void RegisterWorldComponents();

} // namespace Quillmoor
