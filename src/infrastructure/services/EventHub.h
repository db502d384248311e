#pragma once
// The level's news board: twelve global events that carry unit, crit, dopamine, cost-modifier, wave, pause,
// road-animation and effects-setting news between objects that do not know each other. Handlers outlive
// scenes, so every subscriber removes its own handlers when it is cleaned up.

#include "engine/core/Event.h"

#include <glm/vec3.hpp>

namespace Quillmoor {

class BasicUnit;

class EventHub {
public:
    EventHub() = delete;

    static inline Engine::Event<BasicUnit*> OnUnitSpawn;
    static inline Engine::Event<BasicUnit*> OnUnitDespawn;
    static inline Engine::Event<glm::vec3> OnUnitCrit;
    static inline Engine::Event<glm::vec3> OnUnitDropDopamine;
    static inline Engine::Event<float> OnPiggySpawn;
    static inline Engine::Event<float> OnPiggyDie;
    static inline Engine::Event<> OnWaveTimeOver;
    static inline Engine::Event<> OnGamePaused;
    static inline Engine::Event<> OnGameResumed;
    static inline Engine::Event<> OnRoadAnimationStarted;
    static inline Engine::Event<> OnRoadAnimationDone;
    static inline Engine::Event<> OnEffectsSettingsChanged;

    static void UnitSpawn(BasicUnit* unit) { OnUnitSpawn(unit); }
    static void UnitDespawn(BasicUnit* unit) { OnUnitDespawn(unit); }
    static void UnitCrit(glm::vec3 position) { OnUnitCrit(position); }
    static void UnitDropDopamine(glm::vec3 position) { OnUnitDropDopamine(position); }
    static void PiggySpawn(float value) { OnPiggySpawn(value); }
    static void PiggyDied(float value) { OnPiggyDie(value); }
    static void WaveTimeOver() { OnWaveTimeOver(); }
    static void GamePaused() { OnGamePaused(); }
    static void GameResumed() { OnGameResumed(); }
    static void RoadAnimationStarted() { OnRoadAnimationStarted(); }
    static void RoadAnimationDone() { OnRoadAnimationDone(); }
    static void EffectsSettingChanged() { OnEffectsSettingsChanged(); }

    /// Forgets every handler: the game never does; a test world starts clean with it.
    static void Reset();
};

} // namespace Quillmoor
