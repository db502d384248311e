/*
 * Turns a click's call from JSON into a component and an action found once at load, so that a
 * click needs no lookup by name. Read resolves the object, then the type, the component on that
 * object and its action, and each step uses the pointer the step before has checked. Invoke runs
 * the result, Write puts the names and the argument back into JSON, and Copy gives a copied
 * binding its own target.
 */
#include "engine/ui/ClickBinding.h"

#include "engine/scene/FieldsImpl.h"

#include <nlohmann/json.hpp>

namespace Engine {

bool ClickBinding::Invoke() const {
    Component* component = target.Get();
    // The description is null in a binding that was not filled by Read. Errors thrown by the
    // action pass through to the caller.
    if (!component || !description)
        return false;
    description->invoke(*component, argument);
    return true;
}

std::string FieldTraits<ClickBinding, void>::Expected() {
    return "a call { \"target\": path, \"component\": type, \"action\": name, \"argument\": value }";
}

void FieldTraits<ClickBinding, void>::Read(ClickBinding& v, const Json& j, LoadContext& c) {
    if (!j.is_object())
        c.Fail(Expected(), j);
    // Unknown keys fail, so that a misspelt "argument" is reported instead of being dropped.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "target" && it.key() != "component" && it.key() != "action" && it.key() != "argument")
            c.Fail("one of target, component, action, argument", Json(it.key()));
    auto text = [&](const char* name) -> std::string {
        LoadContext::Nested at(c, std::string(".") + name);
        if (!j.contains(name) || !j[name].is_string())
            c.Fail("a string", j.contains(name) ? j[name] : Json());
        return j[name].get<std::string>();
    };
    // Filled on the side and moved into v at the end, so a read that fails part way leaves v as it
    // was.
    ClickBinding binding;
    const std::string path = text("target");
    binding.component = text("component");
    binding.action = text("action");

    SceneObject* object = c.FindObject(path);
    if (!object) {
        // The code below uses the object without another check, so it relies on Fail not
        // returning; the same holds for the type, the component and the action.
        LoadContext::Nested at(c, ".target");
        c.Fail("a path to an object of this template", j["target"]);
    }
    const TypeDescription* type = ComponentRegistry::Instance().Find(binding.component);
    if (!type) {
        LoadContext::Nested at(c, ".component");
        c.Fail("a registered component type", j["component"]);
    }
    Component* component = nullptr;
    // Compares registered names and stops at the first match: of two components of one type, the
    // earlier is bound.
    for (size_t i = 0; i < object->ComponentCount() && !component; ++i)
        if (object->ComponentAt(i)->TypeName() == binding.component)
            component = object->ComponentAt(i);
    if (!component) {
        LoadContext::Nested at(c, ".component");
        c.Fail("a component that '" + path + "' has", j["component"]);
    }
    binding.description = type->FindAction(binding.action);
    if (!binding.description) {
        std::string names;
        // Walks the base types too, so the message offers inherited actions along with the type's
        // own.
        for (const TypeDescription* t = type; t; t = t->base)
            for (const auto& a : t->actions)
                names += (names.empty() ? "" : ", ") + a.name;
        LoadContext::Nested at(c, ".action");
        c.Fail("an action of " + binding.component + " (" + (names.empty() ? "it has none" : names) + ")", j["action"]);
    }
    binding.target = Ref<Component>(component);

    // Without the key the argument keeps its default. An explicit null is not the same: it fails
    // below.
    if (j.contains("argument")) {
        const Json& a = j["argument"];
        ActionArgument& argument = binding.argument;
        if (a.is_boolean()) {
            argument.kind = ActionArgument::Kind::Bool;
            argument.boolValue = a.get<bool>();
        } else if (a.is_number_integer()) {
            // Has to be tested before is_number, which is true for integers as well: 2 becomes an
            // Int, 2.0 a Float.
            argument.kind = ActionArgument::Kind::Int;
            argument.intValue = a.get<int>();
        } else if (a.is_number()) {
            argument.kind = ActionArgument::Kind::Float;
            argument.floatValue = a.get<float>();
        } else if (a.is_string()) {
            argument.kind = ActionArgument::Kind::String;
            argument.stringValue = a.get<std::string>();
        } else {
            LoadContext::Nested at(c, ".argument");
            c.Fail("a number, a string, true or false", a);
        }
    }
    v = std::move(binding);
}

Json FieldTraits<ClickBinding, void>::Write(const ClickBinding& v) {
    Json j = Json::object();
    Component* target = v.target.Get();
    j["target"] = target ? Json(target->Owner().Path()) : Json(nullptr);
    j["component"] = v.component;
    j["action"] = v.action;
    switch (v.argument.kind) {
    case ActionArgument::Kind::None:
        // No key is written, so reading it back gives a call without an argument again.
        break;
    case ActionArgument::Kind::Int:
        j["argument"] = v.argument.intValue;
        break;
    case ActionArgument::Kind::Float:
        j["argument"] = v.argument.floatValue;
        break;
    case ActionArgument::Kind::String:
        j["argument"] = v.argument.stringValue;
        break;
    case ActionArgument::Kind::Bool:
        j["argument"] = v.argument.boolValue;
        break;
    }
    return j;
}

void FieldTraits<ClickBinding, void>::Copy(ClickBinding& to, const ClickBinding& from, CopyContext& c) {
    to = from;
    // Has to follow the assignment, which has just brought over the source's own target. The
    // description can be shared, as it belongs to the type and not to one component.
    to.target = c.Remap(from.target);
}

} // namespace Engine
