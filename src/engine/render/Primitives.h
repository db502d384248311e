#pragma once
// The shapes that models are made of, and the builder that merges them into one mesh. Every shape is built
// low-poly around its own origin, then placed by its position, rotation (degrees, applied Z, X, Y) and scale.
// Triangles wind so that the cross product of (b - a) and (c - a) points out of the surface.

#include "engine/render/Mesh.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Cone, Torus, Lathe, Extrude };

struct Primitive {
    PrimitiveShape shape = PrimitiveShape::Box;
    glm::vec3 size{1};             // box: edge lengths
    float radius = 0.5f;           // sphere, capsule, cylinder, cone (bottom), torus (ring)
    float rounding = 0;            // box: radius of its rounded edges
    float topRadius = 0;           // cone
    float height = 1;              // capsule (whole length), cylinder, cone
    float tube = 0.15f;            // torus: thickness of the ring's tube (its radius)
    float depth = 0.2f;            // extrude: thickness along Z
    int segments = 0;              // around the axis (0: 12); box: steps of each rounded edge (0: 1)
    int rings = 8;                 // sphere: from pole to pole; capsule: per cap; torus: around the tube
    std::vector<glm::vec2> points; // lathe: (radius, height) from bottom to top; extrude: outline in XY

    glm::vec3 position{0};
    glm::vec3 rotation{0}; // degrees
    glm::vec3 scale{1};
    glm::vec4 color{1};
    float emission = 0;
    int slot = 0; // material slot of the renderer that tints it
};

class MeshBuilder {
public:
    /// Throws std::invalid_argument on a shape that cannot be built (too few points, a self-crossing outline).
    void Add(const Primitive& primitive);
    /// Moves every vertex added so far by -offset (a part's pivot becomes its origin).
    void Offset(glm::vec3 offset) { _offset = offset; }
    std::shared_ptr<Mesh> Build(std::string name) const;
    size_t TriangleCount() const;

    /// The triangles of one shape in its own space, for tests and code-made meshes.
    static void Generate(const Primitive& primitive, std::vector<MeshVertex>& vertices, std::vector<uint32_t>& indices);

private:
    struct Piece {
        std::vector<MeshVertex> vertices;
        std::vector<uint32_t> indices;
        int slot = 0;
    };
    std::vector<Piece> _pieces;
    glm::vec3 _offset{0};
};

} // namespace Engine
