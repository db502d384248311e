#pragma once
// A model made of primitives, read from a JSON file under data/models/. Primitives are placed in the model's
// own space; each named part is merged into one mesh whose origin is the part's pivot, so that a part that moves
// (a turret's head, a lid) turns about that point when its scene object does.
//
//     { "parts": [ { "name": "body", "pivot": [0, 0.4, 0], "primitives": [
//         { "shape": "box", "size": [1, 0.8, 0.6], "radius": 0.12, "color": "#FC68B2", "emission": 0.2 },
//         { "shape": "sphere", "radius": 0.1, "position": [0.2, 0.9, -0.3], "color": "#F4F1FF" } ] } ] }
//
// A primitive: "shape" (box, sphere, capsule, cylinder, cone, torus, lathe, extrude), "position", "rotation"
// (degrees), "scale" (number or [x, y, z]), "color" ("#RRGGBB", "#RRGGBBAA" or [r, g, b, a] in 0..1),
// "emission" (glow, 0 by default), "slot" (material slot, 0 by default), and the shape's own sizes: "size",
// "radius", "topRadius", "height", "tube", "depth", "segments", "rings", "points" ([[x, y], ...]).

#include "engine/render/Mesh.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct ModelPart {
    std::string name;
    glm::vec3 pivot{0}; // where the part sits in the model; its mesh is relative to this point
    std::shared_ptr<Mesh> mesh;
};

class Model {
public:
    std::string key;
    std::vector<ModelPart> parts;

    /// Null when there is no part of that name.
    const ModelPart* FindPart(std::string_view name) const;
    size_t TriangleCount() const;
    /// The box around every part at its pivot.
    Bounds ModelBounds() const;

    /// Builds a model from a file's text; errors name the source, the path inside it and what was expected.
    static std::shared_ptr<Model> Parse(std::string_view text, std::string_view source);
    /// Assets::Load<Model>("models/....json") reads through this.
    static void RegisterLoader();
};

} // namespace Engine
