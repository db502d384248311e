#pragma once
// The teddy's path record: a walk like any other, plus the animator names of the teddy's walking, its walking shot
// and its shot.

#include "units/ai/MoveData.h"

namespace Quillmoor {

class BearMoveData : public MoveData {
public:
    BearMoveData(BasicUnit& aiAgent, float speed);

    int WalkGood;
    int WalkAndShoot;
    int Attack;
};

} // namespace Quillmoor
