#pragma once
// The audio folder's component types, by the names that data uses.

namespace Engine {

/// Registers AudioSource.
void RegisterAudioComponents();

} // namespace Engine
