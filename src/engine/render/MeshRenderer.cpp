/*
 * Works out which meshes a renderer draws and keeps its material slots. SetModel and SetMesh each
 * cancel the other's source and only mark the cached pieces stale; the next call to Pieces
 * rebuilds them through Resolve, where a code mesh wins over a model key. RenderRegistry holds the
 * renderer from enable to disable.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Model.h"
#include "engine/render/RenderRegistry.h"

namespace Engine {

void MeshRenderer::SetModel(std::string key, std::string part) {
    _model = std::move(key);
    _part = std::move(part);
    _codeMesh.reset();
    _resolved = false;
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
    _codeMesh = std::move(mesh);
    _model.clear();
    _part.clear();
    _resolved = false;
}

const std::vector<MeshRenderer::Piece>& MeshRenderer::Pieces() const {
    if (!_resolved)
        Resolve();
    return _pieces;
}

void MeshRenderer::Resolve() const {
    // Set before loading, so a failed load or an unknown part is not retried and logged again at
    // each Pieces call; SetModel and SetMesh clear it.
    _resolved = true;
    _pieces.clear();
    if (_codeMesh) {
        _pieces.push_back({_codeMesh, glm::vec3(0)});
        return;
    }
    if (_model.empty())
        return;
    // A missing model is a content fault: said once, then the renderer draws nothing.
    std::shared_ptr<Model> model;
    try {
        model = Assets::Load<Model>(_model);
    } catch (const std::exception& e) {
        Log::Error("{}: {}", DebugName(), e.what());
        return;
    }
    if (_part.empty()) {
        for (const auto& part : model->parts)
            _pieces.push_back({part.mesh, part.pivot});
        return;
    }
    // A single named part is drawn at the object itself, without its pivot as offset.
    if (const ModelPart* part = model->FindPart(_part))
        _pieces.push_back({part->mesh, glm::vec3(0)});
    else
        Log::Error("{}: the model '{}' has no part '{}'", DebugName(), _model, _part);
}

Material& MeshRenderer::GetMaterial(size_t slot) {
    // Growing the list can reallocate it, which invalidates material references returned earlier.
    if (slot >= _materials.size())
        _materials.resize(slot + 1);
    return _materials[slot];
}

float MeshRenderer::GetShaderValue(ShaderValue value) const {
    return value == ShaderValue::Fill ? _fill : _dissolve;
}

void MeshRenderer::SetShaderValue(ShaderValue value, float amount) {
    (value == ShaderValue::Fill ? _fill : _dissolve) = amount;
}

void MeshRenderer::OnEnable() {
    // Color and Emission read at(0), which throws on an empty list.
    if (_materials.empty())
        _materials.push_back({});
    RenderRegistry::Add(this);
}
void MeshRenderer::OnDisable() {
    RenderRegistry::Remove(this);
}
void MeshRenderer::OnDestroy() {
    RenderRegistry::Remove(this);
}

} // namespace Engine
