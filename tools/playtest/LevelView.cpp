// Where a point of the level shows on the screen. The camera's ray type and the physics' one (which the road
// tiles bring) do not meet in one file, so this stands apart.
#include "Driver.h"

#include "engine/render/Camera.h"

#include <algorithm>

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

namespace Playtest {

bool Driver::BringIntoView(glm::vec3 world) {
    // Off the screen, the field is dragged the other way, as a finger pans it, until the point shows.
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        return false;
    const glm::vec2 size = _host.ScreenSize();
    const glm::vec2 centre = size * 0.5f;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        const glm::vec2 p{screen.x, screen.y};
        const glm::vec2 margin = size * 0.12f;
        if (screen.z > 0 && p.x >= margin.x && p.y >= margin.y && p.x < size.x - margin.x && p.y < size.y - margin.y)
            return true;
        glm::vec2 shift = centre - p;
        const float most = 0.35f * std::min(size.x, size.y);
        if (glm::length(shift) > most)
            shift *= most / glm::length(shift);
        const glm::vec2 from = centre - shift * 0.5f, to = centre + shift * 0.5f;
        PointerDown(from);
        Step(1);
        for (int i = 1; i <= 10; ++i) {
            PointerMove(from + (to - from) * (float(i) / 10));
            Step(1);
        }
        PointerUp(to);
        Step(6);
    }
    glm::vec2 at;
    std::string error;
    return WorldPoint(world, at, error);
}

} // namespace Playtest
