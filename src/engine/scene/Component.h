#pragma once
// The base of every behaviour on a scene object. The world calls its life-cycle methods: Awake once when its
// object is first active, OnEnable/OnDisable as it is switched, Start before its first Update, OnDestroy once
// before it is freed. An exception that leaves any of them is logged with the object's path; the frame goes on.

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class SceneObject;
class Transform;
class World;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    SceneObject& Owner() const { return *_owner; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool HasAwoken() const { return _awoken; }
    bool HasStarted() const { return _started; }

    /// Runs r to its first wait now; it stops when this object is deactivated or destroyed (not when this
    /// component is merely disabled).
    RoutineRunner::Id StartCoroutine(Routine r);
    void StopCoroutine(RoutineRunner::Id id) { RoutineRunner::Stop(id); }
    void StopAllCoroutines() { RoutineRunner::StopOwnedBy(this); }

    /// "Level/Towers/Node 3:TowerNode"
    std::string DebugName() const override;
    /// The registered name of this component's type, or its C++ name.
    virtual std::string_view TypeName() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults mark the component as having none, so that the world's frame passes it by from then on; a
    // subclass overrides them and never calls them.
    virtual void Update() { _without |= WithoutUpdate; }
    virtual void FixedUpdate() { _without |= WithoutFixedUpdate; }
    virtual void LateUpdate() { _without |= WithoutLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class World;
    SceneObject* _owner = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false; // OnEnable ran and OnDisable has not
    bool _destroyed = false;
    enum : uint8_t { WithoutUpdate = 1, WithoutFixedUpdate = 2, WithoutLateUpdate = 4 };
    uint8_t _without = 0; // the per-frame calls this component's class does not override
    size_t _worldIndex = 0;
};

} // namespace Engine
