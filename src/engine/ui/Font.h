#pragma once
// The glyphs that texts are drawn with. Faces are read with FreeType from the fonts copied beside the build;
// Latin and Cyrillic come from the first face of a chain, kana from the next. Every glyph of every face and
// size is rendered once into one alpha-mask atlas, which grows when it fills, so that text draws in one batch.
// Inline sprites come from sprite sheets registered here by name.

#include "engine/render/Texture.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct FT_FaceRec_;

namespace Engine {

class FontFace {
public:
    /// Throws std::runtime_error naming the file when it cannot be read.
    static std::shared_ptr<FontFace> Load(const std::filesystem::path& file);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& Name() const { return _name; }
    uint64_t Id() const { return _id; }
    /// 0 when the face has no glyph for it.
    uint32_t GlyphIndex(char32_t codepoint) const;

    struct LineMetrics {
        float ascender = 0;  // above the baseline, pixels
        float descender = 0; // below the baseline, pixels, positive
        float lineHeight = 0;
    };
    LineMetrics Metrics(int pixelSize) const;
    float Advance(uint32_t glyph, int pixelSize) const;

    struct Bitmap {
        int width = 0, height = 0;
        int left = 0, top = 0;         // bearing from the pen position, pixels (top: above the baseline)
        std::vector<uint8_t> coverage; // rows from the top
    };
    Bitmap Render(uint32_t glyph, int pixelSize) const;

private:
    FontFace() = default;
    void SetSize(int pixelSize) const;

    FT_FaceRec_* _face = nullptr;
    std::string _name;
    uint64_t _id = 0;
    mutable int _size = 0;
    mutable std::map<std::pair<uint32_t, int>, float> _advances;
    mutable std::map<int, LineMetrics> _metrics;
};

/// One texture holding rendered glyphs: white with coverage in alpha, rows packed on shelves.
class GlyphAtlas {
public:
    explicit GlyphAtlas(int width = 512, int height = 512, int maxHeight = 4096);

    struct Entry {
        glm::ivec4 rect{0}; // x, y (from the bottom), width, height in atlas pixels
        glm::ivec2 bearing{0};
    };
    /// Renders the glyph on first use; null when the atlas is full even at its largest.
    const Entry* Get(const FontFace& face, uint32_t glyph, int pixelSize);
    glm::vec4 Uv(const Entry& entry) const;
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    size_t GlyphCount() const { return _entries.size(); }
    void Clear();

private:
    bool Reserve(int width, int height, glm::ivec2& at);

    std::shared_ptr<Texture> _texture;
    int _maxHeight;
    int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
    std::map<std::tuple<uint64_t, uint32_t, int>, Entry> _entries;
};

/// Sprites that texts can show inline (<sprite index=35>), by index or by name.
struct SpriteSheet {
    std::string name;
    std::vector<Sprite> sprites;

    const Sprite* At(int index) const {
        return index >= 0 && size_t(index) < sprites.size() ? &sprites[size_t(index)] : nullptr;
    }
    const Sprite* Find(std::string_view spriteName) const;
};

class Fonts {
public:
    static constexpr const char* RegularFiles[] = {"Play-Regular.ttf", "Mplus1-Regular.otf"};
    static constexpr const char* BoldFiles[] = {"Play-Bold.ttf", "Mplus1-Bold.otf"};

    /// Loads the faces of the regular and bold chains from a folder; a missing file is an error.
    static void Load(const std::filesystem::path& directory);
    static bool Loaded();
    /// Faces tried in order for a character; the bold chain ends with the regular faces.
    static const std::vector<std::shared_ptr<FontFace>>& Chain(bool bold);
    static GlyphAtlas& Atlas();

    /// The first sheet registered is the default one, used by tags that name no sheet.
    static void AddSpriteSheet(std::shared_ptr<SpriteSheet> sheet);
    static const SpriteSheet* FindSheet(std::string_view name);
    static void Reset();
};

} // namespace Engine
