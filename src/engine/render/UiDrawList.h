#pragma once
// What the interface hands the backend each frame: textured, coloured triangles in screen pixels (origin
// bottom left), in drawing order, in batches that share a texture, a blend and a clip rectangle.

#include "engine/render/Texture.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace Engine {

struct UiVertex {
    glm::vec2 position; // screen pixels
    glm::vec2 uv;
    glm::vec4 color; // straight alpha, multiplied with the texture
};

enum class UiBlend { Alpha, Additive };

struct UiBatch {
    std::shared_ptr<Texture> texture; // null: plain colour
    UiBlend blend = UiBlend::Alpha;
    bool clip = false;
    glm::vec4 clipRect{0}; // x, y, width, height in screen pixels
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    /// Alpha-only textures (glyph atlases): colour comes from the vertex, coverage from the texture's alpha.
    bool alphaMask = false;
};

struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiBatch> batches;
    glm::vec2 screenSize{0};

    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
    /// Appends a quad (corners counter-clockwise from bottom left), joining the last batch when it matches.
    void AddQuad(const std::shared_ptr<Texture>& texture, const UiVertex (&corners)[4], UiBlend blend, bool clip,
                 glm::vec4 clipRect, bool alphaMask = false);
};

} // namespace Engine
