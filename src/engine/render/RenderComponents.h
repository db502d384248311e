#pragma once
// Hooks the drawing folder into the engine: its component types, by the names that data uses, and its asset
// loaders (models, and sprites made from whole pictures; the pictures themselves are decoded by the backend).

namespace Engine {

/// Camera, MeshRenderer, LineRenderer, ParticleSystem, SpriteRenderer, Lighting, Fog.
void RegisterRenderComponents();
/// Models from data/models/, and a Sprite for any picture key (the whole picture, 100 pixels a unit).
void RegisterRenderAssets();

} // namespace Engine
