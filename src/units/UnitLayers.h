#pragma once
// The layers that units and their roads live on. Enemies find their way over the road tiles' path colliders and
// stop at the gate tile's; towers and defenders pick units by the layer of their kind.

namespace Quillmoor {

struct UnitLayers {
    static constexpr int Road = 8;      // "Road": every road tile's path collider
    static constexpr int Gates = 9;     // "Gates": the last tile of the road, in front of the base
    static constexpr int Enemy = 10;    // "Enemy"
    static constexpr int Defender = 11; // "Defender"

    /// Names the four layers in the layer table, unless they are named already.
    static void Define();
};

} // namespace Quillmoor
