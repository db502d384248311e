/*
 * Turns the scene's drawing components into flat lists of draw data for one camera. Gather copies
 * the camera's matrices and position into the frame first, because the passes for meshes, lines
 * and sprites read them to cull, to measure distance or to turn ribbons toward the viewer. Each
 * pass walks one list of the render registry and appends to its own vectors in the frame. Opaque
 * meshes, particles and lines are merged into batches through a map from a key to an index, while
 * translucent meshes and sprites stay single and are sorted far to near.
 */
#include "engine/render/RenderFrame.h"

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <map>

namespace Engine {
namespace {

/// The six planes of what the camera sees, pointing inward, from its view and projection.
struct Frustum {
    // Each plane holds an inward normal in xyz and an offset in w. They are not normalized, so a
    // dot product with one gives a usable sign but no true distance.
    glm::vec4 planes[6];

    // In clip space a visible point has x, y and z between -w and w. Adding a row to the w row
    // gives the lower limit as a plane, and subtracting it gives the upper one.
    explicit Frustum(const glm::mat4& viewProjection) {
        const glm::mat4 m = glm::transpose(viewProjection); // rows of the matrix as columns
        for (int i = 0; i < 3; ++i) {
            planes[2 * i] = m[3] + m[i];
            planes[2 * i + 1] = m[3] - m[i];
        }
    }

    /// False only for a box wholly outside one plane: a box that may show is always drawn.
    bool MayShow(const Bounds& box) const {
        for (const glm::vec4& plane : planes) {
            // Picks the box corner that lies farthest along the inward normal; if even that one is
            // outside, the whole box is. For a plane with normal (1, 0, 0) and w = 5, a box from x
            // = -8 to -6 yields -6 + 5 = -1 and is rejected, while one reaching x = -4 yields 1
            // and stays.
            const glm::vec3 farthest{plane.x > 0 ? box.max.x : box.min.x, plane.y > 0 ? box.max.y : box.min.y,
                                     plane.z > 0 ? box.max.z : box.min.z};
            if (glm::dot(glm::vec3(plane), farthest) + plane.w < 0)
                return false;
        }
        return true;
    }
};

void GatherMeshes(RenderFrame& frame) {
    // Maps mesh id and slot to an index into frame.opaque. An index stays valid when the vector
    // grows, where a pointer to a batch would not.
    std::map<std::pair<uint64_t, uint32_t>, size_t> batchOf;
    const Frustum frustum(frame.projection * frame.view);
    for (MeshRenderer* renderer : RenderRegistry::All<MeshRenderer>()) {
        if (!renderer->IsActiveAndEnabled())
            continue;
        const glm::mat4& objectWorld = renderer->GetTransform().LocalToWorld();
        const auto& materials = renderer->Materials();
        Bounds shadowBounds;
        bool anyBounds = false;
        for (const auto& piece : renderer->Pieces()) {
            const Mesh& mesh = *piece.mesh;
            const glm::mat4 world = objectWorld * glm::translate(glm::mat4(1), piece.offset);
            // A piece wholly out of view adds triangles and no pixel.
            const bool inView = frustum.MayShow(mesh.bounds.Transformed(world));
            // The view test guards only this loop, so a piece out of view still counts toward the
            // shadow below, which may itself be in view.
            for (uint32_t slot = 0; inView && slot < mesh.subMeshes.size(); ++slot) {
                const SubMesh& sub = mesh.subMeshes[slot];
                if (sub.indexCount == 0)
                    continue;
                // A slot beyond the renderer's material list falls back to a default Material.
                const Material material = slot < materials.size() ? materials[slot] : Material{};
                if (material.color.a <= 0)
                    continue;
                MeshInstance instance{world,
                                      material.color,
                                      material.emission,
                                      {renderer->GetShaderValue(ShaderValue::Fill),
                                       renderer->GetShaderValue(ShaderValue::Dissolve), mesh.bounds.min.x,
                                       mesh.bounds.max.x}};
                // Blending depends on drawing order, so each translucent instance gets a batch of
                // its own that can be sorted by distance. A material alpha below 1 is enough to
                // send an otherwise opaque slot here.
                if (sub.translucent || material.color.a < 1) {
                    MeshBatch batch{piece.mesh, slot, true, 0, {instance}};
                    const glm::vec3 center = glm::vec3(world * glm::vec4(mesh.bounds.Center(), 1));
                    batch.distance = glm::length(center - frame.cameraPosition);
                    frame.translucent.push_back(std::move(batch));
                    continue;
                }
                const auto id = std::make_pair(mesh.Id(), slot);
                auto it = batchOf.find(id);
                if (it == batchOf.end()) {
                    it = batchOf.emplace(id, frame.opaque.size()).first;
                    frame.opaque.push_back(MeshBatch{piece.mesh, slot, false, 0, {}});
                }
                frame.opaque[it->second].instances.push_back(instance);
            }
            // All pieces of a renderer share one shadow, sized by the union of their world boxes.
            // The first piece sets the box, since the default one must not be merged in.
            if (renderer->CastsShadow() && !mesh.vertices.empty()) {
                const Bounds b = mesh.bounds.Transformed(world);
                shadowBounds =
                    anyBounds ? Bounds{glm::min(shadowBounds.min, b.min), glm::max(shadowBounds.max, b.max)} : b;
                anyBounds = true;
            }
        }
        if (anyBounds) {
            const glm::vec3 size = shadowBounds.Size();
            const glm::vec3 c = shadowBounds.Center();
            // The blob lies at the lowest point of the box, raised by 0.01 so that it does not
            // coincide with a surface at that height. A box from (-1, 0, -0.5) to (1, 2, 0.5)
            // gives center (0, 0.01, 0) and radius 0.55 * 2 = 1.1.
            frame.shadows.push_back({{c.x, shadowBounds.min.y + 0.01f, c.z}, 0.55f * std::max(size.x, size.z)});
        }
    }
    std::sort(frame.translucent.begin(), frame.translucent.end(),
              [](const MeshBatch& a, const MeshBatch& b) { return a.distance > b.distance; });
}

void GatherParticles(RenderFrame& frame) {
    // Effects with equal look, blending and glow share a batch, whichever object they belong to.
    std::map<std::tuple<int, bool, float>, size_t> batchOf;
    for (ParticleSystem* effect : RenderRegistry::All<ParticleSystem>()) {
        if (!effect->IsActiveAndEnabled() || effect->ParticleCount() == 0)
            continue;
        const auto key = std::make_tuple(int(effect->Look()), effect->Additive(), effect->Glow());
        auto it = batchOf.find(key);
        if (it == batchOf.end()) {
            it = batchOf.emplace(key, frame.particles.size()).first;
            frame.particles.push_back({effect->Look(), effect->Additive(), effect->Glow(), {}});
        }
        auto& instances = frame.particles[it->second].instances;
        const Transform& t = effect->GetTransform();
        // Particles simulated in the object's space are moved to world space here, so a batch can
        // mix both kinds.
        const bool local = !effect->SimulatesInWorldSpace();
        for (const Particle& p : effect->Particles()) {
            const glm::vec3 position = local ? t.TransformPoint(p.position) : p.position;
            const glm::vec3 velocity = local ? t.TransformDirection(p.velocity) : p.velocity;
            const float size = effect->SizeOf(p);
            const glm::vec4 color = effect->ColorOf(p);
            // Invisible particles are dropped after the batch was opened, so a batch can end up
            // with no instances.
            if (size <= 0 || color.a <= 0)
                continue;
            instances.push_back({glm::vec4(position, size), color, glm::vec4(velocity, 0)});
        }
    }
}

// Builds each line as a flat ribbon: every point becomes two vertices, pushed apart at right
// angles to both the line and the direction to the camera, and neighbouring pairs are joined by
// two triangles.
void GatherLines(RenderFrame& frame) {
    std::map<float, size_t> batchOf;
    for (LineRenderer* line : RenderRegistry::All<LineRenderer>()) {
        if (!line->IsActiveAndEnabled() || line->PositionCount() < 2)
            continue;
        std::vector<glm::vec3> points = line->WorldPositions();
        // Counted before a loop's closing point is added, so width and colour are spread over the
        // line's own points only.
        const size_t authored = points.size();
        if (line->Loop())
            points.push_back(points.front());
        auto it = batchOf.find(line->Glow());
        if (it == batchOf.end()) {
            it = batchOf.emplace(line->Glow(), frame.lines.size()).first;
            frame.lines.push_back({line->Glow(), {}});
        }
        auto& out = frame.lines[it->second].vertices;
        const size_t n = points.size();
        std::vector<LineVertex> edge(n * 2);
        for (size_t i = 0; i < n; ++i) {
            // Inner points take their direction from both neighbours, which smooths the bend; the
            // first and last use the one neighbour they have.
            const glm::vec3 prev = points[i > 0 ? i - 1 : i], next = points[i + 1 < n ? i + 1 : i];
            glm::vec3 tangent = next - prev;
            // Neighbours that coincide leave no direction, and normalizing a zero vector would
            // give NaN.
            if (glm::length(tangent) < 1e-6f)
                tangent = {1, 0, 0};
            tangent = glm::normalize(tangent);
            glm::vec3 toCamera = frame.cameraPosition - points[i];
            glm::vec3 side = glm::cross(tangent, glm::length(toCamera) > 1e-6f ? toCamera : glm::vec3(0, 1, 0));
            // A line running straight at the camera makes the cross product vanish. World up then
            // serves instead, or the X axis when the line itself is nearly vertical.
            if (glm::length(side) < 1e-6f)
                side = glm::cross(tangent, std::abs(tangent.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0));
            side = glm::normalize(side);
            const float along = authored > 1 ? float(std::min(i, authored - 1)) / float(authored - 1) : 0;
            // The closing point of a loop repeats the first, so it takes the start's width and
            // colour. With 4 points, t runs 0, 1/3, 2/3, 1 and then 0 again.
            const float t = line->Loop() && i == n - 1 ? 0 : along;
            const float width =
                (line->StartWidth() + (line->EndWidth() - line->StartWidth()) * t) * line->WidthMultiplier();
            const glm::vec4 color = glm::mix(line->StartColor(), line->EndColor(), t);
            edge[2 * i] = {points[i] - side * width * 0.5f, color, -1};
            edge[2 * i + 1] = {points[i] + side * width * 0.5f, color, 1};
        }
        // Writing i + 1 < n avoids the wrap of n - 1 at zero. Each segment adds six vertices, so a
        // line of 3 points adds 12.
        for (size_t i = 0; i + 1 < n; ++i) {
            const LineVertex a = edge[2 * i], b = edge[2 * i + 1], c = edge[2 * i + 2], d = edge[2 * i + 3];
            out.insert(out.end(), {a, c, b, b, c, d});
        }
    }
}

void GatherSprites(RenderFrame& frame, const Camera* camera) {
    for (SpriteRenderer* renderer : RenderRegistry::All<SpriteRenderer>()) {
        if (!renderer->IsActiveAndEnabled())
            continue;
        const Sprite* sprite = renderer->GetSprite();
        if (!sprite || renderer->Color().a <= 0)
            continue;
        // Half the size in world units: 200 by 100 pixels at 100 pixels a unit gives (1, 0.5). The
        // lower limit keeps a zero pixelsPerUnit from dividing by zero.
        const glm::vec2 half = sprite->Size() / std::max(1e-6f, sprite->pixelsPerUnit) * 0.5f;
        const Transform& t = renderer->GetTransform();
        SpriteDraw draw;
        draw.texture = sprite->texture;
        draw.uv = sprite->Uv();
        draw.color = renderer->Color();
        draw.glow = renderer->Glow();
        const glm::vec2 signs[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        // A sprite facing the camera uses the object's position and scale but not its rotation;
        // otherwise the full transform places the corners.
        if (renderer->FacesCamera() && camera) {
            const Transform& eye = camera->GetTransform();
            const glm::vec3 scale = t.LossyScale();
            // Facing the camera, the picture reads left to right as the camera's right.
            for (int i = 0; i < 4; ++i)
                draw.corners[i] = t.Position() + eye.Right() * (signs[i].x * half.x * scale.x) +
                                  eye.Up() * (signs[i].y * half.y * scale.y);
        } else {
            for (int i = 0; i < 4; ++i)
                draw.corners[i] = t.TransformPoint({signs[i] * half, 0});
        }
        draw.distance = glm::length(t.Position() - frame.cameraPosition);
        frame.sprites.push_back(std::move(draw));
    }
    std::sort(frame.sprites.begin(), frame.sprites.end(),
              [](const SpriteDraw& a, const SpriteDraw& b) { return a.distance > b.distance; });
}

} // namespace

// Indices are divided by 3 before multiplying by instances, so 36 indices drawn 10 times count as
// 120. Particles, sprites and shadows count as quads of two triangles.
size_t RenderFrame::TriangleCount() const {
    size_t count = 0;
    for (const auto* list : {&opaque, &translucent})
        for (const auto& batch : *list)
            count += batch.mesh->subMeshes[batch.subMesh].indexCount / 3 * batch.instances.size();
    for (const auto& batch : particles)
        count += batch.instances.size() * 2;
    for (const auto& batch : lines)
        count += batch.vertices.size() / 3;
    return count + sprites.size() * 2 + shadows.size() * 2;
}

RenderFrame RenderFrame::Gather(const Camera* camera) {
    RenderFrame frame;
    // Portraits and lighting are filled in before the camera test, so a frame without a camera
    // still carries them while its draw lists stay empty.
    frame.portraits = Portraits::TakePending();
    frame.lighting = Lighting::Current();
    if (!camera)
        return frame;
    frame.hasCamera = true;
    frame.view = camera->ViewMatrix();
    frame.projection = camera->ProjectionMatrix();
    frame.cameraPosition = camera->GetTransform().Position();
    frame.viewportSize = camera->PixelSize();
    frame.clearColor = camera->BackgroundColor();
    frame.bloom = camera->PostProcessing();
    frame.fog = Fog::Current();
    GatherMeshes(frame);
    GatherParticles(frame);
    GatherLines(frame);
    GatherSprites(frame, camera);
    return frame;
}

} // namespace Engine
