#pragma once
// The table of the 32 layers that scene objects sit on. Rays, overlaps and detectors pick what they see by a mask
// of layers. Layer 0 is "Default" and layer 1 "UI"; the game names the rest at start-up.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

using LayerMask = uint32_t; // bit n: layer n

class Layers {
public:
    static constexpr int Count = 32;
    static constexpr int Default = 0;
    static constexpr int UI = 1;
    static constexpr LayerMask Everything = 0xFFFFFFFFu;

    /// Names a layer; throws for an index outside 0..31 or a name that another layer has.
    static void Define(int layer, std::string name);
    /// The layer of that name, or -1.
    static int NameToLayer(std::string_view name);
    /// The name, or empty for an unnamed layer.
    static std::string_view LayerToName(int layer);
    /// The mask of the named layers; an unknown name adds nothing and is logged.
    static LayerMask Mask(std::initializer_list<std::string_view> names);
    static bool Contains(LayerMask mask, int layer) { return layer >= 0 && layer < Count && (mask >> layer) & 1u; }
    /// Back to Default and UI alone (tests).
    static void Reset();
};

} // namespace Engine
