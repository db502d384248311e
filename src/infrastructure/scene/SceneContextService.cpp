#include "infrastructure/scene/SceneContextService.h"

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <functional>
#include <stdexcept>

namespace Quillmoor {

namespace {

// Every object of the world, inactive ones too, in hierarchy order; stops when visit answers true.
bool Walk(const std::function<bool(Engine::SceneObject&)>& visit) {
    std::function<bool(Engine::SceneObject&)> walk = [&](Engine::SceneObject& o) {
        if (visit(o))
            return true;
        for (size_t i = 0; i < o.ChildCount(); ++i)
            if (walk(*o.Child(i)))
                return true;
        return false;
    };
    auto& world = Engine::World::Current();
    for (size_t i = 0; i < world.RootCount(); ++i)
        if (walk(*world.Root(i)))
            return true;
    return false;
}

// The component's own type or a described base of it has this name: the level input is a TouchInput or a
// PCInput, registered under BaseInput.
bool IsOfType(const Engine::Component& component, std::string_view typeName) {
    if (component.TypeName() == typeName)
        return true;
    const Engine::TypeDescription* type = Engine::ComponentRegistry::Instance().FindFor(component);
    for (; type; type = type->base)
        if (type->name == typeName)
            return true;
    return false;
}

Engine::Component* FindComponent(std::string_view typeName, Engine::SceneObject& object) {
    for (size_t i = 0; i < object.ComponentCount(); ++i)
        if (IsOfType(*object.ComponentAt(i), typeName))
            return object.ComponentAt(i);
    return nullptr;
}

} // namespace

void SceneContextService::InitializeSceneContext() {
    std::vector<Engine::Ref<Engine::Component>> found;
    for (auto typeName : KeyComponents) {
        Engine::Component* first = nullptr;
        Walk([&](Engine::SceneObject& o) { return (first = FindComponent(typeName, o)) != nullptr; });
        found.emplace_back(first); // a type the scene lacks leaves an empty entry
    }
    _behavioursList = std::move(found);

    Engine::SceneObject* parent = nullptr;
    Walk([&](Engine::SceneObject& o) { return o.Name() == "SpawnPointsParent" && (parent = &o); });
    if (!parent)
        throw std::runtime_error("the level has no SpawnPointsParent");
    std::vector<Engine::Ref<Engine::Component>> points;
    std::function<void(Engine::SceneObject&)> collect = [&](Engine::SceneObject& o) {
        if (o.ActiveInHierarchy())
            if (auto* point = FindComponent("EnemySpawnPoint", o))
                points.emplace_back(*point);
        for (size_t i = 0; i < o.ChildCount(); ++i)
            collect(*o.Child(i));
    };
    collect(*parent);
    _spawnPoints = std::move(points);
}

void SceneContextService::InitMapContext() {
    _behavioursList.clear();
}

} // namespace Quillmoor
