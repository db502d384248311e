#pragma once
// The gates of the big phone at the road's end, with the player's heart behind them. They swing open while
// enemies are near and close two seconds after the last one has gone; the first-win message cut scene opens
// them on unscaled time.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "infrastructure/services/ISoundService.h"

#include <functional>

namespace Engine {
class Animator;
class SceneObject;
} // namespace Engine

namespace Quillmoor {

class IUpdateBehaviourService;
class GatesDetectComponent;

class Gates : public Engine::Component {
public:
    static void Describe(Engine::Fields<Gates>& fields);

    static constexpr float GatesOpenTime = 2.0f; // seconds of game time after the last detection

    void Construct(ISoundService& soundService, IUpdateBehaviourService& updateBehaviourService);

    /// For the message cut scene: opens with the clock stopped, and starts no timer.
    void OpenUnscaled();
    bool IsOpen() const { return _open; }
    /// The detector, and how far from the gate and on which layers it looks (given to it when the gate starts).
    void SetDetector(GatesDetectComponent& detector, float range, uint32_t layers);
    /// What the gate plays as it swings open and as it shuts.
    void SetSounds(SoundClip open, SoundClip closed) {
        _gatesOpen = std::move(open);
        _gatesClosed = std::move(closed);
    }
    /// Another answer to whether an enemy is at the gate, in place of the detector.
    void SetEnemyDetector(std::function<bool()> detector) { _detector = std::move(detector); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Tick();
    bool HasEnemiesInRange() const;
    Engine::Routine Timer();
    void SetOpen(bool open);

    SoundClip _gatesOpen, _gatesClosed;
    Engine::Ref<GatesDetectComponent> _detectComponent;
    float _detectRange = 0;     // world units; 0 keeps the detector's own
    uint32_t _detectLayers = 0; // a layer mask
    ISoundService* _soundService = nullptr;
    IUpdateBehaviourService* _updateBehaviourService = nullptr;
    Engine::RoutineRunner::Id _timerCoroutine{};
    bool _timerRunning = false;
    Engine::Ref<Engine::Animator> _anim;
    std::function<bool()> _detector;
    float _openTimeLeft = 0;
    bool _open = false;
    Engine::HandlerId _tickHandler{};
    bool _ticking = false;
};

/// Marks the parent of the level's enemy spawn points; the scene context collects them from below it.
class SpawnPointsParent : public Engine::Component {
public:
    static void Describe(Engine::Fields<SpawnPointsParent>&) {}
};

} // namespace Quillmoor
