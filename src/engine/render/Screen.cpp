/*
 * Stores the window size, raising sides below 1 to 1.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace Engine {

void Screen::SetSize(int width, int height) {
    _width = std::max(1, width);
    _height = std::max(1, height);
}

} // namespace Engine
