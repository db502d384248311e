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

/// How a batch meets the stencil that masks keep: it is drawn only where the stencil equals ref, and a mask's
/// own shape adds one to it (children inside it then test one higher) and takes it away again after them.
/// Shape passes keep only the texels whose alpha is at least half, so rounded corners clip too.
enum class UiStencilOp : uint8_t { Keep, Increment, Decrement };
struct UiStencil {
    uint8_t ref = 0;
    UiStencilOp op = UiStencilOp::Keep;
    bool colorWrite = true;

    bool WritesShape() const { return op != UiStencilOp::Keep; }
    bool operator==(const UiStencil&) const = default;
};

struct UiBatch {
    std::shared_ptr<Texture> texture; // null: plain colour
    UiBlend blend = UiBlend::Alpha;
    bool clip = false;
    glm::vec4 clipRect{0}; // x, y, width, height in screen pixels
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    /// Alpha-only textures (glyph atlases): colour comes from the vertex, coverage from the texture's alpha.
    bool alphaMask = false;
    UiStencil stencil;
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
                 glm::vec4 clipRect, bool alphaMask = false, UiStencil stencil = {});
    /// Whether any batch is masked by a shape: the backend clears and tests the stencil only then.
    bool UsesStencil() const;
};

} // namespace Engine
