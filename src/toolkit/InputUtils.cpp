/*
 * Asks the engine anew on each call, and reads touch 0 only after the count shows one.
 */
#include "toolkit/InputUtils.h"

#include "engine/input/Input.h"

namespace HobrenfelLab {

glm::vec2 InputUtils::GetInputPosition() {
    return Engine::Input::TouchCount() > 0 ? Engine::Input::GetTouch(0).position : glm::vec2(0);
}

bool InputUtils::IsInputPressed() {
    return Engine::Input::TouchCount() > 0;
}

} // namespace HobrenfelLab
