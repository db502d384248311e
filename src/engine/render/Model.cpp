/*
 * Builds a Model from JSON text, checking it strictly on the way. Parse walks the parts, has
 * Reader turn each JSON primitive into a Primitive, feeds those to one MeshBuilder per part and
 * stores the built mesh with its pivot. The first error throws and the half-built model is
 * dropped, so a caller gets a complete model or an exception. RegisterLoader connects Parse to
 * Assets, with the asset key as the source named in errors.
 */
#include "engine/render/Model.h"

#include "engine/assets/Assets.h"
#include "engine/render/Primitives.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>
#include <stdexcept>

namespace Engine {
namespace {

using Json = nlohmann::json;

// Typed access to JSON values. Each reader takes the value together with its path, such as
// parts[0].primitives[2].color, so that Fail can name the exact spot. The source is only a view,
// so its text must outlive the Reader.
struct Reader {
    std::string_view source;

    [[noreturn]] void Fail(const std::string& path, const std::string& expected, const Json& got) const {
        throw std::runtime_error(fmt::format("{}: {}: expected {}, got {}", source, path, expected, got.dump()));
    }
    float Number(const Json& j, const std::string& path) const {
        if (!j.is_number())
            Fail(path, "a number", j);
        return j.get<float>();
    }
    // Rejects 2.0 as well as 2.5, since the JSON library stores both as floating point.
    int Whole(const Json& j, const std::string& path) const {
        if (!j.is_number_integer())
            Fail(path, "a whole number", j);
        return j.get<int>();
    }
    template <int N>
    glm::vec<N, float> Vector(const Json& j, const std::string& path) const {
        if (!j.is_array() || j.size() != N)
            Fail(path, fmt::format("an array of {} numbers", N), j);
        glm::vec<N, float> v;
        // Elements go through Number with their index added to the path, so a bad third entry of a
        // position is reported as position[2].
        for (int i = 0; i < N; ++i)
            v[i] = Number(j[size_t(i)], fmt::format("{}[{}]", path, i));
        return v;
    }
    // Text gives two hex digits per channel; an array gives the channel values directly, without a
    // range check. Alpha stays 1 when only three channels are given.
    glm::vec4 Colour(const Json& j, const std::string& path) const {
        if (j.is_string()) {
            const std::string s = j.get<std::string>();
            // The length and every digit are checked first, because stoi would accept a partly
            // valid pair such as "1G" and throw its own error on "GG".
            const bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                            s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
            if (!ok)
                Fail(path, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"", j);
            glm::vec4 c{1};
            // Channel i / 2 takes the two digits after position i. For "#FC68B2", i runs 0, 2, 4
            // and gives 252, 104 and 178 over 255; at i = 6 the test 7 < 7 ends the loop. Nine
            // characters allow one more round, which fills alpha.
            for (size_t i = 0; i + 1 < s.size(); i += 2)
                c[int(i / 2)] = float(std::stoi(s.substr(i + 1, 2), nullptr, 16)) / 255.0f;
            return c;
        }
        if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
            glm::vec4 c{1};
            for (size_t i = 0; i < j.size(); ++i)
                c[int(i)] = Number(j[i], fmt::format("{}[{}]", path, i));
            return c;
        }
        Fail(path, "a colour", j);
    }
    std::vector<glm::vec2> Points(const Json& j, const std::string& path) const {
        if (!j.is_array())
            Fail(path, "an array of [x, y] points", j);
        std::vector<glm::vec2> out;
        for (size_t i = 0; i < j.size(); ++i)
            out.push_back(Vector<2>(j[i], fmt::format("{}[{}]", path, i)));
        return out;
    }

    // Fields missing from the JSON keep Primitive's own defaults, apart from the capsule and torus
    // cases below. Sizes are only type-checked here; Parse handles what the builder rejects.
    Primitive ReadPrimitive(const Json& j, const std::string& path) const {
        static const std::pair<const char*, PrimitiveShape> shapes[] = {
            {"box", PrimitiveShape::Box},         {"sphere", PrimitiveShape::Sphere},
            {"capsule", PrimitiveShape::Capsule}, {"cylinder", PrimitiveShape::Cylinder},
            {"cone", PrimitiveShape::Cone},       {"torus", PrimitiveShape::Torus},
            {"lathe", PrimitiveShape::Lathe},     {"extrude", PrimitiveShape::Extrude},
        };
        // A field added to the reader below must be listed here too, or files using it are
        // refused. "comment" is accepted and never read.
        static const std::set<std::string> known = {"shape", "position", "rotation", "scale",     "color",  "emission",
                                                    "slot",  "size",     "radius",   "topRadius", "height", "tube",
                                                    "depth", "segments", "rings",    "points",    "comment"};
        if (!j.is_object())
            Fail(path, "a primitive object", j);
        // Unknown names are errors, so a misspelt "raduis" is reported and not silently replaced
        // by the default.
        for (const auto& [name, value] : j.items())
            if (!known.count(name))
                Fail(path + "." + name, "a known primitive field", Json(name));
        Primitive p;
        // A missing shape becomes a null value, which matches no name and so fails below with the
        // list of valid shapes.
        const Json& shape = j.contains("shape") ? j["shape"] : Json();
        bool found = false;
        for (const auto& [name, kind] : shapes)
            if (shape.is_string() && shape.get<std::string>() == name) {
                p.shape = kind;
                found = true;
            }
        if (!found)
            Fail(path + ".shape", "box, sphere, capsule, cylinder, cone, torus, lathe or extrude", shape);
        auto at = [&](const char* name) { return path + "." + name; };
        if (j.contains("position"))
            p.position = Vector<3>(j["position"], at("position"));
        if (j.contains("rotation"))
            p.rotation = Vector<3>(j["rotation"], at("rotation"));
        // One number scales all three axes alike: 2 becomes (2, 2, 2).
        if (j.contains("scale"))
            p.scale = j["scale"].is_number() ? glm::vec3(Number(j["scale"], at("scale")))
                                             : Vector<3>(j["scale"], at("scale"));
        if (j.contains("color"))
            p.color = Colour(j["color"], at("color"));
        if (j.contains("emission"))
            p.emission = Number(j["emission"], at("emission"));
        if (j.contains("slot"))
            p.slot = Whole(j["slot"], at("slot"));
        if (j.contains("size"))
            p.size = Vector<3>(j["size"], at("size"));
        // The shape must be known by now, as it decides which member receives the number.
        if (j.contains("radius")) // a box's radius rounds its edges
            (p.shape == PrimitiveShape::Box ? p.rounding : p.radius) = Number(j["radius"], at("radius"));
        if (j.contains("topRadius"))
            p.topRadius = Number(j["topRadius"], at("topRadius"));
        // A capsule's own default height goes in before the file's value is read, so a given
        // height still wins.
        if (p.shape == PrimitiveShape::Capsule)
            p.height = 2;
        if (j.contains("height"))
            p.height = Number(j["height"], at("height"));
        if (j.contains("tube"))
            p.tube = Number(j["tube"], at("tube"));
        if (j.contains("depth"))
            p.depth = Number(j["depth"], at("depth"));
        if (j.contains("segments"))
            p.segments = Whole(j["segments"], at("segments"));
        if (j.contains("rings"))
            p.rings = Whole(j["rings"], at("rings"));
        // Applied only when the file gives no rings, so an explicit count is kept.
        if (p.shape == PrimitiveShape::Capsule && !j.contains("rings"))
            p.rings = 3;
        if (p.shape == PrimitiveShape::Torus && !j.contains("rings"))
            p.rings = 6;
        if (j.contains("points"))
            p.points = Points(j["points"], at("points"));
        if (p.slot < 0 || p.slot > 7)
            Fail(at("slot"), "a slot from 0 to 7", j["slot"]);
        return p;
    }
};

} // namespace

// The pointer refers into the parts vector, so adding or removing parts can invalidate it.
const ModelPart* Model::FindPart(std::string_view name) const {
    for (const auto& part : parts)
        if (part.name == name)
            return &part;
    return nullptr;
}

size_t Model::TriangleCount() const {
    size_t count = 0;
    for (const auto& part : parts)
        count += part.mesh->TriangleCount();
    return count;
}

// Parts without vertices are skipped, and the first real box replaces the initial one instead of
// merging with it; otherwise the zero box would stretch the result to the origin. A model with no
// vertices returns that zero box.
Bounds Model::ModelBounds() const {
    Bounds out;
    bool first = true;
    for (const auto& part : parts) {
        if (part.mesh->vertices.empty())
            continue;
        // Mesh bounds are relative to the pivot, so the pivot is added back: y from -0.4 to 0.4 at
        // pivot y 0.4 becomes 0 to 0.8.
        const Bounds b{part.mesh->bounds.min + part.pivot, part.mesh->bounds.max + part.pivot};
        out = first ? b : Bounds{glm::min(out.min, b.min), glm::max(out.max, b.max)};
        first = false;
    }
    return out;
}

std::shared_ptr<Model> Model::Parse(std::string_view text, std::string_view source) {
    Reader r{source};
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& e) {
        throw std::runtime_error(fmt::format("{}: not valid JSON: {}", source, e.what()));
    }
    // Each test guards the next: contains comes before the index, which on a non-const Json object
    // would insert a missing key as null.
    if (!root.is_object() || !root.contains("parts") || !root["parts"].is_array() || root["parts"].empty())
        r.Fail("parts", "a non-empty array of parts",
               root.is_object() && root.contains("parts") ? root["parts"] : root);
    auto model = std::make_shared<Model>();
    model->key = std::string(source);
    const Json& parts = root["parts"];
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string path = fmt::format("parts[{}]", i);
        const Json& pj = parts[i];
        if (!pj.is_object())
            r.Fail(path, "a part object", pj);
        ModelPart part;
        if (!pj.contains("name") || !pj["name"].is_string() || pj["name"].get<std::string>().empty())
            r.Fail(path + ".name", "a part name", pj.contains("name") ? pj["name"] : Json());
        part.name = pj["name"].get<std::string>();
        // Only earlier parts are in the model yet, so a repeated name fails at its second use.
        // This keeps names unique, and FindPart's first match is the only one.
        if (model->FindPart(part.name))
            r.Fail(path + ".name", "a name no other part has", pj["name"]);
        if (pj.contains("pivot"))
            part.pivot = r.Vector<3>(pj["pivot"], path + ".pivot");
        if (!pj.contains("primitives") || !pj["primitives"].is_array() || pj["primitives"].empty())
            r.Fail(path + ".primitives", "a non-empty array of primitives",
                   pj.contains("primitives") ? pj["primitives"] : Json());
        MeshBuilder builder;
        const Json& prims = pj["primitives"];
        for (size_t k = 0; k < prims.size(); ++k) {
            const std::string ppath = fmt::format("{}.primitives[{}]", path, k);
            const Primitive p = r.ReadPrimitive(prims[k], ppath);
            // Errors from ReadPrimitive already carry the source and path, so it runs outside this
            // try; the builder's invalid_argument has neither and gets them here.
            try {
                builder.Add(p);
            } catch (const std::invalid_argument& e) {
                throw std::runtime_error(fmt::format("{}: {}: {}", source, ppath, e.what()));
            }
        }
        // Primitives were added in model space. This makes the pivot the mesh's origin, so it has
        // to follow the last Add and precede Build.
        builder.Offset(part.pivot);
        part.mesh = builder.Build(fmt::format("{}#{}", source, part.name));
        model->parts.push_back(std::move(part));
    }
    return model;
}

void Model::RegisterLoader() {
    Assets::RegisterLoader<Model>([](std::string_view key) {
        auto text = Assets::ReadText(key);
        // Fails here with the key, before the empty result could be dereferenced.
        if (!text)
            throw std::runtime_error(fmt::format("{}: no such model file", key));
        return Parse(*text, key);
    });
}

} // namespace Engine
