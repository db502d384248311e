#pragma once
// The registry of the loaded scene's key objects: the level's eleven key components and its enemy spawn points,
// found once after a level loads, or the map root that the map scene registers itself. States, services and
// units ask it by type instead of searching the scene.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Quillmoor {

class IGameInputStateMachine;

class ISceneContextService {
public:
    virtual ~ISceneContextService() = default;

    virtual void InitializeSceneContext() = 0;
    virtual void InitMapContext() = 0;
    virtual void SetInputStateMachine(IGameInputStateMachine* machine) = 0;
    virtual IGameInputStateMachine* GetInputStateMachine() const = 0;

    /// The first registered component that is a T; null when none is (or it is gone).
    template <class T>
    T* GetObjectFromScene() const {
        for (const auto& entry : Entries())
            if (auto* found = dynamic_cast<T*>(entry.Get()))
                return found;
        return nullptr;
    }
    template <class T>
    void SetObjectFromScene(T& component) {
        Append(component);
    }
    /// The level's spawn points (EnemySpawnPoint components) in hierarchy order.
    virtual const std::vector<Engine::Ref<Engine::Component>>& GetSceneSpawnPoints() const = 0;

protected:
    virtual const std::vector<Engine::Ref<Engine::Component>>& Entries() const = 0;
    virtual void Append(Engine::Component& component) = 0;
};

} // namespace Quillmoor
