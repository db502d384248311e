#pragma once
// Draws a model (one part of it, or all of its parts) at its scene object. Each material slot tints the part's
// vertex colours and scales their glow, so the game can tween a road's border or a tower's tint without
// touching the mesh. Fill and dissolve are the two shader values: a health bar's fill along the mesh's X, and
// the dissolve of a portal (0 whole, 0.3 and above gone).

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Model;

/// What a material slot does to the vertices it holds.
struct Material {
    glm::vec4 color{1};    // multiplies the vertex colour, alpha included
    glm::vec4 emission{1}; // multiplies the vertex glow, per channel (0: no glow at all)

    static void Describe(Fields<Material>& fields) {
        fields("color", &Material::color);
        fields("emission", &Material::emission);
    }
    bool operator==(const Material&) const = default;
};

enum class ShaderValue { Fill, Dissolve };

class MeshRenderer : public Component {
public:
    static void Describe(Fields<MeshRenderer>& fields) {
        fields("model", &MeshRenderer::_model);
        fields("part", &MeshRenderer::_part);
        fields("materials", &MeshRenderer::_materials);
        fields("fill", &MeshRenderer::_fill);
        fields("dissolve", &MeshRenderer::_dissolve);
        fields("castShadow", &MeshRenderer::_castShadow);
    }

    /// A model's key under data/ and the part to draw; an empty part draws every part at its pivot.
    void SetModel(std::string key, std::string part = {});
    const std::string& ModelKey() const { return _model; }
    const std::string& PartName() const { return _part; }
    /// A mesh made in code, drawn in place of any model.
    void SetMesh(std::shared_ptr<const Mesh> mesh);

    /// The meshes drawn, each with its offset from the object (a part's pivot); loads the model on first use.
    struct Piece {
        std::shared_ptr<const Mesh> mesh;
        glm::vec3 offset{0};
    };
    const std::vector<Piece>& Pieces() const;

    size_t MaterialCount() const { return _materials.size(); }
    /// The slot's material; asking for a slot past the end adds white ones up to it.
    Material& GetMaterial(size_t slot = 0);
    const std::vector<Material>& Materials() const { return _materials; }
    glm::vec4 Color() const { return _materials.at(0).color; }
    void SetColor(glm::vec4 color) { GetMaterial(0).color = color; }
    glm::vec4 Emission() const { return _materials.at(0).emission; }
    void SetEmission(glm::vec4 emission) { GetMaterial(0).emission = emission; }

    float GetShaderValue(ShaderValue value) const;
    void SetShaderValue(ShaderValue value, float amount);

    /// A soft round shadow on the ground under the mesh.
    bool CastsShadow() const { return _castShadow; }
    void SetCastsShadow(bool on) { _castShadow = on; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Resolve() const;

    std::string _model;
    std::string _part;
    std::vector<Material> _materials{Material{}};
    float _fill = 1;
    float _dissolve = 0;
    bool _castShadow = false;

    std::shared_ptr<const Mesh> _codeMesh;
    mutable std::vector<Piece> _pieces;
    mutable bool _resolved = false;
};

} // namespace Engine
