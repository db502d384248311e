#pragma once
// The unit component types by the names templates write them with, and the registry's answer to what a unit is.

namespace Quillmoor {

void RegisterUnitComponents();

} // namespace Quillmoor
