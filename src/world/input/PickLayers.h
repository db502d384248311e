#pragma once
// The layers a tap may land on besides the engine's own two and the roads': tower nodes and the field's backdrop,
// which catches every tap that misses everything else, so that a tap on bare ground still counts as a tap.

namespace Quillmoor {

struct PickLayers {
    static constexpr int Node = 12;           // "Node"
    static constexpr int BackgroundQuad = 13; // "Background Quad"

    /// Names the two layers in the layer table, unless they are named already.
    static void Define();
};

} // namespace Quillmoor
