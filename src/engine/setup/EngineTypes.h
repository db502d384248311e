#pragma once
// Every component type and asset loader of the engine, registered in one call at start-up, so that templates
// may name any of them. The backend adds its picture decoder on its own.

namespace Engine {

/// Safe to call more than once.
void RegisterEngineTypes();

} // namespace Engine
