#pragma once
// A template is a tree of named objects with components and their fields, read once from JSON under
// data/templates/ and then copied into the world as often as the game likes: towers, units, effects, windows.
// A scene (data/scenes/) is the same with several roots. The format:
//
//     {
//       "extends": "towers/base",              another template this one starts from (optional)
//       "name": "SpamControl",                 the root's name; by default the file's name
//       "active": true, "tag": "Tower", "layer": 3,
//       "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],   local; rotation in degrees
//       "components": { "Lantern": { "_glowTime": 4, "enabled": true } },      added, or changed when inherited
//       "children": [
//         { "name": "Head", "components": { ... }, "children": [ ... ] },
//         { "template": "fx/glow", "name": "Glow", "position": [0, 1, 0], "set": { ... } },
//         { "repeat": 3, "name": "Barrel {i}", "components": { "Barrel": { "_index": "{i}" } } }
//       ],
//       "set": { "Head/Barrel 0/MeshRenderer.color": "#FC68B2", "Lantern._glowTime": 4 }
//     }
//
// A child with "template" is a copy of that template, changed by the keys beside it. "repeat" makes N copies
// of a child: in every string of each, "{i}" becomes the copy's index from 0, and a string that is just "{i}"
// becomes the number. "set" changes a field of any object below by "Path/To/Object/TypeName.field"; values are
// applied in order (inherited ones, then the object's own, its children's, and last "set"). A record field
// changes only the fields it names. A reference is a path from the root of the file it is written in
// ("" is that root), and in a scene its first name is a root's.
//
// A scene file is { "objects": [ child, child, ... ] }, each child as above, each one a root of the world.

#include "engine/scene/Fields.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;
class World;

/// Where a new copy goes: under a parent (none: a root of the world), and at a world position and rotation
/// when they are given; otherwise at the template's own local pose.
struct Placement {
    SceneObject* parent = nullptr;
    std::optional<glm::vec3> position;
    std::optional<glm::quat> rotation;
};

/// Called when a copy's fields are set and before any of it wakes: the container's injection.
using InjectHook = std::function<void(SceneObject& root)>;
/// The same for a scene, which sees every root before any of them wakes.
using SceneHook = std::function<void(const std::vector<SceneObject*>& roots)>;

class Template {
public:
    /// By name ("towers/spam") or key ("templates/towers/spam.json"); parsed once and cached with the assets.
    /// Throws DataError for a missing or broken file.
    static std::shared_ptr<Template> Load(std::string_view name);
    /// "towers/spam" -> "templates/towers/spam.json"; keys under templates/ or scenes/ stay as they are.
    static std::string KeyOf(std::string_view name);
    /// Reads text as if it were the file `key` (a key under scenes/ reads a scene).
    static std::shared_ptr<Template> Parse(std::string_view text, std::string key);

    const std::string& Key() const { return _key; }
    bool IsScene() const { return _scene; }
    /// Objects a copy has (for a scene: in all its roots).
    size_t ObjectCount() const { return _nodes.size() - (_scene ? 1 : 0); }
    const std::string& RootName() const { return _nodes.at(0).name; }

    /// Makes a copy: its objects and components, then its fields, then the injection, and then it wakes (Awake,
    /// OnEnable) as the outermost World::CreationScope closes; Start comes before its first Update. On bad
    /// data nothing of it is left and DataError is thrown.
    SceneObject* Instantiate(World& world, const Placement& placement = {}, const InjectHook& inject = {}) const;
    /// Makes every root of a scene in one creation scope.
    std::vector<SceneObject*> InstantiateScene(World& world, const SceneHook& inject = {}) const;

    /// A scene read one root at a time, so that loading it can be spread over frames.
    class SceneReader {
    public:
        explicit SceneReader(std::string key);
        ~SceneReader();
        size_t Count() const;
        size_t Done() const { return _next; }
        /// Reads the next root with the templates it uses.
        void Next();
        /// The whole scene; also cached, so the next load of it is at once.
        std::shared_ptr<Template> Finish();

    private:
        std::shared_ptr<Template> _scene;
        std::shared_ptr<const void> _json;
        size_t _next = 0;
    };

    struct Node {
        std::string name;
        int parent = -1; // index of the parent node; -1 for the root
        bool active = true;
        std::string tag;
        int layer = 0;
        glm::vec3 position{0};
        glm::vec3 rotation{0}; // Euler degrees
        glm::vec3 scale{1};
        std::vector<const TypeDescription*> components;
        std::vector<bool> enabled;
    };
    const std::vector<Node>& Nodes() const { return _nodes; }

private:
    friend class TemplateBuilder;
    struct Assignment {
        int node;
        int component;
        const FieldDescription* field;
        std::shared_ptr<const Json> value;
        int scope; // the node that reference paths start from
        std::string file;
        std::string path;
    };

    int FindNode(int from, std::string_view path) const;
    void Build(World& world, SceneObject* parent, const Placement& placement, std::vector<SceneObject*>& made) const;

    std::string _key;
    bool _scene = false;
    std::vector<Node> _nodes; // parents before children; in a scene node 0 stands for the scene itself
    std::vector<Assignment> _assignments;
};

} // namespace Engine
