/*
 * Turns asset references, addresses or ready templates into scene objects by way of the container.
 * The asynchronous calls await the asset provider first and return a Ref, while the calls that are
 * handed a template go to the container at once and return its raw pointer. A load that yields no
 * template ends the asynchronous calls with a runtime_error.
 */
#include "infrastructure/factories/ContainerFactory.h"

#include "engine/inject/Container.h"
#include "engine/scene/SceneObject.h"

#include <stdexcept>

namespace Quillmoor {

ContainerFactory::ContainerFactory(IAssetProvider& assetProvider, Engine::Container& container)
    : _assetProvider(assetProvider), _container(container) {}

Engine::Task<Engine::Ref<Engine::SceneObject>> ContainerFactory::Instantiate(AssetReference reference) {
    return LoadAndInstantiate(std::move(reference), {}, false);
}

Engine::Task<Engine::Ref<Engine::SceneObject>> ContainerFactory::Instantiate(AssetReference reference,
                                                                             Engine::SceneObject* parent) {
    // The raw pointer becomes a Ref here, before any waiting starts, because the parent may be
    // destroyed during the load.
    return LoadAndInstantiate(std::move(reference), Engine::Ref<Engine::SceneObject>(parent), parent != nullptr);
}

// The address is taken by value and moved into the load, which is why the error below does not
// quote it.
Engine::Task<Engine::Ref<Engine::SceneObject>> ContainerFactory::Instantiate(std::string address) {
    auto original = co_await _assetProvider.Load<Engine::Template>(std::move(address), false);
    if (!original)
        throw std::runtime_error("the asset is not a template");
    co_return Engine::Ref<Engine::SceneObject>(_container.Instantiate(*original));
}

// Both reference overloads end here. The parameters are values, so they live in the coroutine's
// frame for as long as the load takes.
Engine::Task<Engine::Ref<Engine::SceneObject>>
ContainerFactory::LoadAndInstantiate(AssetReference reference, Engine::Ref<Engine::SceneObject> parent,
                                     bool underParent) {
    // Copied before the reference is moved away, since the error message still needs it.
    const std::string key = reference.AssetGUID;
    auto original = co_await _assetProvider.Load<Engine::Template>(std::move(reference), false);
    if (!original)
        throw std::runtime_error("the asset " + key + " is not a template");
    (void)underParent;
    // The parent is looked up only now, after the wait, so a pointer from before the load is never
    // used.
    co_return Engine::Ref<Engine::SceneObject>(_container.Instantiate(*original, {parent.Get(), {}, {}}));
}

Engine::SceneObject* ContainerFactory::Instantiate(const Engine::Template& original) {
    return _container.Instantiate(original);
}

Engine::SceneObject* ContainerFactory::Instantiate(const Engine::Template& original, Engine::SceneObject* parent) {
    return _container.Instantiate(original, {parent, {}, {}});
}

// Loads by GUID directly from Template instead of through the asset provider, so nothing is
// awaited and the object exists on return.
Engine::SceneObject* ContainerFactory::InstantiateSync(AssetReference reference, Engine::SceneObject* parent) {
    auto original = Engine::Template::Load(reference.AssetGUID);
    return _container.Instantiate(*original, {parent, {}, {}});
}

// For objects that already exist: it creates nothing.
void ContainerFactory::Inject(Engine::SceneObject& instance) {
    _container.Inject(instance);
}

Engine::Component* ContainerFactory::InstantiateCopy(const Engine::Component& component,
                                                     const Engine::Placement& placement) {
    return _container.Instantiate(component, placement);
}

} // namespace Quillmoor
