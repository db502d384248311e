// The part of the day a level is played in tints its scene, from the looks its field lists.

#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "world/level/LevelField.h"

namespace Quillmoor {

void LevelField::ApplyDaytime(int daytime) {
    if (daytime < 0 || size_t(daytime) >= _daytimes.size())
        return;
    const DaytimeLook& look = _daytimes[size_t(daytime)];
    Engine::SceneObject& root = Owner();
    // The camera, the light and the fog stand beside the field in the level scene.
    Engine::SceneObject& scene = root.Parent() ? *root.Parent() : root;
    for (auto* camera : scene.GetComponentsInChildren<Engine::Camera>(true))
        camera->SetBackgroundColor(look.background);
    for (auto* light : scene.GetComponentsInChildren<Engine::Lighting>(true)) {
        light->SetKeyColor(look.keyColor);
        light->SetSkyColor(look.skyColor);
        light->SetGroundColor(look.groundColor);
    }
    for (auto* fog : scene.GetComponentsInChildren<Engine::Fog>(true))
        fog->SetColor(look.fogColor);
    if (auto* ground = root.Find("Ground"))
        for (auto* renderer : ground->GetComponentsInChildren<Engine::MeshRenderer>(true))
            renderer->SetColor(look.groundTint);
    if (auto* props = root.Find("Props"))
        for (auto* renderer : props->GetComponentsInChildren<Engine::MeshRenderer>(true))
            renderer->SetColor(look.propTint);
}

} // namespace Quillmoor
