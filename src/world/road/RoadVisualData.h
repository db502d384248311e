#pragma once
// How a road tile looks in each of its moods: the breathing of its border while the player plans, the glow under
// walking enemies, the highlight while a road must be picked, the burn of a firewall and the grey of a closed
// path. Every tile of a level shares one of these.

#include "engine/scene/Fields.h"

#include <glm/glm.hpp>

namespace Quillmoor {

class RoadVisualData {
public:
    static void Describe(Engine::Fields<RoadVisualData>& fields) {
        fields("_emissionOffColor", &RoadVisualData::_emissionOffColor);
        fields("_emissionInterval", &RoadVisualData::_emissionInterval);
        fields("_emissionDuration", &RoadVisualData::_emissionDuration);
        fields("_stepLightLayers", &RoadVisualData::_stepLightLayers);
        fields("_enemyStepLightDuration", &RoadVisualData::_enemyStepLightDuration);
        fields("_enemyStepLightIgniteTime", &RoadVisualData::_enemyStepLightIgniteTime);
        fields("_stepColor", &RoadVisualData::_stepColor);
        fields("_highlightedColor", &RoadVisualData::_highlightedColor);
        fields("_highlightTime", &RoadVisualData::_highlightTime);
        fields("_roadBaseInactiveColor", &RoadVisualData::_roadBaseInactiveColor);
        fields("_roadEmissionInactiveColor", &RoadVisualData::_roadEmissionInactiveColor);
        fields("_burningColor", &RoadVisualData::_burningColor);
    }

    glm::vec4 EmissionOffColor() const { return _emissionOffColor; }
    float EmissionInterval() const { return _emissionInterval; }
    float EmissionDuration() const { return _emissionDuration; }
    int StepLightLayers() const { return _stepLightLayers; }
    float EnemyStepLightDuration() const { return _enemyStepLightDuration; }
    float EnemyStepLightIgniteTime() const { return _enemyStepLightIgniteTime; }
    glm::vec4 StepColor() const { return _stepColor; }
    glm::vec4 HighlightedColor() const { return _highlightedColor; }
    float HighlightTime() const { return _highlightTime; }
    glm::vec4 RoadBaseInactiveColor() const { return _roadBaseInactiveColor; }
    glm::vec4 RoadEmissionInactiveColor() const { return _roadEmissionInactiveColor; }
    glm::vec4 BurningColor() const { return _burningColor; }

private:
    // Colours tint the slab's own vertex colours: white keeps them, darker dims them.
    glm::vec4 _emissionOffColor{0.25f, 0.3f, 0.45f, 1};
    float _emissionInterval = 0.1f;
    float _emissionDuration = 2;
    int _stepLightLayers = 0;
    float _enemyStepLightDuration = 1;
    float _enemyStepLightIgniteTime = 0.5f;
    glm::vec4 _stepColor{1.9f, 0.75f, 1.4f, 1};
    glm::vec4 _highlightedColor{1.6f, 2.2f, 2.4f, 1};
    float _highlightTime = 0.5f;
    glm::vec4 _roadBaseInactiveColor{0.45f, 0.45f, 0.5f, 1};
    glm::vec4 _roadEmissionInactiveColor{0.12f, 0.12f, 0.16f, 1};
    glm::vec4 _burningColor{2.2f, 0.9f, 0.4f, 1};
};

} // namespace Quillmoor
