/*
 * Keeps the layer names in one static table and turns names into indices and masks. Define,
 * NameToLayer, LayerToName and Reset work on that table directly, while Mask finds its bits
 * through NameToLayer.
 */
#include "engine/physics/Layers.h"

#include "engine/core/Log.h"

#include <array>
#include <stdexcept>

namespace Engine {
namespace {
std::array<std::string, Layers::Count>& Names() {
    static std::array<std::string, Layers::Count> names = [] {
        std::array<std::string, Layers::Count> n;
        n[Layers::Default] = "Default";
        n[Layers::UI] = "UI";
        return n;
    }();
    return names;
}
} // namespace

void Layers::Define(int layer, std::string name) {
    if (layer < 0 || layer >= Count)
        throw std::out_of_range("a layer index must be 0 to 31, not " + std::to_string(layer));
    if (name.empty())
        throw std::invalid_argument("a layer needs a name");
    // Looked up before writing, so that no two layers share a name; giving a layer the name it
    // already has is allowed.
    int existing = NameToLayer(name);
    if (existing >= 0 && existing != layer)
        throw std::invalid_argument("layer " + std::to_string(existing) + " is already called " + name);
    Names()[size_t(layer)] = std::move(name);
}

int Layers::NameToLayer(std::string_view name) {
    auto& names = Names();
    for (int i = 0; i < Count; ++i)
        if (!name.empty() && names[size_t(i)] == name)
            return i;
    return -1;
}

std::string_view Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= Count)
        return {};
    // The view points into the table and holds only until the layer is renamed or the table is
    // reset.
    return Names()[size_t(layer)];
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer < 0)
            Log::Warning("there is no layer called {}", name);
        else
            mask |= 1u << layer;
    }
    return mask;
}

void Layers::Reset() {
    auto& names = Names();
    names = {};
    names[Default] = "Default";
    names[UI] = "UI";
}

} // namespace Engine
