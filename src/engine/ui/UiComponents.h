#pragma once
// Registers the interface's component types under the names that templates use.

namespace Engine {

void RegisterUiComponents();

} // namespace Engine
