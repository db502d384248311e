/*
 * Keeps enabled lines in RenderRegistry and hands out a copy of their points in world space,
 * converting them only when they are stored in the object's own space.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/RenderRegistry.h"
#include "engine/scene/Transform.h"

namespace Engine {

std::vector<glm::vec3> LineRenderer::WorldPositions() const {
    if (_useWorldSpace)
        return _positions;
    std::vector<glm::vec3> out;
    out.reserve(_positions.size());
    // With w = 1 the matrix's translation moves the point; 0 would drop it.
    const glm::mat4& m = GetTransform().LocalToWorld();
    for (auto p : _positions)
        out.push_back(glm::vec3(m * glm::vec4(p, 1)));
    return out;
}

void LineRenderer::OnEnable() {
    RenderRegistry::Add(this);
}
void LineRenderer::OnDisable() {
    RenderRegistry::Remove(this);
}
void LineRenderer::OnDestroy() {
    RenderRegistry::Remove(this);
}

} // namespace Engine
