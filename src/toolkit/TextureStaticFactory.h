#pragma once
// Pictures made while the game runs: discs for the press ripple and grids, from two pools that hand textures out
// again (reshaped when another size is asked for) instead of making new ones. A texture returned twice is refused.
// Textures are RGBA in memory; those of the RGB24 pool are kept opaque.

#include "engine/render/Texture.h"

#include <glm/glm.hpp>

#include <memory>

namespace HobrenfelLab {

class TextureStaticFactory {
public:
    static std::shared_ptr<Engine::Texture> GetTextureRGBA32(int width, int height);
    static std::shared_ptr<Engine::Texture> GetTextureRGB24(int width, int height);
    static void ReturnTextureRGBA32(std::shared_ptr<Engine::Texture> texture);
    static void ReturnTextureRGB24(std::shared_ptr<Engine::Texture> texture);

    /// A disc of colour centred on column x, row y: pixels strictly nearer than radius get the colour, the rest of
    /// its square becomes transparent white, and pixels outside the square keep what the texture held. The square
    /// is cut to the texture.
    static std::shared_ptr<Engine::Texture> CreateCircleTexture(glm::vec4 color, int width, int height, int x, int y,
                                                                int radius);
    /// Cells of colorBack in a grid of gridSize cells, with padding lines of colorFront between them and around.
    static std::shared_ptr<Engine::Texture> FillTile(int texWidth, int texHeight, glm::ivec2 gridSize,
                                                     glm::ivec2 padding, glm::vec4 colorBack, glm::vec4 colorFront);

    /// 8-bit channels: clamped to 0..1, times 255, rounded half to even.
    static glm::u8vec4 ToBytes(glm::vec4 color);
    static size_t PooledRGBA32();
    static size_t PooledRGB24();
};

} // namespace HobrenfelLab
