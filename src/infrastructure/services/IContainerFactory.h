#pragma once
// The one way the game turns a template into a live object with its services injected: towers, units and
// windows are all made through it. Copies made without a parent belong to no scene and outlive scene changes.

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/scene/Template.h"
#include "infrastructure/services/IAssetProvider.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace Engine {
class SceneObject;
class Component;
} // namespace Engine

namespace Quillmoor {

class IContainerFactory {
public:
    virtual ~IContainerFactory() = default;

    /// The template is loaded into the level's cache first; a template that cannot be loaded faults the task.
    virtual Engine::Task<Engine::Ref<Engine::SceneObject>> Instantiate(AssetReference reference) = 0;
    virtual Engine::Task<Engine::Ref<Engine::SceneObject>> Instantiate(AssetReference reference,
                                                                       Engine::SceneObject* parent) = 0;
    virtual Engine::Task<Engine::Ref<Engine::SceneObject>> Instantiate(std::string address) = 0;
    virtual Engine::SceneObject* Instantiate(const Engine::Template& original) = 0;
    virtual Engine::SceneObject* Instantiate(const Engine::Template& original, Engine::SceneObject* parent) = 0;

    /// A copy of the object that carries component; the copy's own T.
    template <class T>
    T* Instantiate(const T& component) {
        return static_cast<T*>(InstantiateCopy(component, {}));
    }
    template <class T>
    T* Instantiate(const T& component, Engine::SceneObject* parent) {
        return static_cast<T*>(InstantiateCopy(component, {parent, {}, {}}));
    }
    template <class T>
    T* Instantiate(const T& component, glm::vec3 position, Engine::SceneObject* parent) {
        return static_cast<T*>(InstantiateCopy(component, {parent, position, {}}));
    }
    template <class T>
    T* Instantiate(const T& component, glm::vec3 position, glm::quat rotation, Engine::SceneObject* parent) {
        return static_cast<T*>(InstantiateCopy(component, {parent, position, rotation}));
    }

    /// Loads the template at once, past the provider and its caches, and never releases it.
    virtual Engine::SceneObject* InstantiateSync(AssetReference reference, Engine::SceneObject* parent) = 0;
    virtual void Inject(Engine::SceneObject& instance) = 0;

protected:
    virtual Engine::Component* InstantiateCopy(const Engine::Component& component,
                                               const Engine::Placement& placement) = 0;
};

} // namespace Quillmoor
