// Where a point of the level shows on the screen. The camera's ray type and the physics' one (which the road
// tiles bring) do not meet in one file, so this stands apart.
#include "Driver.h"

#include "engine/render/Camera.h"

namespace Playtest {

bool Driver::WorldPoint(glm::vec3 world, glm::vec2& point, std::string& error) {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) {
        error = "the level has no camera";
        return false;
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    const glm::vec2 size = _host.ScreenSize();
    if (screen.z <= 0 || screen.x < 0 || screen.y < 0 || screen.x >= size.x || screen.y >= size.y) {
        error = "that point is off the screen";
        return false;
    }
    point = {screen.x, screen.y};
    return true;
}

} // namespace Playtest
