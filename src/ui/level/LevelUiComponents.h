#pragma once
// The level interface's component types by the names templates write them with.

namespace Quillmoor {

void RegisterLevelUiComponents();

} // namespace Quillmoor
