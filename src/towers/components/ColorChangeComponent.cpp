/*
 * Awake records the renderers under the owner and their colours at that moment, in arrays that
 * share one index with the tween slots. A switch then drives each surviving renderer towards its
 * recorded colour or the common deactivated one.
 */
#include "towers/components/ColorChangeComponent.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Quillmoor {

void ColorChangeComponent::Awake() {
    for (auto* renderer : Owner().GetComponentsInChildren<Engine::MeshRenderer>(false)) {
        _cachedMaterials.emplace_back(renderer);
        _defaultColors.push_back(renderer->Color());
    }
    _tweens.resize(_cachedMaterials.size());
}

void ColorChangeComponent::OnDestroy() {
    for (auto& tween : _tweens)
        tween.Kill();
}

void ColorChangeComponent::ChangeActiveState(bool active) {
    TweenColors(active);
}

void ColorChangeComponent::TweenColors(bool active) {
    // Stops unfinished fades first, so that off and on in quick succession do not leave two tweens
    // writing one colour.
    for (auto& tween : _tweens)
        tween.Kill();
    for (size_t i = 0; i < _cachedMaterials.size(); ++i) {
        Engine::MeshRenderer* renderer = _cachedMaterials[i].Get();
        // A renderer destroyed since Awake is skipped, and the indices of the others stay aligned.
        if (!renderer)
            continue;
        Engine::Ref<Engine::MeshRenderer> ref = renderer;
        glm::vec4 end = active ? _defaultColors[i] : _deactivatedColor;
        _tweens[i] = Engine::Tween::To<glm::vec4>(
            renderer, [ref] { return ref->Color(); }, [ref](glm::vec4 c) { ref->SetColor(c); }, end,
            _colorChangeDuration);
    }
}

void ColorChangeComponent::SetEmission(float emission) {
    for (auto& material : _cachedMaterials)
        if (auto* renderer = material.Get())
            renderer->SetEmission(glm::vec4(emission));
}

} // namespace Quillmoor
