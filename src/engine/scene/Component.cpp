/*
 * Switches a component on and off and answers questions that go through its owner: world,
 * transform, active state and path. SetEnabled runs the life-cycle hooks only on a change to an
 * awoken component of an active object; otherwise it just stores the flag.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Engine {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return _owner->GetTransform();
}
World& Component::GetWorld() const {
    return _owner->GetWorld();
}

bool Component::IsActiveAndEnabled() const {
    return _owner && _enabled && !_destroyed && _owner->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    if (!_owner || !_awoken || _destroyed || !_owner->ActiveInHierarchy())
        return;
    World& world = _owner->GetWorld();
    // _enabledCalled keeps the hooks in pairs, and is set before the hook runs: a
    // SetEnabled(false) made inside OnEnable then finds it true and runs OnDisable at once.
    if (enabled && !_enabledCalled) {
        _enabledCalled = true;
        world.Guarded(this, "OnEnable", [this] { OnEnable(); });
        if (!_started)
            world._unstarted.push_back(Ref<Component>(this));
    } else if (!enabled && _enabledCalled) {
        _enabledCalled = false;
        world.Guarded(this, "OnDisable", [this] { OnDisable(); });
    }
}

RoutineRunner::Id Component::StartCoroutine(Routine r) {
    // Nothing of the routine runs in this case, and the caller gets 0 as the id.
    if (!_owner || !_owner->ActiveInHierarchy() || _destroyed) {
        Log::Warning("{}: a routine cannot start while the object is inactive", DebugName());
        return 0;
    }
    return RoutineRunner::Start(std::move(r), this, DebugName());
}

std::string Component::DebugName() const {
    return (_owner ? _owner->Path() : std::string("(detached)")) + ":" + std::string(TypeName());
}

std::string_view Component::TypeName() const {
    return World::TypeNameOf(typeid(*this));
}

} // namespace Engine
