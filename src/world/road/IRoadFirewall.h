#pragma once
// What a road tile asks of the firewall burning it: to let go of the tile when a level stage closes it, so that
// its fire goes back to the pool.

namespace Quillmoor {

class RoadBehavior;

class IRoadFirewall {
public:
    virtual ~IRoadFirewall() = default;
    virtual void RoadSelfExit(RoadBehavior& road) = 0;
};

} // namespace Quillmoor
