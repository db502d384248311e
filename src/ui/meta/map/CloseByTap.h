#pragma once
// Closes the previews shown over a screen when the back key is let go: every child of its preview parent is hidden.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <vector>

namespace Engine {
class SceneObject;
}

namespace Quillmoor {

class CloseByTap : public Engine::Component {
public:
    static void Describe(Engine::Fields<CloseByTap>& fields) {
        fields("_levelsPreviewParent", &CloseByTap::_levelsPreviewParent);
    }

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::SceneObject> _levelsPreviewParent;
    std::vector<Engine::Ref<Engine::SceneObject>> _levelsPreview;
};

} // namespace Quillmoor
