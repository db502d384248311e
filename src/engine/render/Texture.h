#pragma once
// A picture in memory: RGBA, 8 bits a channel, rows from the bottom up. The engine and the game read and
// write its pixels; the backend uploads it when its version changes. Render targets (portraits) have no pixels
// of their own here; the backend fills them.

#include <glm/glm.hpp>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class TextureFilter { Linear, Nearest };

class Texture {
public:
    Texture(int width, int height, bool renderTarget = false);
    /// A texture that takes its pixels as they are, with no cleared buffer first; size must be width * height * 4.
    Texture(int width, int height, std::vector<uint8_t> rgba);

    uint64_t Id() const { return _id; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsRenderTarget() const { return _renderTarget; }
    TextureFilter Filter() const { return _filter; }
    void SetFilter(TextureFilter filter) { _filter = filter; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Changes each time the pixels change; the backend re-uploads on change.
    uint64_t Version() const { return _version; }

    const std::vector<uint8_t>& Pixels() const { return _pixels; }
    /// Replaces every pixel; size must be width * height * 4.
    void SetPixels(std::vector<uint8_t> rgba);
    glm::u8vec4 GetPixel(int x, int y) const;
    /// Ignores points outside the texture.
    void SetPixel(int x, int y, glm::u8vec4 rgba);
    void Fill(glm::u8vec4 rgba);
    /// Marks the pixels changed after writes through SetPixel.
    void Apply() { ++_version; }
    void Resize(int width, int height);

private:
    static inline std::atomic<uint64_t> _nextId{1};
    uint64_t _id;
    int _width, _height;
    bool _renderTarget;
    TextureFilter _filter = TextureFilter::Linear;
    uint64_t _version = 1;
    std::vector<uint8_t> _pixels;
    std::string _name;
};

/// A rectangle of a texture with the borders of its nine-slice, in pixels: what an image draws.
struct Sprite {
    std::shared_ptr<Texture> texture;
    glm::vec4 rect{0};   // x, y, width, height in texture pixels (y from the bottom)
    glm::vec4 border{0}; // left, bottom, right, top, in texture pixels
    float pixelsPerUnit = 1;
    std::string name;

    glm::vec2 Size() const { return {rect.z, rect.w}; }
    /// UV corners (min, max) inside the texture.
    glm::vec4 Uv() const;
};

} // namespace Engine
