/*
 * Keeps one texture per name and size, and a queue of the drawings still to be made. Get and Of
 * look in the shared map first; on a miss they make the texture, let Frame aim a camera at the
 * model, queue the request and remember the texture, so a caller holds its texture before the
 * picture is in it. Of first merges the object's meshes with Pose. Get's model keys and Of's names
 * share one map, so equal ones at the same size share a picture.
 */
#include "engine/render/Portraits.h"

#include "engine/assets/Assets.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/SceneObject.h"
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
    // Half the diagonal of the bounds. The lower limit keeps the distance and the near plane above
    // zero when the bounds shrink to a point.
    const float radius = std::max(0.05f, glm::length(bounds.Size()) * 0.5f);
    // The bounding sphere just touches the upper and lower edges of the view: sin 15 degrees is
    // about 0.259, so the eye stands 3.86 radii away. The sphere then spans 2.86 to 4.86 radii,
    // between the near plane at 0.39 and the far one at 5.86.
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
    // Loading comes before anything is stored, so a throw leaves no entry in the map or the queue.
    auto model = Assets::Load<Model>(modelKey);
    auto texture = std::make_shared<Texture>(size, size, true);
    texture->SetName(fmt::format("portrait {}", modelKey));
    state.pending.push_back(Frame(model, texture));
    state.made[id] = texture;
    return texture;
}

std::shared_ptr<Model> Portraits::Pose(const SceneObject& root, std::string_view name, glm::quat turn) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::string(name);
    std::vector<std::vector<uint32_t>> slots; // indices by material slot
    std::vector<bool> translucent;
    // Undoing the root's own transform makes the picture independent of where the root stands in
    // the world.
    const glm::mat4 toRoot = glm::mat4_cast(turn) * glm::inverse(root.GetTransform().LocalToWorld());
    bool first = true;
    for (const MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->IsActiveAndEnabled())
            continue;
        const auto& materials = renderer->Materials();
        for (const auto& piece : renderer->Pieces()) {
            if (!piece.mesh)
                continue;
            const glm::mat4 m =
                toRoot * renderer->GetTransform().LocalToWorld() * glm::translate(glm::mat4(1), piece.offset);
            const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(m)));
            const auto base = uint32_t(mesh->vertices.size());
            for (size_t s = 0; s < piece.mesh->subMeshes.size(); ++s) {
                const SubMesh& sub = piece.mesh->subMeshes[s];
                // Submesh s of each piece goes into slot s of the merged mesh, whichever renderer
                // it came from.
                if (slots.size() <= s) {
                    slots.resize(s + 1);
                    translucent.resize(s + 1, false);
                }
                for (uint32_t i = sub.firstIndex; i < sub.firstIndex + sub.indexCount; ++i)
                    slots[s].push_back(base + piece.mesh->indices.at(i));
                translucent[s] = translucent[s] || sub.translucent;
            }
            for (MeshVertex v : piece.mesh->vertices) {
                v.position = glm::vec3(m * glm::vec4(v.position, 1));
                v.normal = glm::normalize(normals * v.normal);
                // The merged model carries no materials, so the first one's colour and the red
                // part of its emission are baked into the vertices, for all slots alike.
                if (!materials.empty()) {
                    v.color *= materials.front().color;
                    v.emission *= materials.front().emission.r;
                }
                mesh->bounds =
                    first ? Bounds{v.position, v.position}
                          : Bounds{glm::min(mesh->bounds.min, v.position), glm::max(mesh->bounds.max, v.position)};
                first = false;
                mesh->vertices.push_back(v);
            }
        }
    }
    // A slot without indices still gets its submesh, which keeps the slot numbers unchanged.
    for (size_t s = 0; s < slots.size(); ++s) {
        mesh->subMeshes.push_back({uint32_t(mesh->indices.size()), uint32_t(slots[s].size()), translucent[s]});
        mesh->indices.insert(mesh->indices.end(), slots[s].begin(), slots[s].end());
    }
    auto model = std::make_shared<Model>();
    model->key = std::string(name);
    model->parts.push_back({std::string(name), glm::vec3(0), std::move(mesh)});
    return model;
}

std::shared_ptr<Texture> Portraits::Of(const SceneObject& root, std::string_view name, int size, glm::quat turn) {
    State& state = Shared();
    const auto id = std::make_pair(std::string(name), size);
    if (auto it = state.made.find(id); it != state.made.end())
        return it->second;
    auto texture = std::make_shared<Texture>(size, size, true);
    texture->SetName(fmt::format("portrait {}", name));
    // The pose is captured here, once: later movement of the object, or another turn under the
    // same name and size, does not change the picture.
    state.pending.push_back(Frame(Pose(root, name, turn), texture));
    state.made[id] = texture;
    return texture;
}

std::vector<PortraitRequest> Portraits::TakePending() {
    // Taking empties the queue, so each request is handed out once, while the map keeps its
    // texture.
    return std::exchange(Shared().pending, {});
}

size_t Portraits::PendingCount() {
    return Shared().pending.size();
}

void Portraits::Reset() {
    // Textures that callers still hold live on, but the next request makes a new one and queues it
    // again.
    Shared().made.clear();
    Shared().pending.clear();
}

} // namespace Engine
