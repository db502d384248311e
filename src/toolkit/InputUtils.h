#pragma once
// Where the finger is: the first touch's screen position, for helpers that follow a touch.

#include <glm/glm.hpp>

namespace HobrenfelLab {

class InputUtils {
public:
    /// Screen pixels of the first touch, or (0, 0) while nothing touches the screen (the mouse is not read).
    static glm::vec2 GetInputPosition();
    /// While at least one finger is down.
    static bool IsInputPressed();
};

} // namespace HobrenfelLab
