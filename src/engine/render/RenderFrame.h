#pragma once
// Everything the backend needs to draw one frame of the field, gathered from the scene after the frame's
// logic: the camera, the light, fog and bloom, the meshes grouped for instanced drawing, blob shadows,
// particles, lines and world sprites, and the portraits waiting to be drawn. It holds no GL state, so tests
// can read it.

#include "engine/render/Lighting.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Portraits.h"
#include "engine/render/Texture.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace Engine {

class Camera;

struct MeshInstance {
    glm::mat4 world{1};
    glm::vec4 color{1};
    glm::vec4 emission{1};
    glm::vec4 values{1, 0, 0, 1}; // fill, dissolve, and the mesh's X range that fill runs along
};

/// Instances of one material slot of one mesh.
struct MeshBatch {
    std::shared_ptr<const Mesh> mesh;
    uint32_t subMesh = 0;
    bool translucent = false;
    float distance = 0; // translucent batches: camera distance of their (single) instance
    std::vector<MeshInstance> instances;
};

struct ShadowBlob {
    glm::vec3 center{0}; // on the ground under the caster
    float radius = 0.5f;
};

struct ParticleInstance {
    glm::vec4 positionSize{0}; // world position, size
    glm::vec4 color{1};
    glm::vec4 velocity{0}; // world velocity (streaks), unused w
};

struct ParticleBatch {
    ParticleLook look = ParticleLook::Soft;
    bool additive = true;
    float glow = 1;
    std::vector<ParticleInstance> instances;
};

struct LineVertex {
    glm::vec3 position{0};
    glm::vec4 color{1};
    float across = 0; // -1 at one edge of the line, 1 at the other
};

struct LineBatch {
    float glow = 1;
    std::vector<LineVertex> vertices; // triangles
};

struct SpriteDraw {
    std::shared_ptr<Texture> texture;
    glm::vec4 uv{0, 0, 1, 1};
    glm::vec3 corners[4]; // world, counter-clockwise from bottom left as seen
    glm::vec4 color{1};
    float glow = 0;
    float distance = 0;
};

struct RenderFrame {
    bool hasCamera = false;
    glm::mat4 view{1};
    glm::mat4 projection{1};
    glm::vec3 cameraPosition{0};
    glm::vec2 viewportSize{0};
    glm::vec4 clearColor{0, 0, 0, 1};
    bool bloom = false;

    LightingValues lighting;
    FogValues fog;

    std::vector<MeshBatch> opaque;      // grouped by mesh and slot
    std::vector<MeshBatch> translucent; // far to near, one instance each
    std::vector<ShadowBlob> shadows;
    std::vector<ParticleBatch> particles;
    std::vector<LineBatch> lines;
    std::vector<SpriteDraw> sprites; // far to near
    std::vector<PortraitRequest> portraits;

    size_t TriangleCount() const;

    /// Gathers what the camera sees from every enabled renderer; without a camera, only the portraits.
    static RenderFrame Gather(const Camera* camera);
};

} // namespace Engine
