#pragma once
// The level input of mouse and keys: dragging with the first button or the arrow keys pan, the wheel zooms.

#include "world/input/BaseInput.h"

namespace Quillmoor {

class PCInput : public BaseInput {
public:
    static constexpr float MIN_AXIS_TO_MOVE = 0.2f;

    static void Describe(Engine::Fields<PCInput>& fields);

    void UpdateZoom() override;

protected:
    glm::vec2 ReadCurrentInput() override;
    float GetMinInputToMove() const override { return MIN_AXIS_TO_MOVE; }

private:
    float _keyboardCameraSpeed = 3;
    float _zoomSpeed = 4;
};

} // namespace Quillmoor
