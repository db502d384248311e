/*
 * Hashes the three animator names once at construction, so users of the record can pass ints
 * instead of strings.
 */
#include "units/enemies/BearMoveData.h"

#include "engine/animation/Animator.h"

namespace Quillmoor {

BearMoveData::BearMoveData(BasicUnit& aiAgent, float speed)
    : MoveData(aiAgent, speed), WalkGood(Engine::Animator::StringToHash("WalkGood")),
      WalkAndShoot(Engine::Animator::StringToHash("WalkAndShoot")), Attack(Engine::Animator::StringToHash("Attack")) {}

} // namespace Quillmoor
