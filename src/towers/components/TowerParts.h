#pragma once
// Small parts that tower families combine: a follower that turns something towards the target, and the base of
// the families' animation components.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace Engine {
class Transform;
}

namespace Quillmoor {

class BasicUnit;

class TargetFollowerComponent : public Engine::Component {
public:
    static void Describe(Engine::Fields<TargetFollowerComponent>& fields);
    virtual void SetTarget(Engine::Transform* target) { _target = target; }
    virtual void FollowTarget(BasicUnit* /*target*/) {}

protected:
    Engine::Transform* _target = nullptr;
};

class TowerAnimComponent : public Engine::Component {
public:
    static void Describe(Engine::Fields<TowerAnimComponent>& fields);
};

/// A new tower rises out of its pad: it grows from a sliver to its full size with a little overshoot.
class TowerBuildAnimation : public Engine::Component {
public:
    static void Describe(Engine::Fields<TowerBuildAnimation>& fields);

protected:
    void Start() override;

private:
    Engine::Ref<Engine::SceneObject> _body;
    float _duration = 0.4f; // seconds
};

} // namespace Quillmoor
