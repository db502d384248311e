#pragma once
// Tints a whole tower (or a boss's mask) while it is switched off: every renderer under it tweens its main
// colour to the deactivated colour and back to its own colour again.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"

#include <glm/vec4.hpp>

#include <vector>

namespace Engine {
class MeshRenderer;
}

namespace Quillmoor {

class ColorChangeComponent : public Engine::Component {
public:
    static void Describe(Engine::Fields<ColorChangeComponent>& fields);

    /// true: back to each material's own colour; false: to the deactivated colour.
    void ChangeActiveState(bool active);
    void SetColorChangeDuration(float duration) { _colorChangeDuration = duration; }
    /// Every cached material glows with this strength at once.
    void SetEmission(float emission);

    float ColorChangeDuration() const { return _colorChangeDuration; }
    size_t MaterialCount() const { return _cachedMaterials.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;

    void TweenColors(bool active);

    glm::vec4 _deactivatedColor{0.25f, 0.25f, 0.3f, 1};
    std::vector<glm::vec4> _defaultColors;
    std::vector<Engine::Ref<Engine::MeshRenderer>> _cachedMaterials; // each renderer's own first material
    std::vector<Engine::Tween> _tweens;                              // one slot per material
    float _colorChangeDuration = 0.25f;                              // seconds
};

} // namespace Quillmoor
