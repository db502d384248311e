#pragma once
// How a component lists its authored fields and bindable actions, once, in a static Describe:
//
//     static void Describe(Engine::Fields<Lantern>& fields) {
//         fields("_glowTime", &Lantern::_glowTime);
//         fields.Action("Flare", &Lantern::Flare);
//     }
//
// That one list serves loading from templates, copying a live object (references inside the copy point into
// the copy) and saving. The member templates are defined in FieldsImpl.h, which only the registration files
// of each folder include, so that component headers stay free of the JSON parser.
//
// Plain records (saved progress, attack details) describe themselves the same way and nest inside components.
// A component that wants services declares its injection method here too: `fields.Inject(&Lantern::Construct)`.

#include "engine/assets/Assets.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

class Component;
class SceneObject;
using Json = nlohmann::ordered_json;

class LoadContext; // resolves references while a template is instantiated, and reports errors with file and path
class CopyContext; // maps originals to copies while a live object is copied

/// Bad data: names the file, the path inside it and what was expected, e.g.
/// "templates/towers/spam.json: Head/Barrel/MeshRenderer.color: expected a colour, got 3".
class DataError : public std::runtime_error {
public:
    DataError(std::string file, std::string path, std::string problem);
    const std::string& File() const { return _file; }
    const std::string& Path() const { return _path; }
    const std::string& Problem() const { return _problem; }

private:
    std::string _file, _path, _problem;
};

/// What injection asks for services: the container. Returns a pointer to the bound object as that exact type,
/// or throws when nothing is bound to it.
class Resolver {
public:
    virtual ~Resolver() = default;
    virtual void* ResolveErased(const std::type_info& type) = 0;
};

/// One authored field of a component or record type. The object pointer is the Component for a component
/// type and the record itself for a record type.
struct FieldDescription {
    std::string name;
    std::function<void(void* object, const Json&, LoadContext&)> read;
    std::function<Json(const void* object)> write;
    std::function<void(void* copy, const void* original, CopyContext&)> copy;
};

/// Arguments an action can receive from data: none, or one int, float, string or bool.
struct ActionArgument {
    enum class Kind { None, Int, Float, String, Bool } kind = Kind::None;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    bool boolValue = false;
};

/// A method that buttons and animation events can call by name.
struct ActionDescription {
    std::string name;
    std::function<void(Component&, const ActionArgument&)> invoke;
};

/// Everything the engine knows about one component type.
struct TypeDescription {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldDescription> fields;
    std::vector<ActionDescription> actions;
    /// Methods the container calls with resolved services before Awake (Construct, Inject).
    std::vector<std::function<void(Component&, Resolver&)>> injections;
    const TypeDescription* base = nullptr; // fields, actions and injections of a described base are inherited

    const FieldDescription* FindField(std::string_view name) const;
    const ActionDescription* FindAction(std::string_view name) const;
    /// Every field, the base's first.
    std::vector<const FieldDescription*> AllFields() const;
    /// Calls the injection methods of the base first, then this type's.
    void Inject(Component& component, Resolver& resolver) const;
};

template <class T>
class Fields {
public:
    explicit Fields(TypeDescription& description) : _description(description) {}

    /// An authored field: bool, numbers, strings, enums, glm vectors and colours, Ref<...> to objects and
    /// components of the same template, asset keys, plain records with their own Describe, and vectors of those.
    template <class V, class C>
    void operator()(const char* name, V C::* member);
    /// A method callable from data: void() or void(int | float | std::string | bool), or one returning a task
    /// or routine, which is started on the component.
    template <class M>
    void Action(const char* name, M method);
    /// Inherit the fields, actions and injections of a described base class.
    template <class B>
    void Base();
    /// A method that receives services: void(A&, B&, ...), called by the container before Awake.
    template <class M>
    void Inject(M method);

    TypeDescription& Description() { return _description; }

private:
    TypeDescription& _description;
};

/// A field that names a file under data/ ("models/heart.json", or "towers/spam" for a template); loaded on
/// first use through the loader registered for T, and shared with every other user of that key.
template <class T>
class AssetKey {
public:
    AssetKey() = default;
    AssetKey(std::string key) : _key(std::move(key)) {}
    AssetKey(const char* key) : _key(key) {}

    const std::string& Key() const { return _key; }
    bool Empty() const { return _key.empty(); }
    explicit operator bool() const { return !_key.empty(); }
    /// Loads once (throws naming the key when it cannot); null for an empty key.
    std::shared_ptr<T> Get() const {
        if (_key.empty())
            return nullptr;
        if (!_loaded)
            _loaded = Assets::Load<T>(_key);
        return _loaded;
    }
    bool operator==(const AssetKey& other) const { return _key == other._key; }

private:
    std::string _key;
    mutable std::shared_ptr<T> _loaded;
};

/// Every component type that data may name. Each folder registers its own in an explicit function.
class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    /// Defined in FieldsImpl.h: runs T::Describe and names the type. Registering again is harmless.
    template <class T>
    void Register(std::string name);

    const TypeDescription* Find(std::string_view name) const;
    const TypeDescription* Find(std::type_index type) const;
    const TypeDescription* FindFor(const Component& component) const;
    size_t Count() const { return _types.size(); }

    TypeDescription& Add(std::string name, std::type_index type);

private:
    std::vector<std::unique_ptr<TypeDescription>> _types;
};

} // namespace Engine
