#pragma once
// An enemy's face: cheerful while it walks in peace, cross for two seconds after each hit it takes or deals.

#include "engine/core/Object.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "infrastructure/data/Enums.h"

#include "engine/render/MeshRenderer.h"

#include <optional>
#include <vector>

namespace Engine {
class ParticleSystem;
class SceneObject;
} // namespace Engine

namespace Quillmoor {

class MoodUpdaterComponent : public Engine::Component {
public:
    static void Describe(Engine::Fields<MoodUpdaterComponent>& fields);

    void Tick(EAiState currentAiState, float angryStartTime);
    void SetGoodMood();
    void SetBadMood();
    bool IsGoodMood() const { return _isGoodMood; }

protected:
    void Awake() override;

private:
    void Apply(bool good);

    std::optional<Engine::Material> _goodMaterial; // every slot of every renderer takes it
    std::optional<Engine::Material> _badMaterial;
    std::vector<Engine::Ref<Engine::SceneObject>> _objectsToHideShow; // shown in a good mood only
    float _angryFaceDuration = 2;                                     // seconds
    Engine::LayerMask _ignoreLayers = 0;
    struct RendererEntry {
        Engine::Ref<Engine::MeshRenderer> renderer;
        Engine::Ref<Engine::ParticleSystem> particles; // on the same object, or none
    };
    std::vector<RendererEntry> _renderers; // every renderer below, collected when it wakes
    bool _isGoodMood = true;
};

} // namespace Quillmoor
