#pragma once
// A small still of the game's look, built in code: a circuit platform, a phone with its beating heart, a tower
// pad, a heart, a neon ring and sparkles, under the night light with fog. The sample program and the backend's
// tests draw it.

namespace Engine {
class World;
class Camera;
} // namespace Engine

namespace Backend {

/// Builds the scene in the world, steps it so that the sparkles are out, and returns its camera.
Engine::Camera* BuildSampleScene(Engine::World& world);

} // namespace Backend
