#include "engine/render/RenderComponents.h"

// The field traits arrive with the template loader; until then the types are described but not registered.
#if __has_include("engine/scene/FieldsImpl.h")
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldsImpl.h"
#define QUILLMOOR_HAS_FIELD_TRAITS 1
#endif

namespace Engine {

void RegisterRenderComponents() {
#ifdef QUILLMOOR_HAS_FIELD_TRAITS
    auto& registry = ComponentRegistry::Instance();
    registry.Register<Camera>("Camera");
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<LineRenderer>("LineRenderer");
    registry.Register<ParticleSystem>("ParticleSystem");
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<Lighting>("Lighting");
    registry.Register<Fog>("Fog");
#endif
}

} // namespace Engine
