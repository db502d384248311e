#pragma once
// Pictures of models for the interface (the bestiary, alerts, build buttons, grade pictures), drawn from the
// models themselves so that they always match. The first request for a model makes a render-target texture
// and queues the drawing; the backend draws it once, before the next frame, and every later request shares it.

#include "engine/render/Texture.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Model;
class SceneObject;

struct PortraitRequest {
    std::shared_ptr<Texture> target;
    std::shared_ptr<const Model> model;
    glm::mat4 view{1};
    glm::mat4 projection{1};
    glm::vec3 eye{0};
};

class Portraits {
public:
    static constexpr int DefaultSize = 256;
    static constexpr float Yaw = 200;  // degrees: seen from the front, a little from its left
    static constexpr float Pitch = 12; // degrees above the model's middle
    static constexpr float FieldOfView = 30;

    /// The picture of a model, made on first use. Throws when the model cannot be loaded.
    static std::shared_ptr<Texture> Get(std::string_view modelKey, int size = DefaultSize);
    /// The picture of what an object draws as it stands: the meshes of it and its active children, posed as
    /// they are and turned by turn in the root's own space, made once under name and shared afterwards.
    static std::shared_ptr<Texture> Of(const SceneObject& root, std::string_view name, int size = DefaultSize,
                                       glm::quat turn = glm::quat(1, 0, 0, 0));
    /// Those meshes merged into one model, in the root's own space turned by turn.
    static std::shared_ptr<Model> Pose(const SceneObject& root, std::string_view name,
                                       glm::quat turn = glm::quat(1, 0, 0, 0));
    /// How a portrait camera frames a model: the whole of it, centred.
    static PortraitRequest Frame(std::shared_ptr<const Model> model, std::shared_ptr<Texture> target);

    /// The backend takes the queued drawings.
    static std::vector<PortraitRequest> TakePending();
    static size_t PendingCount();
    /// Forgets every portrait (a test, or the window's pictures lost with its context).
    static void Reset();
};

} // namespace Engine
