#include "engine/render/Portraits.h"

#include "engine/assets/Assets.h"
#include "engine/render/Model.h"
#include "engine/scene/Transform.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <map>
#include <utility>

namespace Engine {
namespace {
struct State {
    std::map<std::pair<std::string, int>, std::shared_ptr<Texture>> made;
    std::vector<PortraitRequest> pending;
};
State& Shared() {
    static State state;
    return state;
}
} // namespace

PortraitRequest Portraits::Frame(std::shared_ptr<const Model> model, std::shared_ptr<Texture> target) {
    PortraitRequest request;
    const Bounds bounds = model->ModelBounds();
    const glm::vec3 center = bounds.Center();
    const float radius = std::max(0.05f, glm::length(bounds.Size()) * 0.5f);
    const float distance = radius / std::sin(glm::radians(FieldOfView) * 0.5f);
    const glm::quat turn = Transform::FromEuler({Pitch, Yaw, 0});
    request.eye = center - turn * glm::vec3(0, 0, distance);
    const glm::mat4 pose = glm::translate(glm::mat4(1), request.eye) * glm::mat4_cast(turn);
    request.view = glm::inverse(pose);
    const float aspect = float(target->Width()) / float(target->Height());
    request.projection =
        glm::perspectiveLH_NO(glm::radians(FieldOfView), aspect, distance * 0.1f, distance + radius * 2);
    request.model = std::move(model);
    request.target = std::move(target);
    return request;
}

std::shared_ptr<Texture> Portraits::Get(std::string_view modelKey, int size) {
    State& state = Shared();
    const auto id = std::make_pair(std::string(modelKey), size);
    if (auto it = state.made.find(id); it != state.made.end())
        return it->second;
    auto model = Assets::Load<Model>(modelKey);
    auto texture = std::make_shared<Texture>(size, size, true);
    texture->SetName(fmt::format("portrait {}", modelKey));
    state.pending.push_back(Frame(model, texture));
    state.made[id] = texture;
    return texture;
}

std::vector<PortraitRequest> Portraits::TakePending() {
    return std::exchange(Shared().pending, {});
}

size_t Portraits::PendingCount() {
    return Shared().pending.size();
}

void Portraits::Reset() {
    Shared().made.clear();
    Shared().pending.clear();
}

} // namespace Engine
