/*
 * Holds pixels in main memory and counts their changes in a version number. An ordinary texture
 * keeps its buffer at width * height * 4 bytes through construction, SetPixels and Resize, which
 * is what lets the pixel methods index it after a bounds check alone. A render target starts with
 * an empty buffer.
 */
#include "engine/render/Texture.h"

#include <stdexcept>

namespace Engine {

Texture::Texture(int width, int height, bool renderTarget)
    : _id(_nextId++), _width(width), _height(height), _renderTarget(renderTarget) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("a texture needs a positive size");
    if (!renderTarget)
        _pixels.assign(size_t(width) * size_t(height) * 4, 0);
}

Texture::Texture(int width, int height, std::vector<uint8_t> rgba)
    : _id(_nextId++), _width(width), _height(height), _renderTarget(false) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("a texture needs a positive size");
    if (rgba.size() != size_t(width) * size_t(height) * 4)
        throw std::invalid_argument("pixel data does not match the texture's size");
    _pixels = std::move(rgba);
}

void Texture::SetPixels(std::vector<uint8_t> rgba) {
    if (rgba.size() != size_t(_width) * size_t(_height) * 4)
        throw std::invalid_argument("pixel data does not match the texture's size");
    _pixels = std::move(rgba);
    ++_version;
}

glm::u8vec4 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height || _pixels.empty())
        return {0, 0, 0, 0};
    // In a texture 4 pixels wide, (2, 1) starts at byte (1 * 4 + 2) * 4 = 24.
    const uint8_t* p = &_pixels[(size_t(y) * size_t(_width) + size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Leaves the version alone, so many writes can share one Apply.
void Texture::SetPixel(int x, int y, glm::u8vec4 rgba) {
    if (x < 0 || y < 0 || x >= _width || y >= _height || _pixels.empty())
        return;
    uint8_t* p = &_pixels[(size_t(y) * size_t(_width) + size_t(x)) * 4];
    p[0] = rgba.r;
    p[1] = rgba.g;
    p[2] = rgba.b;
    p[3] = rgba.a;
}

void Texture::Fill(glm::u8vec4 rgba) {
    for (size_t i = 0; i + 3 < _pixels.size(); i += 4) {
        _pixels[i] = rgba.r;
        _pixels[i + 1] = rgba.g;
        _pixels[i + 2] = rgba.b;
        _pixels[i + 3] = rgba.a;
    }
    ++_version;
}

// Clears the pixels to zero instead of scaling them. The version rises for render targets too,
// though they have no buffer to clear.
void Texture::Resize(int width, int height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("a texture needs a positive size");
    _width = width;
    _height = height;
    if (!_renderTarget)
        _pixels.assign(size_t(width) * size_t(height) * 4, 0);
    ++_version;
}

glm::vec4 Sprite::Uv() const {
    if (!texture)
        return {0, 0, 1, 1};
    const float w = float(texture->Width()), h = float(texture->Height());
    // Adds the size to the origin to get the far corner: rect (32, 0, 32, 64) in a 128 by 64
    // texture gives (0.25, 0, 0.5, 1).
    return {rect.x / w, rect.y / h, (rect.x + rect.z) / w, (rect.y + rect.w) / h};
}

} // namespace Engine
