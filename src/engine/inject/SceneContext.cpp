/*
 * Builds a scene's container in the lambda that Hook returns and gives its ownership to a
 * component on a new object; the lambda holds project by reference, so project must outlive it.
 */
#include "engine/inject/SceneContext.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Engine {

SceneHook SceneContext::Hook(Container& project) {
    return [&project](const std::vector<SceneObject*>& roots) {
        World& world = World::Current();
        auto* context = world.CreateObject("SceneContext")->AddComponent<SceneContext>();
        context->_container = std::make_unique<Container>(&project);
        Container& container = *context->_container;
        for (SceneObject* root : roots)
            for (Installer* installer : root->GetComponentsInChildren<Installer>(true))
                container.Install(*installer);
        container.Start();
        // A second pass, so that no root is injected before the installers of all roots have run.
        for (SceneObject* root : roots)
            container.Inject(*root);
    };
}

void SceneContext::OnDestroy() {
    _container.reset();
}

} // namespace Engine
