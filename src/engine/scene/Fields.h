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

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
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

/// One authored field of a component type.
struct FieldDescription {
    std::string name;
    std::function<void(Component&, const Json&, LoadContext&)> read;
    std::function<Json(const Component&)> write;
    std::function<void(Component&, const Component&, CopyContext&)> copy;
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
    const TypeDescription* base = nullptr; // fields and actions of a described base type are inherited

    const FieldDescription* FindField(std::string_view name) const;
    const ActionDescription* FindAction(std::string_view name) const;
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
    /// Inherit the fields and actions of a described base class.
    template <class B>
    void Base();

    TypeDescription& Description() { return _description; }

private:
    TypeDescription& _description;
};

/// Every component type that data may name. Each folder registers its own in an explicit function.
class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    /// Defined in FieldsImpl.h: runs T::Describe and names the type.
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
