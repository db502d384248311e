#pragma once
// How a scene is lit: one key light shining along its object's forward, an ambient that fades from the sky's
// colour above to the ground's below, a rim light that outlines shapes against the dark, and the strength of
// the blob shadows. Fog hides the far edge of the field; it shows only while its object (tagged "Fog") is
// active, which the game switches with the effects setting. Bloom strength lives here too; whether a camera
// blooms at all is its post-processing switch.

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <glm/glm.hpp>

namespace Engine {

/// The values a frame is lit with; the defaults are the game's night look.
struct LightingValues {
    glm::vec3 keyDirection = glm::normalize(glm::vec3(0.35f, -0.8f, 0.5f)); // the way the light travels
    glm::vec3 keyColor{1.0f, 0.93f, 0.96f};
    float keyIntensity = 1.0f;
    glm::vec3 skyColor{0.33f, 0.27f, 0.62f};
    glm::vec3 groundColor{0.05f, 0.02f, 0.16f};
    glm::vec3 rimColor{0.03f, 0.98f, 1.0f};
    float rimStrength = 0.55f;
    float shadowStrength = 0.55f; // darkness at a blob shadow's centre
    float bloomIntensity = 1.1f;
};

class Lighting : public Component {
public:
    static void Describe(Fields<Lighting>& fields) {
        fields("keyColor", &Lighting::_keyColor);
        fields("keyIntensity", &Lighting::_keyIntensity);
        fields("skyColor", &Lighting::_skyColor);
        fields("groundColor", &Lighting::_groundColor);
        fields("rimColor", &Lighting::_rimColor);
        fields("rimStrength", &Lighting::_rimStrength);
        fields("shadowStrength", &Lighting::_shadowStrength);
        fields("bloomIntensity", &Lighting::_bloomIntensity);
    }

    /// The values of the first active lighting, or the defaults.
    static LightingValues Current();
    LightingValues Values() const;

    glm::vec3 KeyColor() const { return _keyColor; }
    void SetKeyColor(glm::vec3 color) { _keyColor = color; }
    glm::vec3 SkyColor() const { return _skyColor; }
    void SetSkyColor(glm::vec3 color) { _skyColor = color; }
    glm::vec3 GroundColor() const { return _groundColor; }
    void SetGroundColor(glm::vec3 color) { _groundColor = color; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    LightingValues _defaults;
    glm::vec3 _keyColor = _defaults.keyColor;
    float _keyIntensity = _defaults.keyIntensity;
    glm::vec3 _skyColor = _defaults.skyColor;
    glm::vec3 _groundColor = _defaults.groundColor;
    glm::vec3 _rimColor = _defaults.rimColor;
    float _rimStrength = _defaults.rimStrength;
    float _shadowStrength = _defaults.shadowStrength;
    float _bloomIntensity = _defaults.bloomIntensity;
};

struct FogValues {
    bool enabled = false;
    glm::vec3 color{0x07 / 255.0f, 0x02 / 255.0f, 0x22 / 255.0f};
    float start = 15; // distance from the camera where fog begins
    float end = 40;   // and where it hides everything
};

class Fog : public Component {
public:
    static void Describe(Fields<Fog>& fields) {
        fields("color", &Fog::_color);
        fields("start", &Fog::_start);
        fields("end", &Fog::_end);
    }

    /// The first active fog, or fog switched off.
    static FogValues Current();

    glm::vec3 Color() const { return _color; }
    void SetColor(glm::vec3 color) { _color = color; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    glm::vec3 _color = FogValues{}.color;
    float _start = FogValues{}.start;
    float _end = FogValues{}.end;
};

} // namespace Engine
