/*
 * Switches an enemy between two looks by swapping renderer materials and toggling a set of
 * objects. Awake collects the renderers, Tick picks the mood from the AI state and the start of
 * the last anger, and SetGoodMood and SetBadMood force one; all of these moods go through Apply. A
 * forced mood lasts only until the next Tick, which decides afresh.
 */
#include "units/MoodUpdaterComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"

namespace Quillmoor {

void MoodUpdaterComponent::Describe(Engine::Fields<MoodUpdaterComponent>& fields) {
    fields("_goodMaterial", &MoodUpdaterComponent::_goodMaterial);
    fields("_badMaterial", &MoodUpdaterComponent::_badMaterial);
    fields("_objectsToHideShow", &MoodUpdaterComponent::_objectsToHideShow);
    fields("_angryFaceDuration", &MoodUpdaterComponent::_angryFaceDuration);
    fields("_ignoreLayers", &MoodUpdaterComponent::_ignoreLayers);
}

void MoodUpdaterComponent::Awake() {
    // Emptied first, so that waking twice does not list a renderer twice.
    _renderers.clear();
    for (Engine::MeshRenderer* renderer : Owner().GetComponentsInChildren<Engine::MeshRenderer>(true))
        _renderers.push_back({renderer, renderer->Owner().GetComponent<Engine::ParticleSystem>()});
}

void MoodUpdaterComponent::Tick(EAiState currentAiState, float angryStartTime) {
    // With anger starting at 10 and a duration of 2, the face stays cross through 12 and turns
    // good just after. Any state but Move is cross whatever the time.
    const bool good =
        currentAiState == EAiState::Move && float(Engine::Time::GameTime()) > angryStartTime + _angryFaceDuration;
    Apply(good);
}

void MoodUpdaterComponent::SetGoodMood() {
    Apply(true);
}

void MoodUpdaterComponent::SetBadMood() {
    Apply(false);
}

void MoodUpdaterComponent::Apply(bool good) {
    const std::optional<Engine::Material>& material = good ? _goodMaterial : _badMaterial;
    // A mood without a material leaves the renderers as they are; the objects and the flag still
    // change.
    if (material)
        for (const RendererEntry& entry : _renderers) {
            Engine::MeshRenderer* renderer = entry.renderer.Get();
            if (!renderer || entry.particles.WasSet() ||
                Engine::Layers::Contains(_ignoreLayers, renderer->Owner().Layer()))
                continue;
            for (size_t slot = 0; slot < renderer->MaterialCount(); ++slot)
                renderer->GetMaterial(slot) = *material;
        }
    for (const auto& object : _objectsToHideShow)
        if (Engine::SceneObject* o = object.Get())
            o->SetActive(good);
    _isGoodMood = good;
}

} // namespace Quillmoor
