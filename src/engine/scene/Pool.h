#pragma once
// The object pool: projectiles, hit effects, firewalls and flying messages are spawned and despawned many
// times a minute, so copies of a template are kept (deactivated) when despawned and handed out again, per
// template key. A kept copy is reactivated on spawn: OnEnable is its reset point; Awake and Start ran once.

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// Marks a copy that belongs to the pool; despawns it when a timed despawn is due.
class PooledObject : public Component {
public:
    const std::string& Key() const { return _key; }
    bool InPool() const { return _inPool; }

protected:
    void Update() override;

private:
    friend class Pool;
    std::string _key;
    double _despawnAt = -1; // game time; -1 when none is scheduled
    bool _inPool = false;
};

class Pool {
public:
    /// A kept copy of the template, or a new one. It is placed (under the parent, at the position and
    /// rotation when given, otherwise at the template's own pose) before it is switched on.
    static SceneObject* Spawn(const Template& original, const Placement& placement = {});
    static SceneObject* Spawn(const AssetKey<Template>& original, const Placement& placement = {});
    static SceneObject* Spawn(const Template& original, glm::vec3 position, glm::quat rotation,
                              SceneObject* parent = nullptr) {
        return Spawn(original, Placement{parent, position, rotation});
    }
    template <class T>
    static T* Spawn(const AssetKey<Template>& original, const Placement& placement = {}) {
        SceneObject* object = Spawn(original, placement);
        return object ? object->GetComponent<T>() : nullptr;
    }

    /// Switches the copy off and keeps it. Twice is harmless; an object that is not from the pool is destroyed.
    static void Despawn(SceneObject* object);
    /// The same after delaySeconds of game time, unless it is despawned or spawned again before.
    static void Despawn(SceneObject* object, float delaySeconds);

    /// Copies of this template ready to be handed out.
    static size_t Available(const Template& original);
    /// Destroys every kept copy.
    static void Clear();
};

} // namespace Engine
