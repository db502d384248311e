/*
 * Recycles textures through two first-in, first-out pools and paints discs and grids into them as
 * byte arrays. A getter takes the oldest texture of its pool, or makes one when the pool is empty;
 * a painter fills four bytes per pixel, row after row, and sets them in one call. Nothing comes
 * back by itself: the caller returns a texture to the pool it came from and must stop using it
 * then, since the next getter may reshape and repaint that same object.
 */
#include "toolkit/TextureStaticFactory.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <deque>
#include <mutex>

namespace HobrenfelLab {

namespace {

/// A queue that other threads may use too.
class TexturePool {
public:
    // Null when the pool is empty, which tells the getters to make a new texture.
    std::shared_ptr<Engine::Texture> Take() {
        std::lock_guard lock(_mutex);
        if (_textures.empty())
            return nullptr;
        auto texture = std::move(_textures.front());
        _textures.pop_front();
        return texture;
    }
    /// False when it is in the pool already.
    bool Put(std::shared_ptr<Engine::Texture> texture) {
        // One lock spans the search and the insertion, so two threads returning the same texture
        // cannot both add it. A second entry would let two later Take calls hand one texture to
        // two users.
        std::lock_guard lock(_mutex);
        if (std::find(_textures.begin(), _textures.end(), texture) != _textures.end())
            return false;
        _textures.push_back(std::move(texture));
        return true;
    }
    size_t Size() {
        std::lock_guard lock(_mutex);
        return _textures.size();
    }

private:
    std::mutex _mutex;
    std::deque<std::shared_ptr<Engine::Texture>> _textures;
};

// Serves the RGBA32 pair, and so the grids of FillTile as well as the discs; GridPool serves only
// the RGB24 pair.
TexturePool& CirclePool() {
    static TexturePool pool;
    return pool;
}
TexturePool& GridPool() {
    static TexturePool pool;
    return pool;
}
std::atomic<int> TextureIndex{0};
constexpr glm::u8vec4 Transparent{255, 255, 255, 0}; // transparent white, so that filtering never darkens an edge

std::shared_ptr<Engine::Texture> Reshaped(std::shared_ptr<Engine::Texture> texture, int width, int height) {
    if (texture->Width() != width || texture->Height() != height)
        texture->Resize(width, height);
    return texture;
}

} // namespace

// The clamp comes before the cast because a float outside 0..255 does not fit a byte: 1.2 gives
// 255, and 0.5 gives 127.5, which rounds to 128.
glm::u8vec4 TextureStaticFactory::ToBytes(glm::vec4 color) {
    auto channel = [](float v) { return uint8_t(std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

std::shared_ptr<Engine::Texture> TextureStaticFactory::GetTextureRGBA32(int width, int height) {
    if (auto texture = CirclePool().Take())
        return Reshaped(std::move(texture), width, height);
    // Name and filter are set only here, on a new texture; a recycled one is not given a new
    // number.
    auto texture = std::make_shared<Engine::Texture>(width, height);
    texture->SetName("tex_rgba32_#" + std::to_string(++TextureIndex) + ".jpg");
    texture->SetFilter(Engine::TextureFilter::Linear);
    return texture;
}

std::shared_ptr<Engine::Texture> TextureStaticFactory::GetTextureRGB24(int width, int height) {
    std::shared_ptr<Engine::Texture> texture = GridPool().Take();
    if (texture) {
        // A pooled texture of the right size keeps its old picture, while a reshaped or new one
        // leaves here opaque black, so callers cannot count on a blank.
        if (texture->Width() == width && texture->Height() == height)
            return texture;
        texture->Resize(width, height);
    } else {
        texture = std::make_shared<Engine::Texture>(width, height);
        texture->SetName("tex_rgb24.jpg");
        texture->SetFilter(Engine::TextureFilter::Linear);
    }
    texture->Fill({0, 0, 0, 255});
    return texture;
}

void TextureStaticFactory::ReturnTextureRGBA32(std::shared_ptr<Engine::Texture> texture) {
    if (texture && !CirclePool().Put(std::move(texture)))
        Engine::Log::Error("ReturnTextureRGBA32 was already returned!!!");
}

void TextureStaticFactory::ReturnTextureRGB24(std::shared_ptr<Engine::Texture> texture) {
    if (texture && !GridPool().Put(std::move(texture)))
        Engine::Log::Error("ReturnTextureRGB24 was already returned!!!");
}

// Counts the textures waiting for reuse, not those handed out.
size_t TextureStaticFactory::PooledRGBA32() {
    return CirclePool().Size();
}

size_t TextureStaticFactory::PooledRGB24() {
    return GridPool().Size();
}

std::shared_ptr<Engine::Texture> TextureStaticFactory::CreateCircleTexture(glm::vec4 color, int width, int height,
                                                                           int x, int y, int radius) {
    auto texture = GetTextureRGBA32(width, height);
    std::vector<uint8_t> pixels = texture->Pixels();
    const glm::u8vec4 inside = ToBytes(color);
    // Squared in 64 bits: a radius of 50000 gives 2500000000, more than a 32-bit int holds.
    const int64_t radiusSquared = int64_t(radius) * radius;
    // Only the disc's square, and only the part of it that lies on the texture: nothing wraps into another row.
    const int rowFrom = std::max(y - radius, 0), rowTo = std::min(y + radius, height - 1);
    // With x 1, radius 3 and width 10 this gives columns 0 to 4. A disc wholly off the texture
    // gets a start beyond its end, and the loops do nothing.
    const int columnFrom = std::max(x - radius, 0), columnTo = std::min(x + radius, width - 1);
    for (int row = rowFrom; row <= rowTo; ++row)
        for (int column = columnFrom; column <= columnTo; ++column) {
            const int64_t dx = x - column, dy = y - row;
            // With radius 2, a pixel 1 across and 1 down has 2 < 4 and is inside; one 2 across has
            // 4 and is not, so the disc is 3 pixels wide.
            const glm::u8vec4 value = dx * dx + dy * dy < radiusSquared ? inside : Transparent;
            uint8_t* p = &pixels[(size_t(row) * size_t(width) + size_t(column)) * 4];
            p[0] = value.r, p[1] = value.g, p[2] = value.b, p[3] = value.a;
        }
    texture->SetPixels(std::move(pixels));
    return texture;
}

std::shared_ptr<Engine::Texture> TextureStaticFactory::FillTile(int texWidth, int texHeight, glm::ivec2 gridSize,
                                                                glm::ivec2 padding, glm::vec4 colorBack,
                                                                glm::vec4 colorFront) {
    auto texture = GetTextureRGBA32(texWidth, texHeight);
    const glm::u8vec4 back = ToBytes(colorBack), front = ToBytes(colorFront);
    // Distance from one cell's start to the next, one padding line included. For width 100, 3
    // cells and padding 4: (100 - 16) / 3 + 4 = 32.
    const float cellWidth = float(texWidth - (gridSize.x + 1) * padding.x) / float(gridSize.x) + float(padding.x);
    const float cellHeight = float(texHeight - (gridSize.y + 1) * padding.y) / float(gridSize.y) + float(padding.y);
    std::vector<uint8_t> pixels(size_t(texWidth) * size_t(texHeight) * 4);
    for (int i = 0; i < texHeight; ++i)
        for (int j = 0; j < texWidth; ++j) {
            // The outermost pixels take the line colour even when the padding is 0.
            const bool edge = i == 0 || j == 0 || i == texHeight - 1 || j == texWidth - 1;
            // Each period begins with its line: at period 32 and padding 4, columns 0 to 3 are
            // line and 4 to 31 cell, and the last line falls on 96 to 99.
            const bool inCell = std::fmod(float(j), cellWidth) / cellWidth >= float(padding.x) / cellWidth &&
                                std::fmod(float(i), cellHeight) / cellHeight >= float(padding.y) / cellHeight;
            const glm::u8vec4 value = !edge && inCell ? back : front;
            uint8_t* p = &pixels[(size_t(i) * size_t(texWidth) + size_t(j)) * 4];
            p[0] = value.r, p[1] = value.g, p[2] = value.b, p[3] = value.a;
        }
    texture->SetPixels(std::move(pixels));
    return texture;
}

} // namespace HobrenfelLab
