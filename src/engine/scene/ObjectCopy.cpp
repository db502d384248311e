#include "engine/scene/ObjectCopy.h"

#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

namespace Engine {
namespace {

using Pairs = std::vector<std::pair<Component*, const Component*>>;

// root is set as soon as it exists, so that a failure further down can take it away again.
SceneObject* CopyTree(World& world, const SceneObject& original, SceneObject* parent, CopyContext& map, Pairs& pairs,
                      SceneObject*& root) {
    SceneObject* copy = world.CreateObject(original.Name(), parent);
    if (!root)
        root = copy;
    map.Map(&original, copy);
    copy->SetActive(original.ActiveSelf());
    copy->SetTag(original.Tag());
    copy->SetLayer(original.Layer());
    const Transform& from = original.GetTransform();
    Transform& to = copy->GetTransform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    for (size_t i = 0; i < original.ComponentCount(); ++i) {
        const Component* component = original.ComponentAt(i);
        if (dynamic_cast<const PooledObject*>(component)) // a copy of a pooled object is not in the pool
            continue;
        const TypeDescription* type = ComponentRegistry::Instance().FindFor(*component);
        if (!type || !type->create)
            throw std::logic_error(
                fmt::format("{} cannot be copied: its type is not registered", component->DebugName()));
        auto made = type->create();
        Component* raw = made.get();
        raw->SetEnabled(component->Enabled());
        copy->Attach(std::move(made));
        map.Map(component, raw);
        pairs.emplace_back(raw, component);
    }
    for (size_t i = 0; i < original.ChildCount(); ++i)
        if (!original.Child(i)->IsBeingDestroyed())
            CopyTree(world, *original.Child(i), copy, map, pairs, root);
    return copy;
}

} // namespace

SceneObject* Instantiate(const SceneObject& original, const Placement& placement, const InjectHook& inject,
                         CopyContext& map) {
    World& world = original.GetWorld();
    World::CreationScope scope(world);
    Pairs pairs;
    SceneObject* root = nullptr;
    try {
        CopyTree(world, original, placement.parent, map, pairs, root);
        if (placement.position)
            root->GetTransform().SetPosition(*placement.position);
        if (placement.rotation)
            root->GetTransform().SetRotation(*placement.rotation);
        for (auto [copy, from] : pairs)
            for (const FieldDescription* field : ComponentRegistry::Instance().FindFor(*from)->AllFields())
                field->copy(copy, from, map);
        if (inject)
            inject(*root);
    } catch (...) {
        if (root)
            world.DestroyImmediate(root);
        throw;
    }
    return root;
}

SceneObject* Instantiate(const SceneObject& original, const Placement& placement, const InjectHook& inject) {
    CopyContext map;
    return Instantiate(original, placement, inject, map);
}

Component* InstantiateFor(const Component& component, const Placement& placement, const InjectHook& inject) {
    CopyContext map;
    Instantiate(component.Owner(), placement, inject, map);
    return static_cast<Component*>(map.Find(&component));
}

} // namespace Engine
