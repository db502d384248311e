/*
 * Names a unit layer only where both the name and the slot are still free, so existing entries
 * stay.
 */
#include "units/UnitLayers.h"

#include "engine/physics/Layers.h"

namespace Quillmoor {

void UnitLayers::Define() {
    for (auto [layer, name] : {std::pair{Road, "Road"}, {Gates, "Gates"}, {Enemy, "Enemy"}, {Defender, "Defender"}})
        if (Engine::Layers::NameToLayer(name) < 0 && Engine::Layers::LayerToName(layer).empty())
            Engine::Layers::Define(layer, name);
}

} // namespace Quillmoor
