#include "engine/scene/Fields.h"

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace Engine {

const FieldDescription* TypeDescription::FindField(std::string_view n) const {
    for (const auto& f : fields)
        if (f.name == n)
            return &f;
    return base ? base->FindField(n) : nullptr;
}

const ActionDescription* TypeDescription::FindAction(std::string_view n) const {
    for (const auto& a : actions)
        if (a.name == n)
            return &a;
    return base ? base->FindAction(n) : nullptr;
}

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

const TypeDescription* ComponentRegistry::Find(std::string_view name) const {
    for (const auto& t : _types)
        if (t->name == name)
            return t.get();
    return nullptr;
}

const TypeDescription* ComponentRegistry::Find(std::type_index type) const {
    for (const auto& t : _types)
        if (t->type == type)
            return t.get();
    return nullptr;
}

const TypeDescription* ComponentRegistry::FindFor(const Component& component) const {
    return Find(std::type_index(typeid(component)));
}

TypeDescription& ComponentRegistry::Add(std::string name, std::type_index type) {
    for (auto& t : _types)
        if (t->type == type)
            return *t;
    auto description = std::make_unique<TypeDescription>();
    description->name = std::move(name);
    description->type = type;
    _types.push_back(std::move(description));

    World::NameType(type, _types.back()->name);
    return *_types.back();
}

} // namespace Engine
