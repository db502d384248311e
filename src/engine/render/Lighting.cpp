/*
 * Turns the live Lighting and Fog components into plain value structs. Both sit in RenderRegistry
 * from enable to disable, and each Current walks that registry and takes the first active one, so
 * with several active the registry's order decides. Shadow, bloom and fog-end settings are brought
 * into range in the returned copy, not in the fields.
 */
#include "engine/render/Lighting.h"

#include "engine/render/RenderRegistry.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {

LightingValues Lighting::Values() const {
    LightingValues v;
    const glm::vec3 forward = GetTransform().Forward();
    // Normalizing a zero-length forward would give NaN, so the default key direction stays.
    if (glm::length(forward) > 1e-6f)
        v.keyDirection = glm::normalize(forward);
    v.keyColor = _keyColor;
    v.keyIntensity = _keyIntensity;
    v.skyColor = _skyColor;
    v.groundColor = _groundColor;
    v.rimColor = _rimColor;
    v.rimStrength = _rimStrength;
    v.shadowStrength = std::clamp(_shadowStrength, 0.0f, 1.0f);
    v.bloomIntensity = std::max(0.0f, _bloomIntensity);
    return v;
}

LightingValues Lighting::Current() {
    for (Lighting* l : RenderRegistry::All<Lighting>())
        if (l->IsActiveAndEnabled())
            return l->Values();
    return {};
}

void Lighting::OnEnable() {
    RenderRegistry::Add(this);
}
void Lighting::OnDisable() {
    RenderRegistry::Remove(this);
}
void Lighting::OnDestroy() {
    RenderRegistry::Remove(this);
}

// An end at or before the start is moved just past it: start 15 with end 10 returns 15.001.
FogValues Fog::Current() {
    for (Fog* f : RenderRegistry::All<Fog>())
        if (f->IsActiveAndEnabled())
            return {true, f->_color, f->_start, std::max(f->_end, f->_start + 1e-3f)};
    return {};
}

void Fog::OnEnable() {
    RenderRegistry::Add(this);
}
void Fog::OnDisable() {
    RenderRegistry::Remove(this);
}
void Fog::OnDestroy() {
    RenderRegistry::Remove(this);
}

} // namespace Engine
