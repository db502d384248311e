/*
 * Walks agents in a straight line over x and z toward their destinations, with no search for a way
 * around obstacles. Enabled agents sit in one shared list, which a frame system steps after the
 * update phase. Each Step works out the ground point from the object's position, moves it, and
 * writes position, velocity and rotation back. The height offset in effect is tracked apart from
 * the configured one, so that changing it leaves the ground point where it was.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/FrameSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {
namespace {
constexpr float Arrived = 1e-4f; // closer than this counts as there

std::vector<Ref<NavAgent>>& Agents() {
    static std::vector<Ref<NavAgent>> agents;
    return agents;
}

void StepAll() {
    auto& agents = Agents();
    const float dt = Time::DeltaTime();
    for (size_t i = 0; i < agents.size(); ++i)
        if (NavAgent* agent = agents[i].Get(); agent && agent->IsActiveAndEnabled())
            agent->Step(dt);
    std::erase_if(agents, [](const Ref<NavAgent>& a) { return a.IsNone(); });
}

FrameSystem& System() {
    static FrameSystem system(FramePhase::AfterUpdate, 20, "navigation agents", StepAll, [] { Agents().clear(); });
    return system;
}

glm::vec2 Flat(glm::vec3 v) {
    return {v.x, v.z};
}
} // namespace

NavAgent::~NavAgent() {
    if (_listed)
        std::erase_if(Agents(), [this](const Ref<NavAgent>& a) { return a.Get() == this; });
}

void NavAgent::OnEnable() {
    _velocity = glm::vec3(0);
    // Takes the object's present height as already including the offset; nothing is moved here.
    _appliedOffset = _baseOffset;
    if (!_listed) {
        Agents().push_back(Ref<NavAgent>(this));
        _listed = true;
    }
    System().Ensure();
}

void NavAgent::OnDisable() {
    _velocity = glm::vec3(0);
    _listed = false;
    std::erase_if(Agents(), [this](const Ref<NavAgent>& a) { return a.Get() == this; });
}

// Subtracts the offset in effect, not the configured one: at height 3 with an applied offset of 1
// the ground is at 2.
glm::vec3 NavAgent::Ground() const {
    return GetTransform().Position() - glm::vec3(0, _appliedOffset, 0);
}

// When refused, an earlier destination stays in force.
bool NavAgent::SetDestination(glm::vec3 point) {
    if (!IsOnNavMesh())
        return false;
    _destination = point;
    _hasPath = true;
    return true;
}

void NavAgent::ResetPath() {
    _hasPath = false;
    _velocity = glm::vec3(0);
}

void NavAgent::Warp(glm::vec3 point) {
    // Updated together with the position, so that Ground answers the given point afterwards.
    _appliedOffset = _baseOffset;
    GetTransform().SetPosition(point + glm::vec3(0, _baseOffset, 0));
    ResetPath();
}

void NavAgent::SetBaseOffset(float offset) {
    _baseOffset = offset;
    // A disabled agent only stores the value; OnEnable takes it up as applied.
    if (!IsActiveAndEnabled())
        return;
    // Must be read before the applied offset changes. From height 3 with offset 1, a new offset of
    // 2.5 gives ground 2 and height 4.5.
    glm::vec3 ground = Ground();
    _appliedOffset = offset;
    GetTransform().SetPosition(ground + glm::vec3(0, offset, 0));
}

// The path is kept, so clearing the flag resumes the walk.
void NavAgent::SetStopped(bool stopped) {
    _stopped = stopped;
    if (stopped)
        _velocity = glm::vec3(0);
}

float NavAgent::RemainingDistance() const {
    if (!_hasPath)
        return 0;
    return glm::length(Flat(_destination) - Flat(Ground()));
}

void NavAgent::Step(float dt) {
    _velocity = glm::vec3(0);
    if (!_hasPath || _stopped || dt <= 0)
        return;
    Transform& transform = GetTransform();
    glm::vec3 ground = Ground(); // read anew: others may have moved the object since the last frame
    glm::vec2 offset = Flat(_destination) - Flat(ground);
    float distance = glm::length(offset);
    // Never walks into the stopping distance: speed 5 over 0.1 s allows 0.5, but at distance 2
    // with stopping distance 1.8 the step is 0.2.
    float step = std::min(_speed * dt, std::max(0.0f, distance - _stoppingDistance));
    // Arriving leaves the path set, so a later push away from the point starts the walk again.
    if (distance < Arrived || step <= 0)
        return;
    glm::vec2 direction = offset / distance;
    glm::vec2 moved = direction * step;
    // Avoids rounding residue on the last step, and overshoot when the stopping distance is
    // negative.
    if (step >= distance - Arrived && _stoppingDistance <= 0)
        moved = offset; // exactly on the point
    ground.x += moved.x;
    ground.z += moved.y;
    _appliedOffset = _baseOffset;
    transform.SetPosition(ground + glm::vec3(0, _baseOffset, 0));
    // Taken from the distance really covered, so a shortened last step reports a lower speed.
    _velocity = glm::vec3(moved.x, 0, moved.y) / dt;

    // Turn toward the way it walks, at most angular speed degrees this frame.
    glm::quat current = transform.Rotation();
    glm::quat target = Transform::LookRotation(glm::vec3(direction.x, 0, direction.y));
    // A quaternion and its negative are the same rotation, so abs picks the smaller angle; the
    // clamp keeps rounding from pushing acos out of its domain. A dot of 0.7071 gives 90 degrees.
    float cosine = std::clamp(std::abs(glm::dot(current, target)), 0.0f, 1.0f);
    float angle = glm::degrees(2 * std::acos(cosine));
    float turn = _angularSpeed * dt;
    if (angle <= turn || angle < 1e-3f)
        transform.SetRotation(target);
    else
        transform.SetRotation(glm::slerp(current, glm::dot(current, target) < 0 ? -target : target, turn / angle));
}

} // namespace Engine
