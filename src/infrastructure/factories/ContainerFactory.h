/*
 * Declares a container-backed factory in which asynchronous calls hand out a Ref and synchronous
 * ones a raw pointer.
 */
#pragma once
// Makes injected copies of templates with the project-wide container, loading the templates through the asset
// provider. It keeps nothing: caching and releasing templates belong to the provider.

#include "infrastructure/services/IContainerFactory.h"

namespace Engine {
class Container;
}

namespace Quillmoor {

// Declaring Instantiate here would hide the overloads of the interface that are not overridden, so
// the using declaration brings them back into view.
class ContainerFactory : public IContainerFactory {
public:
    // Both arguments are kept as references, so they must outlive the factory and every task it
    // has started.
    ContainerFactory(IAssetProvider& assetProvider, Engine::Container& container);

    Engine::Task<Engine::Ref<Engine::SceneObject>> Instantiate(AssetReference reference) override;
    Engine::Task<Engine::Ref<Engine::SceneObject>> Instantiate(AssetReference reference,
                                                               Engine::SceneObject* parent) override;
    Engine::Task<Engine::Ref<Engine::SceneObject>> Instantiate(std::string address) override;
    Engine::SceneObject* Instantiate(const Engine::Template& original) override;
    Engine::SceneObject* Instantiate(const Engine::Template& original, Engine::SceneObject* parent) override;
    using IContainerFactory::Instantiate;
    Engine::SceneObject* InstantiateSync(AssetReference reference, Engine::SceneObject* parent) override;
    void Inject(Engine::SceneObject& instance) override;

protected:
    // Works on the base Component type, so a caller that needs the concrete type has to cast the
    // result.
    Engine::Component* InstantiateCopy(const Engine::Component& component, const Engine::Placement& placement) override;

private:
    // Takes a Ref instead of a pointer because the parent has to be checked again after the load.
    Engine::Task<Engine::Ref<Engine::SceneObject>>
    LoadAndInstantiate(AssetReference reference, Engine::Ref<Engine::SceneObject> parent, bool underParent);

    IAssetProvider& _assetProvider;
    Engine::Container& _container;
};

} // namespace Quillmoor
