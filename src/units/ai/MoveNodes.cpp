/*
 * MoveNode carries the waypoint from the unit's MoveData to its nav agent and asks for the next
 * one on arrival; SimpleMoveNode switches on the walk animation first. Both keep answering
 * RUNNING, as the end of the road is handled by MoveData.
 */
#include "units/ai/MoveNodes.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "infrastructure/helpers/Utils.h"
#include "units/BasicUnit.h"
#include "units/ai/MoveData.h"

#include <glm/geometric.hpp>

namespace Quillmoor {

namespace {
// Equals a distance of 0.00001, which absorbs rounding.
constexpr float SameDestination = 1e-10f; // squared distance
} // namespace

Node::Status MoveNode::Process() {
    if (!agent || !agent->Enabled())
        return Status::RUNNING;
    MoveData* moveData = owner->GetMoveData();
    if (!moveData || moveData->Path().empty())
        return Status::RUNNING; // a unit made by another waits for the path it is handed

    agent->SetStopped(false);
    const glm::vec3 target = moveData->TargetToMove;
    const glm::vec3 offset = agent->Destination() - target;
    // The destination is set only when it changed or the agent has no path, which avoids a new
    // request every frame.
    if (!agent->HasPath() || glm::dot(offset, offset) >= SameDestination)
        agent->SetDestination(target);
    // Height is ignored here. The next point reaches the agent on the following tick.
    if (Utils::HorizontalDistanceToTarget(owner->GetTransform().Position(), target) <= MoveData::WaypointMinRange)
        moveData->GetNextWaypoint();
    return Status::RUNNING;
}

SimpleMoveNode::SimpleMoveNode() {
    walkAnimHash = Engine::Animator::StringToHash("Walk");
}

void SimpleMoveNode::Init(BasicUnit& aiBtAgent) {
    MoveNode::Init(aiBtAgent);
}

Node::Status SimpleMoveNode::Process() {
    Engine::Animator* animator = owner->GetAnimator();
    if (animator && animator->HasController())
        for (const auto& parameter : animator->Parameters())
            if (parameter.id == walkAnimHash)
                animator->SetBool(walkAnimHash, true);
    return MoveNode::Process();
}

} // namespace Quillmoor
