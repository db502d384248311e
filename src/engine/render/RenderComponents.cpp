/*
 * Enters the drawing components in the component registry, each under a fixed string.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldsImpl.h"

namespace Engine {

void RegisterRenderComponents() {
    auto& registry = ComponentRegistry::Instance();
    // The strings are independent of the C++ type names, so a class can be renamed without
    // touching data as long as its string stays.
    registry.Register<Camera>("Camera");
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<LineRenderer>("LineRenderer");
    registry.Register<ParticleSystem>("ParticleSystem");
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<Lighting>("Lighting");
    registry.Register<Fog>("Fog");
}

} // namespace Engine
