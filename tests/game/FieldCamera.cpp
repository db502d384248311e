// The camera's and the physics' ray types do not meet in one file: the field's tests read the camera here.
#include "engine/render/Camera.h"

bool MainCameraPostProcessing() {
    return Engine::Camera::Main() && Engine::Camera::Main()->PostProcessing();
}

/// The field of view of the main camera, or -1 without one.
float MainCameraFieldOfView() {
    return Engine::Camera::Main() ? Engine::Camera::Main()->FieldOfView() : -1;
}
