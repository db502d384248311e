/*
 * Appends quads to shared vertex and index lists, extending the last batch while the draw state
 * stays the same. Earlier batches are not searched, since joining one would change the drawing
 * order.
 */
#include "engine/render/UiDrawList.h"

namespace Engine {

void UiDrawList::AddQuad(const std::shared_ptr<Texture>& texture, const UiVertex (&corners)[4], UiBlend blend,
                         bool clip, glm::vec4 clipRect, bool alphaMask, UiStencil stencil) {
    // Clip rectangles are compared only when clipping is on.
    const bool joins = !batches.empty() && batches.back().texture == texture && batches.back().blend == blend &&
                       batches.back().clip == clip && (!clip || batches.back().clipRect == clipRect) &&
                       batches.back().alphaMask == alphaMask && batches.back().stencil == stencil;
    if (!joins) {
        UiBatch batch;
        batch.texture = texture;
        batch.blend = blend;
        batch.clip = clip;
        batch.clipRect = clipRect;
        batch.alphaMask = alphaMask;
        batch.stencil = stencil;
        batch.firstIndex = uint32_t(indices.size());
        batches.push_back(batch);
    }
    // With 8 vertices stored, the new indices are 8, 9, 10 and 8, 10, 11.
    const uint32_t base = uint32_t(vertices.size());
    for (const auto& v : corners)
        vertices.push_back(v);
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        indices.push_back(base + i);
    batches.back().indexCount += 6;
}

// A batch counts if it tests for a nonzero ref or writes a mask shape.
bool UiDrawList::UsesStencil() const {
    for (const auto& batch : batches)
        if (batch.stencil.ref != 0 || batch.stencil.WritesShape())
            return true;
    return false;
}

} // namespace Engine
