#pragma once
// A glowing line through a list of points: laser beams, the explosion ring, range outlines. It always turns
// its flat side to the camera. Width runs from the start width to the end width along the line and is
// multiplied by the width multiplier; colour runs from the start colour to the end colour.

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine {

class LineRenderer : public Component {
public:
    static void Describe(Fields<LineRenderer>& fields) {
        fields("positions", &LineRenderer::_positions);
        fields("useWorldSpace", &LineRenderer::_useWorldSpace);
        fields("loop", &LineRenderer::_loop);
        fields("startWidth", &LineRenderer::_startWidth);
        fields("endWidth", &LineRenderer::_endWidth);
        fields("widthMultiplier", &LineRenderer::_widthMultiplier);
        fields("startColor", &LineRenderer::_startColor);
        fields("endColor", &LineRenderer::_endColor);
        fields("glow", &LineRenderer::_glow);
    }

    size_t PositionCount() const { return _positions.size(); }
    /// New points are at the origin; extra ones are dropped.
    void SetPositionCount(size_t count) { _positions.resize(count, glm::vec3(0)); }
    glm::vec3 GetPosition(size_t index) const { return _positions.at(index); }
    void SetPosition(size_t index, glm::vec3 position) { _positions.at(index) = position; }
    void SetPositions(std::vector<glm::vec3> positions) { _positions = std::move(positions); }
    const std::vector<glm::vec3>& Positions() const { return _positions; }

    /// Points in world space, or in the object's own space.
    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    float StartWidth() const { return _startWidth; }
    void SetStartWidth(float width) { _startWidth = width; }
    float EndWidth() const { return _endWidth; }
    void SetEndWidth(float width) { _endWidth = width; }
    float WidthMultiplier() const { return _widthMultiplier; }
    void SetWidthMultiplier(float multiplier) { _widthMultiplier = multiplier; }
    glm::vec4 StartColor() const { return _startColor; }
    void SetStartColor(glm::vec4 color) { _startColor = color; }
    glm::vec4 EndColor() const { return _endColor; }
    void SetEndColor(glm::vec4 color) { _endColor = color; }
    void SetColor(glm::vec4 color) { _startColor = _endColor = color; }
    /// How much the line glows (bloom), 0 for none.
    float Glow() const { return _glow; }
    void SetGlow(float glow) { _glow = glow; }

    /// The points in world space.
    std::vector<glm::vec3> WorldPositions() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<glm::vec3> _positions;
    bool _useWorldSpace = true;
    bool _loop = false;
    float _startWidth = 0.1f;
    float _endWidth = 0.1f;
    float _widthMultiplier = 1;
    glm::vec4 _startColor{0x08 / 255.0f, 0xFA / 255.0f, 1, 1};
    glm::vec4 _endColor{0x08 / 255.0f, 0xFA / 255.0f, 1, 1};
    float _glow = 1;
};

} // namespace Engine
