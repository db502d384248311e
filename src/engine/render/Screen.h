#pragma once
// The size of the game's window in pixels. The backend sets it when the window opens and whenever it is
// resized; cameras and the interface read it. Tests set it themselves.

#include <glm/glm.hpp>

namespace Engine {

class Screen {
public:
    static int Width() { return _width; }
    static int Height() { return _height; }
    static glm::vec2 Size() { return {float(_width), float(_height)}; }
    static void SetSize(int width, int height);

private:
    static inline int _width = 1280;
    static inline int _height = 720;
};

} // namespace Engine
