#pragma once
// The container of one loaded scene. When a scene loads, its hook gathers every Installer among the scene's
// components, installs them into a new container under the project's, starts it and injects the whole scene,
// all before any of it wakes. The container is torn down (late-dispose) when the scene unloads.

#include "engine/inject/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <memory>

namespace Engine {

class SceneContext : public Component {
public:
    /// For SceneLoader::LoadScene and LoadSceneAsync: the scene's container chains to project.
    static SceneHook Hook(Container& project);

    Container& GetContainer() const { return *_container; }

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<Container> _container;
};

} // namespace Engine
