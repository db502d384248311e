#pragma once
// Small effects of the field that the interface spawns: the sparks at an enemy for a critical hit or a dopamine
// drop, and the check or cross that pops up under the pointer to answer a tap on a road.

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"

#include <glm/vec3.hpp>

namespace Engine {
class Template;
} // namespace Engine

namespace Quillmoor {

class EnemyEffectsContainerView : public Engine::Component {
public:
    static void Describe(Engine::Fields<EnemyEffectsContainerView>& fields) {
        fields("_critEffectParticles", &EnemyEffectsContainerView::_critEffectParticles);
        fields("_dopamineEffectParticles", &EnemyEffectsContainerView::_dopamineEffectParticles);
    }
    void SpawnCritEffect(glm::vec3 position);
    void SpawnDopamineEffect(glm::vec3 position);

private:
    Engine::AssetKey<Engine::Template> _critEffectParticles, _dopamineEffectParticles;
};

class ActionMarkerContainerView : public Engine::Component {
public:
    static void Describe(Engine::Fields<ActionMarkerContainerView>& fields) {
        fields("_crossMarkerPrefab", &ActionMarkerContainerView::_crossMarkerPrefab);
        fields("_checkMarkerPrefab", &ActionMarkerContainerView::_checkMarkerPrefab);
    }
    void SpawnCheckMarker();
    void SpawnCrossMarker();
    /// Under the pointer, 10 units beyond the camera's near plane.
    glm::vec3 GetSpawnPosition() const;

private:
    Engine::AssetKey<Engine::Template> _crossMarkerPrefab, _checkMarkerPrefab;
};

/// Pops up to its authored size, fades away and returns itself to the pool.
class ActionMarker : public Engine::Component {
public:
    static void Describe(Engine::Fields<ActionMarker>& fields) {
        fields("_openCloseTime", &ActionMarker::_openCloseTime);
        fields("_fadeTime", &ActionMarker::_fadeTime);
        fields("_spriteRenderer", &ActionMarker::_spriteRenderer);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float _openCloseTime = 0.2f;
    float _fadeTime = 0.5f;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    glm::vec3 _defaultScale{1};
    Engine::Sequence _sequence;
};

} // namespace Quillmoor
