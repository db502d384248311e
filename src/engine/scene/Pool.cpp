/*
 * Keeps despawned copies of templates switched off under a holder object and hands them out again,
 * grouped by template key. Despawn parks a copy and files a reference under its key; Spawn takes
 * references from the end of that list until one is usable, and otherwise instantiates the
 * template and marks the copy with a PooledObject. The lists do not own the copies, which live and
 * die with the object tree, so an entry can be stale and is checked when used.
 */
#include "engine/scene/Pool.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <unordered_map>
#include <vector>

namespace Engine {
namespace {

struct Kept {
    std::unordered_map<std::string, std::vector<Ref<SceneObject>>> copies;
    Ref<SceneObject> holder; // the root kept copies wait under; it goes with the scene, and so do they
};

Kept& State() {
    static Kept kept;
    return kept;
}

// The holder is made on first need, and again when the old one is gone, queued for destruction or
// in another world.
SceneObject* Holder(World& world) {
    Kept& kept = State();
    SceneObject* holder = kept.holder.Get();
    if (!holder || holder->IsBeingDestroyed() || &holder->GetWorld() != &world) {
        holder = world.CreateObject("Pool");
        kept.holder = holder;
    }
    return holder;
}

} // namespace

void PooledObject::Update() {
    if (_despawnAt >= 0 && Time::GameTime() >= _despawnAt)
        Pool::Despawn(&Owner());
}

SceneObject* Pool::Spawn(const Template& original, const Placement& placement) {
    World& world = World::Current();
    auto& list = State().copies[original.Key()];
    // Each pass removes one entry, usable or not, so references left over from an unloaded scene
    // are cleared away here.
    while (!list.empty()) {
        SceneObject* object = list.back().Get();
        list.pop_back();
        auto* pooled = object ? object->GetComponent<PooledObject>() : nullptr;
        if (!pooled || object->IsBeingDestroyed() || &object->GetWorld() != &world || !pooled->_inPool)
            continue;
        // The copy is still switched off, so its parent and pose are in place before
        // SetActive(true) leads to OnEnable.
        object->SetParent(placement.parent);
        const Template::Node& root = original.Nodes().at(0);
        Transform& transform = object->GetTransform();
        transform.SetLocalPosition(root.position);
        transform.SetLocalEulerAngles(root.rotation);
        transform.SetLocalScale(root.scale);
        if (placement.position)
            transform.SetPosition(*placement.position);
        if (placement.rotation)
            transform.SetRotation(*placement.rotation);
        pooled->_inPool = false;
        pooled->_despawnAt = -1;
        object->SetActive(true);
        return object;
    }
    SceneObject* object = original.Instantiate(world, placement, [&original](SceneObject& root) {
        root.AddComponent<PooledObject>()->_key = original.Key();
        root.SetActive(true);
    });
    return object;
}

SceneObject* Pool::Spawn(const AssetKey<Template>& original, const Placement& placement) {
    auto t = original.Get();
    return t ? Spawn(*t, placement) : nullptr;
}

void Pool::Despawn(SceneObject* object) {
    if (!object || object->IsBeingDestroyed())
        return;
    auto* pooled = object->GetComponent<PooledObject>();
    if (!pooled) {
        object->GetWorld().Destroy(object);
        return;
    }
    if (pooled->_inPool)
        return;
    // Set before SetActive(false), so that an OnDisable which calls Despawn again finds the copy
    // already in the pool and returns.
    pooled->_inPool = true;
    pooled->_despawnAt = -1;
    object->SetActive(false);
    object->SetParent(Holder(object->GetWorld()));
    State().copies[pooled->_key].push_back(Ref<SceneObject>(object));
}

void Pool::Despawn(SceneObject* object, float delaySeconds) {
    if (!object || object->IsBeingDestroyed())
        return;
    auto* pooled = object->GetComponent<PooledObject>();
    if (!pooled) {
        object->GetWorld().Destroy(object, delaySeconds);
        return;
    }
    if (delaySeconds <= 0) {
        Despawn(object);
        return;
    }
    // A later call replaces the earlier time. At game time 10 a delay of 2.5 gives 12.5, and the
    // first Update at or after that despawns the copy.
    if (!pooled->_inPool)
        pooled->_despawnAt = Time::GameTime() + delaySeconds;
}

size_t Pool::Available(const Template& original) {
    auto& copies = State().copies;
    // Uses find, not operator[], so asking about an unknown key adds no empty list.
    auto it = copies.find(original.Key());
    if (it == copies.end())
        return 0;
    size_t count = 0;
    for (const auto& ref : it->second)
        if (SceneObject* o = ref.Get(); o && !o->IsBeingDestroyed())
            ++count;
    return count;
}

void Pool::Clear() {
    Kept& kept = State();
    for (auto& [key, list] : kept.copies)
        for (auto& ref : list)
            if (SceneObject* o = ref.Get())
                o->GetWorld().Destroy(o);
    kept.copies.clear();
}

} // namespace Engine
