/*
 * Enters three component classes in the engine's shared registry, each under a string key that
 * does not follow when the class is renamed.
 */
#include "toolkit/ToolkitComponents.h"

#include "engine/scene/FieldsImpl.h"
#include "toolkit/TweenUpdaterComponent.h"
#include "toolkit/UiCanvasHelper.h"
#include "toolkit/UiRippleVfx.h"

namespace HobrenfelLab {

void RegisterToolkitComponents() {
    auto& registry = Engine::ComponentRegistry::Instance();
    registry.Register<UiRippleVfx>("UiRippleVfx");
    registry.Register<UiCanvasHelper>("UiCanvasHelper");
    registry.Register<TweenUpdaterComponent>("TweenUpdaterComponent");
}

} // namespace HobrenfelLab
