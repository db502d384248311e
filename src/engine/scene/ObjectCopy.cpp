/*
 * Copies a live object tree in two passes. The first flattens the original tree, makes new objects
 * and components from that list, and records in a CopyContext which copy stands for which
 * original. The second copies the described fields, which has to wait because a field may refer to
 * something made later in the first pass. Placement is applied between the passes and injection
 * comes last; an exception on the way removes the partial copy and is passed on.
 */
#include "engine/scene/ObjectCopy.h"

#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

namespace Engine {
namespace {

using Pairs = std::vector<std::pair<Component*, const Component*>>;

// The original's tree as it stands before anything is made: the copy may go under the original itself.
void Collect(const SceneObject& object, int parent, std::vector<std::pair<const SceneObject*, int>>& out) {
    // Parents are listed before their children, so a parent's index is always the smaller one and
    // its copy exists when the child needs it. A root A with children B and C, where B holds D,
    // gives (A,-1), (B,0), (D,1), (C,0).
    const int self = int(out.size());
    out.emplace_back(&object, parent);
    for (size_t i = 0; i < object.ChildCount(); ++i)
        if (!object.Child(i)->IsBeingDestroyed())
            Collect(*object.Child(i), self, out);
}

// root is set as soon as it exists, so that a failure further down can take it away again.
void CopyTree(World& world, const SceneObject& original, SceneObject* parent, CopyContext& map, Pairs& pairs,
              SceneObject*& root) {
    std::vector<std::pair<const SceneObject*, int>> tree;
    Collect(original, -1, tree);
    std::vector<SceneObject*> made(tree.size(), nullptr);
    for (size_t n = 0; n < tree.size(); ++n) {
        const SceneObject& from = *tree[n].first;
        SceneObject* copy = world.CreateObject(from.Name(), tree[n].second < 0 ? parent : made[size_t(tree[n].second)]);
        made[n] = copy;
        if (!root)
            root = copy;
        map.Map(&from, copy);
        copy->SetActive(from.ActiveSelf());
        copy->SetTag(from.Tag());
        copy->SetLayer(from.Layer());
        const Transform& pose = from.GetTransform();
        copy->GetTransform().SetLocalPosition(pose.LocalPosition());
        copy->GetTransform().SetLocalRotation(pose.LocalRotation());
        copy->GetTransform().SetLocalScale(pose.LocalScale());
        for (size_t i = 0; i < from.ComponentCount(); ++i) {
            const Component* component = from.ComponentAt(i);
            if (dynamic_cast<const PooledObject*>(component)) // a copy of a pooled object is not in the pool
                continue;
            const TypeDescription* type = ComponentRegistry::Instance().FindFor(*component);
            if (!type || !type->create)
                throw std::logic_error(
                    fmt::format("{} cannot be copied: its type is not registered", component->DebugName()));
            auto fresh = type->create();
            // Attach takes ownership, so a plain pointer is kept for the map and the field pass.
            Component* raw = fresh.get();
            raw->SetEnabled(component->Enabled());
            copy->Attach(std::move(fresh));
            map.Map(component, raw);
            pairs.emplace_back(raw, component);
        }
    }
}

} // namespace

SceneObject* Instantiate(const SceneObject& original, const Placement& placement, const InjectHook& inject,
                         CopyContext& map) {
    World& world = original.GetWorld();
    // Open until the function returns, so it spans field copying and injection. While the world
    // reports Creating(), SceneObject hands objects to World::Woken instead of running Awake on
    // the spot.
    World::CreationScope scope(world);
    Pairs pairs;
    SceneObject* root = nullptr;
    try {
        CopyTree(world, original, placement.parent, map, pairs, root);
        if (placement.position)
            root->GetTransform().SetPosition(*placement.position);
        if (placement.rotation)
            root->GetTransform().SetRotation(*placement.rotation);
        // CopyTree has already thrown for an unregistered type, so the lookup is not tested for
        // null here.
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

// The whole owner is copied, and the map then leads from the given component to its counterpart.
Component* InstantiateFor(const Component& component, const Placement& placement, const InjectHook& inject) {
    CopyContext map;
    Instantiate(component.Owner(), placement, inject, map);
    return static_cast<Component*>(map.Find(&component));
}

} // namespace Engine
