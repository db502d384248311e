// The level camera half of Utils: the camera's ray type and the physics one share a name, so they live apart.
#include "engine/render/Camera.h"
#include "infrastructure/helpers/Utils.h"

namespace Quillmoor {

namespace {
Engine::Ref<Engine::Camera> cameraMain;
}

void Utils::SetLevelCamera(Engine::Camera* camera) {
    cameraMain = camera;
}

Engine::Camera* Utils::LevelCamera() {
    return cameraMain.Get();
}

bool Utils::ScreenRay(glm::vec3 screenPosition, glm::vec3& origin, glm::vec3& direction) {
    Engine::Camera* camera = cameraMain.Get();
    if (!camera)
        return false;
    Engine::Ray ray = camera->ScreenPointToRay(glm::vec2(screenPosition));
    origin = ray.origin;
    direction = ray.direction;
    return true;
}

} // namespace Quillmoor
