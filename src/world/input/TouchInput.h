#pragma once
// The level input of a touch screen: one finger pans, two fingers pinch the field of view.

#include "engine/input/Input.h"
#include "world/input/BaseInput.h"

namespace Quillmoor {

class TouchInput : public BaseInput {
public:
    static constexpr float MIN_INPUT_TO_MOVE = 4; // pixels a frame

    static void Describe(Engine::Fields<TouchInput>& fields);

    void UpdateZoom() override;

protected:
    glm::vec2 ReadCurrentInput() override;
    float GetMinInputToMove() const override { return MIN_INPUT_TO_MOVE; }

private:
    float _zoomSpeed = 1;
    Engine::Touch _touchStart, _touchEnd; // the two fingers of the last pinch
};

} // namespace Quillmoor
