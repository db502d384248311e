#pragma once
// Registers the navigation components, so that templates can name them.

namespace Engine {

/// NavAgent.
void RegisterNavigationComponents();

} // namespace Engine
