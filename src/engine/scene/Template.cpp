/*
 * Turns JSON into a flat list of nodes and a list of field assignments, then replays both to make
 * live objects. Parse, or SceneReader entry by entry, drives TemplateBuilder, which appends to the
 * Template it was given and copies other templates in with Append. Structure and field names are
 * checked while building, but component field values stay JSON until Build, because a reference in
 * them needs the made objects. Build creates objects parents first, attaches components, and then
 * reads the assignments in list order, so a later one overrides an earlier one.
 */
#include "engine/scene/Template.h"

#include "engine/assets/Assets.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

namespace Engine {
namespace {

// The prefix of a key decides how its file is read: Parse takes a key under scenes/ as a scene and
// anything else as a template, and Expand accepts only keys under templates/ as a base.
constexpr const char* TemplateFolder = "templates/";
constexpr const char* SceneFolder = "scenes/";

// Templates being read right now, to catch one that contains itself.
std::vector<std::string>& Reading() {
    static std::vector<std::string> reading;
    return reading;
}

// Joins object paths, while Key below joins a field to its object. An empty side adds no slash, so
// a child of the file's root is "Head" and not "/Head".
std::string Join(std::string_view a, std::string_view b) {
    if (a.empty())
        return std::string(b);
    if (b.empty())
        return std::string(a);
    return fmt::format("{}/{}", a, b);
}

// A key of an entry: "Head.scale", "children[0].template".
std::string Key(std::string_view path, std::string_view key) {
    return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
}

std::string Names(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names)
        out += (out.empty() ? "" : ", ") + n;
    return out;
}

// Every string inside becomes its copy with "{i}" replaced; a string that is only "{i}" becomes the number.
Json Substitute(const Json& j, int index) {
    // With index 2, "Barrel {i}" becomes the string "Barrel 2", while "{i}" alone becomes the
    // integer 2 and so can fill a numeric field. It can even fill the "repeat" of a nested child:
    // the outer copy is substituted first, through all its levels, so outer copy 2 then makes 2
    // inner ones.
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if (s == "{i}")
            return index;
        std::string out = s;
        const std::string number = std::to_string(index);
        for (size_t at = out.find("{i}"); at != std::string::npos; at = out.find("{i}", at + number.size()))
            out.replace(at, 3, number);
        return out;
    }
    if (j.is_array()) {
        Json out = Json::array();
        for (const auto& e : j)
            out.push_back(Substitute(e, index));
        return out;
    }
    if (j.is_object()) {
        Json out = Json::object();
        // Keys are substituted as well as values, so a "set" path such as "Barrel
        // {i}/Barrel._index" follows the copy.
        for (auto it = j.begin(); it != j.end(); ++it)
            out[Substitute(Json(it.key()), index).get<std::string>()] = Substitute(it.value(), index);
        return out;
    }
    return j;
}

Json ParseJson(std::string_view text, const std::string& key) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        // The library puts its own exception tag before the words "parse error"; cutting it off
        // leaves the position and the reason for whoever edits the data.
        std::string what = e.what();
        if (auto at = what.find("parse error"); at != std::string::npos)
            what = what.substr(at);
        throw DataError(key, "", "expected JSON, got a " + what);
    }
}

} // namespace

/// Turns the JSON of one file into the flat list of nodes and field assignments of a template.
class TemplateBuilder {
public:
    // The builder writes straight into the target, so a failure part way leaves it half filled.
    // Parse then drops the target with the exception instead of returning it.
    TemplateBuilder(Template& target, std::string file) : _t(target), _file(std::move(file)) {}

    // One object entry: a file's root (fileRoot) or a child. Returns its node.
    int Expand(const Json& j, int parent, const std::string& parentPath, int scope, bool fileRoot,
               const std::string& entryPath) {
        if (!j.is_object())
            Fail(entryPath, "an object", j);
        // Only a file's root may say "extends" and only a child may say "template"; the other word
        // is rejected as an unknown key. "repeat" is missing from the list because Children and
        // SceneRoot take it out before they call here.
        const char* baseKey = fileRoot ? "extends" : "template";
        static const std::vector<std::string> keys = {"name",     "active", "tag",        "layer",    "position",
                                                      "rotation", "scale",  "components", "children", "set"};
        // Unknown keys are errors, so a misspelt "positon" stops the load instead of leaving the
        // object at its default position.
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.key() != baseKey && std::find(keys.begin(), keys.end(), it.key()) == keys.end())
                Fail(entryPath, fmt::format("one of {}, {}", baseKey, Names(keys)), Json(it.key()));

        int self;
        if (j.contains(baseKey)) {
            const Json& baseName = j[baseKey];
            std::string at = Key(entryPath, baseKey);
            if (!baseName.is_string())
                Fail(at, "the name of a template under templates/", baseName);
            // A name that is already a full key passes through KeyOf unchanged, so a key under
            // scenes/ arrives here as it is and fails the prefix test: a scene cannot be a base.
            std::string key = Template::KeyOf(baseName.get<std::string>());
            if (!key.starts_with(TemplateFolder) || !Assets::Exists(key))
                Fail(at, "the name of a template under templates/", baseName);
            auto& reading = Reading();
            // Must come before Load, which would otherwise parse the same file again without end.
            // If a extends b and b has a child made from a, Reading holds a and b when that child
            // is met, and the search finds a.
            if (std::find(reading.begin(), reading.end(), key) != reading.end())
                Fail(at, "a template that does not contain itself", baseName);
            self = Append(*Template::Load(key), parent);
        } else {
            self = int(_t._nodes.size());
            Template::Node node;
            node.parent = parent;
            if (fileRoot)
                node.name = std::filesystem::path(_file).stem().string();
            else if (!j.contains("name"))
                Fail(entryPath, "a name or a template", j);
            _t._nodes.push_back(std::move(node));
        }
        // The file's root is the start for reference paths written in this file. Its name is set
        // again because Append brought the base's name along: towers/spam extending towers/base
        // would otherwise be called "base". A "name" key can still replace it below.
        if (fileRoot) {
            scope = self;
            _t._nodes[size_t(self)].name = std::filesystem::path(_file).stem().string();
        }

        if (j.contains("name"))
            Read(_t._nodes[size_t(self)].name, j["name"], Key(entryPath, "name"));
        // The name has to be final before the path is built from it. Until then errors use
        // entryPath, such as "children[0]". The root adds nothing to the path, so paths below it
        // start with a child's name.
        const std::string path = fileRoot ? std::string() : Join(parentPath, _t._nodes[size_t(self)].name);
        Template::Node& node = _t._nodes[size_t(self)];
        if (j.contains("active"))
            Read(node.active, j["active"], Key(path, "active"));
        if (j.contains("tag"))
            Read(node.tag, j["tag"], Key(path, "tag"));
        if (j.contains("layer"))
            Read(node.layer, j["layer"], Key(path, "layer"));
        if (j.contains("position"))
            Read(node.position, j["position"], Key(path, "position"));
        if (j.contains("rotation"))
            Read(node.rotation, j["rotation"], Key(path, "rotation"));
        if (j.contains("scale"))
            Read(node.scale, j["scale"], Key(path, "scale"));

        // This order is the order of the assignments, and so of who wins: inherited values are
        // already in the list, then come the object's own, its children's and "set". "set" also
        // has to follow the children because it looks them up by path. From here on the node is
        // passed by index, since adding children can reallocate _nodes and invalidate the
        // reference above.
        if (j.contains("components"))
            Components(self, j["components"], path, scope);
        if (j.contains("children"))
            Children(self, j["children"], path, scope);
        if (j.contains("set"))
            Set(self, j["set"], path, scope);
        return self;
    }

    void Children(int self, const Json& children, const std::string& path, int scope) {
        if (!children.is_array())
            Fail(Key(path, "children"), "an array of objects", children);
        for (size_t k = 0; k < children.size(); ++k) {
            const Json& entry = children[k];
            std::string entryPath = Key(path, fmt::format("children[{}]", k));
            if (entry.is_object() && entry.contains("repeat")) {
                const Json& count = entry["repeat"];
                // The type is tested first because get would throw a library error on a string.
                // Zero is allowed and makes no copies, and the upper limit keeps the later
                // get<int> in range.
                if (!count.is_number_integer() || count.get<int64_t>() < 0 || count.get<int64_t>() > 10000)
                    Fail(Key(entryPath, "repeat"), "a count from 0 to 10000", count);
                Json single = entry;
                // Expand would reject "repeat" as an unknown key.
                single.erase("repeat");
                for (int i = 0; i < count.get<int>(); ++i)
                    Expand(Substitute(single, i), self, path, scope, false, entryPath);
            } else {
                Expand(entry, self, path, scope, false, entryPath);
            }
        }
    }

    void Components(int self, const Json& components, const std::string& path, int scope) {
        if (!components.is_object())
            Fail(Key(path, "components"), "an object of component types and their fields", components);
        for (auto it = components.begin(); it != components.end(); ++it) {
            const std::string at = Join(path, it.key());
            const TypeDescription* type = ComponentRegistry::Instance().Find(it.key());
            if (!type)
                Fail(at, "a registered component type", Json(it.key()));
            // Build calls create for each listed component without testing it, so a type that
            // lacks it has to be refused here.
            if (!type->create)
                Fail(at, "a component type that data can create", Json(it.key()));
            Template::Node& node = _t._nodes[size_t(self)];
            // A type that the node already has, usually from a base, is changed and not added
            // again. If it is new, index equals the old size, which is where push_back puts it.
            // components and enabled grow together and share this index.
            auto existing = std::find(node.components.begin(), node.components.end(), type);
            int index = int(existing - node.components.begin());
            if (existing == node.components.end()) {
                node.components.push_back(type);
                node.enabled.push_back(true);
            }
            const Json& fields = it.value();
            if (!fields.is_object())
                Fail(at, "an object of fields", fields);
            for (auto f = fields.begin(); f != fields.end(); ++f) {
                // "enabled" is a flag of the node's entry and not a described field, so it is
                // stored at once, and Build applies it before attaching the component. A later
                // mention simply overwrites an inherited one.
                if (f.key() == "enabled") {
                    bool enabled = true;
                    Read(enabled, f.value(), at + ".enabled");
                    _t._nodes[size_t(self)].enabled[size_t(index)] = enabled;
                    continue;
                }
                Assign(self, index, f.key(), f.value(), scope, at);
            }
        }
    }

    void Set(int self, const Json& set, const std::string& path, int scope) {
        if (!set.is_object())
            Fail(Key(path, "set"), "an object of \"Path/TypeName.field\": value", set);
        for (auto it = set.begin(); it != set.end(); ++it) {
            const std::string& key = it.key();
            const std::string at = Join(path, key);
            // The last slash ends the object path, and the first dot after it ends the type name,
            // so dots in object names do no harm. "Head/Barrel 0/MeshRenderer.color" gives the
            // object "Head/Barrel 0", the type "MeshRenderer" and the field "color";
            // "Lantern._glowTime" has no slash and means the object itself.
            size_t slash = key.rfind('/');
            size_t dot = key.find('.', slash == std::string::npos ? 0 : slash + 1);
            if (dot == std::string::npos)
                Fail(at, "a key \"Path/To/Object/TypeName.field\"", Json(key));
            std::string objectPath = slash == std::string::npos ? std::string() : key.substr(0, slash);
            std::string typeName = key.substr(slash == std::string::npos ? 0 : slash + 1,
                                              dot - (slash == std::string::npos ? 0 : slash + 1));
            // The path starts at the object that holds the "set", not at the file's root.
            int node = _t.FindNode(self, objectPath);
            if (node < 0)
                Fail(at, "a path to an object of this template", Json(objectPath));
            const auto& components = _t._nodes[size_t(node)].components;
            int index = -1;
            std::vector<std::string> names;
            for (size_t c = 0; c < components.size(); ++c) {
                names.push_back(components[c]->name);
                if (components[c]->name == typeName && index < 0)
                    index = int(c);
            }
            if (index < 0)
                Fail(at,
                     fmt::format("a component of {} ({})", objectPath.empty() ? "the root" : objectPath,
                                 names.empty() ? "it has none" : Names(names)),
                     Json(typeName));
            // scope stays that of the file being read, even when the target node came from another
            // template, so a reference written here is resolved from this file's root.
            Assign(node, index, key.substr(dot + 1), it.value(), scope, Join(path, key.substr(0, dot)));
        }
    }

    // A scene: node 0 stands for the scene, each entry is a root below it.
    void Scene(const Json& j) {
        if (!j.is_object())
            Fail("", "an object with \"objects\"", j);
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.key() != "objects")
                Fail("", "a scene with only \"objects\"", Json(it.key()));
        // This has to be in place before any SceneRoot call, which uses 0 both as parent and as
        // scope. The entries themselves are not looked at here, so that SceneReader can take them
        // one by one.
        Template::Node scene;
        scene.name = std::filesystem::path(_file).stem().string();
        _t._nodes.push_back(scene);
        if (j.contains("objects") && !j["objects"].is_array())
            Fail("objects", "an array of objects", j["objects"]);
    }
    void SceneRoot(const Json& entry, size_t k) {
        std::string entryPath = fmt::format("objects[{}]", k);
        if (entry.is_object() && entry.contains("repeat")) {
            const Json& count = entry["repeat"];
            if (!count.is_number_integer() || count.get<int64_t>() < 0 || count.get<int64_t>() > 10000)
                Fail(Key(entryPath, "repeat"), "a count from 0 to 10000", count);
            Json single = entry;
            single.erase("repeat");
            // The copies all have parent 0 and scope 0, so a reference in a scene begins with the
            // name of a root. Templates copied in keep their own roots as scope.
            for (int i = 0; i < count.get<int>(); ++i)
                Expand(Substitute(single, i), 0, "", 0, false, entryPath);
        } else {
            Expand(entry, 0, "", 0, false, entryPath);
        }
    }

private:
    template <class V>
    void Read(V& value, const Json& j, const std::string& path) {
        // Node properties are read at once, unlike component fields, which go through Assign.
        LoadContext context(_file, path);
        FieldTraits<V>::Read(value, j, context);
    }

    void Assign(int node, int component, const std::string& fieldName, const Json& value, int scope,
                const std::string& componentPath) {
        const TypeDescription* type = _t._nodes[size_t(node)].components[size_t(component)];
        const std::string at = componentPath + "." + fieldName;
        // The field is looked up now, so a wrong name fails at load and not at the first copy.
        const FieldDescription* field = type->FindField(fieldName);
        if (!field) {
            std::vector<std::string> names;
            for (const FieldDescription* f : type->AllFields())
                names.push_back(f->name);
            Fail(at, fmt::format("a field of {} ({})", type->name, names.empty() ? "it has none" : Names(names)),
                 Json(fieldName));
        }
        // The value is kept as shared JSON, so copies that Append makes of this assignment point
        // to the same one. The file and path go with it, so an error found in Build still names
        // the place where the value was written.
        _t._assignments.push_back({node, component, field, std::make_shared<const Json>(value), scope, _file, at});
    }

    // Copies a parsed template under parent; returns its root's node.
    int Append(const Template& base, int parent) {
        if (base._scene)
            throw DataError(_file, "", "expected a template, got the scene " + base._key);
        // Taken before anything is added, since it shifts each index of the base. With 5 nodes
        // present, the base's root becomes node 5 and its node 2 becomes node 7; an assignment
        // with node 2 and scope 0 gets 7 and 5. For "extends" the list is still empty, so the
        // offset is 0 and the root stays node 0.
        const int offset = int(_t._nodes.size());
        for (const auto& n : base._nodes) {
            Template::Node copy = n;
            copy.parent = n.parent < 0 ? parent : n.parent + offset;
            _t._nodes.push_back(std::move(copy));
        }
        for (const auto& a : base._assignments) {
            auto copy = a;
            copy.node += offset;
            copy.scope += offset;
            _t._assignments.push_back(std::move(copy));
        }
        return offset;
    }

    [[noreturn]] void Fail(const std::string& path, std::string_view expected, const Json& got) {
        LoadContext(_file, path).Fail(expected, got);
    }

    Template& _t;
    std::string _file;
};

// Applying this to its own result changes nothing. The loader in Load relies on that: it hands a
// short name back to Assets under its full key, and the second time the two are equal.
std::string Template::KeyOf(std::string_view name) {
    if ((name.starts_with(TemplateFolder) || name.starts_with(SceneFolder)) && name.ends_with(".json"))
        return std::string(name);
    return fmt::format("{}{}.json", TemplateFolder, name);
}

std::shared_ptr<Template> Template::Load(std::string_view name) {
    // The loader is registered on first use, so nothing has to be set up before the first Load.
    if (!Assets::HasLoader<Template>()) {
        Assets::RegisterLoader<Template>([](std::string_view key) -> std::shared_ptr<Template> {
            std::string canonical = KeyOf(key);
            if (canonical != key) // one parsed copy, whichever way it is named
                return Assets::Load<Template>(canonical);
            auto text = Assets::Exists(key) ? Assets::ReadText(key) : std::nullopt;
            if (!text)
                throw DataError(canonical, "", "expected a file, but there is none");
            return Parse(*text, canonical);
        });
    }
    return Assets::Load<Template>(name);
}

std::shared_ptr<Template> Template::Parse(std::string_view text, std::string key) {
    Json j = ParseJson(text, key);
    auto t = std::make_shared<Template>();
    t->_key = key;
    auto& reading = Reading();
    // The key stays on the list while its bases and children are read and comes off on both ways
    // out. Left behind after a failure, it would make later templates that use this one look as if
    // they contained themselves. ParseJson runs before the push, so its errors need no cleanup.
    reading.push_back(key);
    try {
        TemplateBuilder builder(*t, key);
        if (key.starts_with(SceneFolder)) {
            t->_scene = true;
            builder.Scene(j);
            if (j.contains("objects"))
                for (size_t k = 0; k < j["objects"].size(); ++k)
                    builder.SceneRoot(j["objects"][k], k);
        } else {
            builder.Expand(j, -1, "", 0, true, "");
        }
    } catch (...) {
        reading.pop_back();
        throw;
    }
    reading.pop_back();
    return t;
}

// Follows the path one name at a time and gives -1 as soon as a name is not found. An empty path
// is the start node itself, and empty or "." parts are skipped, so "Head//Barrel 0" equals
// "Head/Barrel 0".
int Template::FindNode(int from, std::string_view path) const {
    int at = from;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (name.empty() || name == ".")
            continue;
        int next = -1;
        // Children come after their parent in _nodes, so the search can start just behind it.
        // Among siblings with the same name the first one wins.
        for (size_t i = size_t(at) + 1; i < _nodes.size() && next < 0; ++i)
            if (_nodes[i].parent == at && _nodes[i].name == name)
                next = int(i);
        if (next < 0)
            return -1;
        at = next;
    }
    return at;
}

void Template::Build(World& world, SceneObject* parent, const Placement& placement,
                     std::vector<SceneObject*>& made) const {
    // Sized before any object is made, with the same indexes as _nodes, so that after an exception
    // the caller can see what exists and destroy it.
    made.assign(_nodes.size(), nullptr);
    std::vector<std::vector<Component*>> components(_nodes.size());
    for (size_t i = _scene ? 1 : 0; i < _nodes.size(); ++i) {
        const Node& node = _nodes[i];
        // In a scene made[0] stays null, so nodes with parent 0 are created without a parent and
        // become roots of the world.
        SceneObject* under = node.parent < 0 ? parent : made[size_t(node.parent)];
        SceneObject* object = world.CreateObject(node.name, under);
        made[i] = object;
        object->SetActive(node.active);
        object->SetTag(node.tag);
        object->SetLayer(node.layer);
        Transform& transform = object->GetTransform();
        transform.SetLocalPosition(node.position);
        transform.SetLocalEulerAngles(node.rotation);
        transform.SetLocalScale(node.scale);
        for (size_t c = 0; c < node.components.size(); ++c) {
            auto component = node.components[c]->create();
            Component* raw = component.get();
            raw->SetEnabled(node.enabled[c]);
            object->Attach(std::move(component));
            components[i].push_back(raw);
        }
    }
    // The placement is in world space and replaces the local pose just set; a part that is not
    // given keeps the template's value.
    if (!_scene && made[0]) {
        Transform& transform = made[0]->GetTransform();
        if (placement.position)
            transform.SetPosition(*placement.position);
        if (placement.rotation)
            transform.SetRotation(*placement.rotation);
    }
    // Runs when all objects and components exist, so a reference may point to an object that comes
    // later in the file.
    for (const Assignment& a : _assignments) {
        const int scope = a.scope;
        LoadContext context(a.file, a.path, [&, scope](std::string_view path) -> SceneObject* {
            int node = FindNode(scope, path);
            return node < 0 ? nullptr : made[size_t(node)];
        });
        a.field->read(components[size_t(a.node)][size_t(a.component)], *a.value, context);
    }
}

SceneObject* Template::Instantiate(World& world, const Placement& placement, const InjectHook& inject) const {
    if (_scene)
        throw std::logic_error(_key + " is a scene; load it with the scene loader");
    // Declared before the try block so that it outlives the handler: a failed copy is destroyed
    // while the scope is still open, before any of it could wake.
    World::CreationScope scope(world);
    std::vector<SceneObject*> made;
    try {
        Build(world, placement.parent, placement, made);
        if (inject)
            inject(*made[0]);
    } catch (...) {
        if (!made.empty() && made[0])
            world.DestroyImmediate(made[0]);
        throw;
    }
    return made[0];
}

std::vector<SceneObject*> Template::InstantiateScene(World& world, const SceneHook& inject) const {
    World::CreationScope scope(world);
    std::vector<SceneObject*> made;
    std::vector<SceneObject*> roots;
    try {
        Build(world, nullptr, {}, made);
        for (size_t i = 1; i < _nodes.size(); ++i)
            if (_nodes[i].parent == 0)
                roots.push_back(made[i]);
        if (inject)
            inject(roots);
    } catch (...) {
        // Only the direct children of node 0 are destroyed here, as the rest hang below them. The
        // test against made.size() covers a failure before Build had sized the list.
        for (size_t i = 1; i < _nodes.size() && i < made.size(); ++i)
            if (_nodes[i].parent == 0 && made[i])
                world.DestroyImmediate(made[i]);
        throw;
    }
    return roots;
}

Template::SceneReader::SceneReader(std::string key) {
    _scene = std::make_shared<Template>();
    _scene->_key = key;
    _scene->_scene = true;
    auto text = Assets::Exists(key) ? Assets::ReadText(key) : std::nullopt;
    if (!text)
        throw DataError(key, "", "expected a scene file, but there is none");
    // The whole text is parsed here and the top level checked, so a syntax error shows at once;
    // the entries are read in Next. _json holds it as void, and the casts in Count and Next must
    // name this same type.
    auto json = std::make_shared<Json>(ParseJson(*text, key));
    TemplateBuilder(*_scene, key).Scene(*json);
    _json = json;
}

Template::SceneReader::~SceneReader() = default;

// Counts entries and not roots: one with "repeat": 5 counts once, and a single Next reads all
// five.
size_t Template::SceneReader::Count() const {
    const Json& j = *static_cast<const Json*>(_json.get());
    return j.contains("objects") ? j["objects"].size() : 0;
}

void Template::SceneReader::Next() {
    const Json& j = *static_cast<const Json*>(_json.get());
    // Calling this after the last entry does nothing.
    if (_next >= Count())
        return;
    auto& reading = Reading();
    reading.push_back(_scene->_key);
    try {
        TemplateBuilder(*_scene, _scene->_key).SceneRoot(j["objects"][_next], _next);
    } catch (...) {
        reading.pop_back();
        throw;
    }
    reading.pop_back();
    ++_next;
}

std::shared_ptr<Template> Template::SceneReader::Finish() {
    while (_next < Count())
        Next();
    // Stored only after the last entry was read, so the cache does not receive a partly read scene
    // from here.
    Assets::Put<Template>(_scene->_key, _scene);
    return _scene;
}

} // namespace Engine
