#pragma once
// A triangle mesh in a model's own space: what one moving part of a model is drawn with. Vertices carry their
// colour and glow, so one mesh holds a whole character's part; indices are grouped by material slot.

#include <glm/glm.hpp>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

struct MeshVertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    glm::vec4 color{1}; // straight alpha
    float emission = 0; // how strongly the vertex glows in its own colour (0: not at all)
};

/// An axis-aligned box.
struct Bounds {
    glm::vec3 min{0};
    glm::vec3 max{0};

    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
    bool Contains(glm::vec3 p, float tolerance = 0) const {
        return glm::all(glm::greaterThanEqual(p, min - tolerance)) && glm::all(glm::lessThanEqual(p, max + tolerance));
    }
    /// The box around this one after m (all eight corners).
    Bounds Transformed(const glm::mat4& m) const;
};

/// The indices of one material slot.
struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    bool translucent = false; // some vertex of it is not fully opaque
};

class Mesh {
public:
    Mesh() : _id(_nextId++) {}
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    /// Unique for the run; the backend keys its buffers on it. A mesh does not change once built.
    uint64_t Id() const { return _id; }

    std::string name;
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<SubMesh> subMeshes; // by material slot; a slot without triangles has indexCount 0
    Bounds bounds;

    size_t TriangleCount() const { return indices.size() / 3; }

private:
    static inline std::atomic<uint64_t> _nextId{1};
    uint64_t _id;
};

} // namespace Engine
