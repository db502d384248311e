#pragma once
// Walks its object straight to a destination at its speed and turns it to face the way it goes. There is no
// navigation mesh: roads are straight between waypoints, so the agent walks on the level plane at the height it
// stands (less its base offset) and ignores the height of its destination. It never overshoots, whatever the
// frame time, and it stands still while it is stopped, disabled or on an inactive object.

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <glm/glm.hpp>

namespace Engine {

class NavAgent : public Component {
public:
    static void Describe(Fields<NavAgent>& fields) {
        fields("_speed", &NavAgent::_speed);
        fields("_angularSpeed", &NavAgent::_angularSpeed);
        fields("_stoppingDistance", &NavAgent::_stoppingDistance);
        fields("_baseOffset", &NavAgent::_baseOffset);
    }
    ~NavAgent() override;

    /// Starts walking to point; false while the agent cannot walk (disabled or inactive).
    bool SetDestination(glm::vec3 point);
    glm::vec3 Destination() const { return _destination; }
    bool HasPath() const { return _hasPath; }
    void ResetPath();
    /// Puts the agent at point at once (point is on the ground: the base offset is added).
    void Warp(glm::vec3 point);

    float Speed() const { return _speed; } // units per second
    void SetSpeed(float speed) { _speed = speed < 0 ? 0 : speed; }
    float AngularSpeed() const { return _angularSpeed; } // degrees per second
    void SetAngularSpeed(float degrees) { _angularSpeed = degrees < 0 ? 0 : degrees; }
    /// It stops this far short of its destination.
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance < 0 ? 0 : distance; }
    /// How high its object stands above the ground it walks on.
    float BaseOffset() const { return _baseOffset; }
    void SetBaseOffset(float offset);
    bool IsStopped() const { return _stopped; }
    void SetStopped(bool stopped);

    /// Distance left on the ground to the destination; 0 without one.
    float RemainingDistance() const;
    /// The movement of the last frame, in units per second.
    glm::vec3 Velocity() const { return _velocity; }
    /// Whether it can take orders now: enabled on an active object.
    bool IsOnNavMesh() const { return IsActiveAndEnabled(); }

    /// One step of dt seconds of game time; the agents' system calls it every frame.
    void Step(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 Ground() const;

    float _speed = 3.5f;
    float _angularSpeed = 360;
    float _stoppingDistance = 0;
    float _baseOffset = 0;
    bool _stopped = false;
    bool _hasPath = false;
    glm::vec3 _destination{0};
    glm::vec3 _velocity{0};
    float _appliedOffset = 0; // the offset its object stands at now
    bool _listed = false;
};

} // namespace Engine
