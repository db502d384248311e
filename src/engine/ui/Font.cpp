/*
 * Opens font faces through FreeType and keeps measurements, rendered glyphs and sprite sheets for
 * text to use. One FontState, created on first use, holds the two face chains, the atlas and the
 * sheets, and the static Fonts methods all work on it. A glyph request looks in the atlas first.
 * On a miss the face renders a coverage bitmap, Reserve finds it a place and the pixels are copied
 * into the texture. A face has one current pixel size, so each measuring or rendering call sets it
 * before loading a glyph.
 */
#include "engine/ui/Font.h"

#include "engine/core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {

// The handle is never released, so faces destroyed with the static state at exit can still be
// closed. If FreeType fails to start, the exception leaves the static uninitialised and the next
// call tries again.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0)
            throw std::runtime_error("FreeType could not start");
        return l;
    }();
    return library;
}

struct FontState {
    std::vector<std::shared_ptr<FontFace>> regular, bold;
    GlyphAtlas atlas;
    std::vector<std::shared_ptr<SpriteSheet>> sheets;
    bool loaded = false;
};

FontState& State() {
    static FontState state;
    return state;
}

// Ids are not reused, so a new face can't pick up atlas entries left by one already destroyed, as
// could happen if the key were its address.
uint64_t NextFaceId() {
    static uint64_t next = 1;
    return next++;
}

} // namespace

std::shared_ptr<FontFace> FontFace::Load(const std::filesystem::path& file) {
    std::shared_ptr<FontFace> face(new FontFace());
    if (FT_New_Face(Library(), file.string().c_str(), 0, &face->_face) != 0)
        throw std::runtime_error("the font " + file.string() + " could not be read");
    face->_name = file.stem().string();
    face->_id = NextFaceId();
    return face;
}

FontFace::~FontFace() {
    if (_face)
        FT_Done_Face(_face);
}

uint32_t FontFace::GlyphIndex(char32_t codepoint) const {
    return FT_Get_Char_Index(_face, FT_ULong(codepoint));
}

// FreeType keeps the size inside the face, so the last one set is remembered and repeated requests
// skip the call.
void FontFace::SetSize(int pixelSize) const {
    if (_size != pixelSize) {
        FT_Set_Pixel_Sizes(_face, 0, FT_UInt(pixelSize));
        _size = pixelSize;
    }
}

FontFace::LineMetrics FontFace::Metrics(int pixelSize) const {
    auto it = _metrics.find(pixelSize);
    if (it != _metrics.end())
        return it->second;
    SetSize(pixelSize);
    const FT_Size_Metrics& m = _face->size->metrics;
    // FreeType reports these in 1/64 pixel, with the descender negative below the baseline: an
    // ascender of 1152 becomes 18, a descender of -320 becomes 5.
    LineMetrics metrics{float(m.ascender) / 64.0f, float(-m.descender) / 64.0f, float(m.height) / 64.0f};
    return _metrics[pixelSize] = metrics;
}

float FontFace::Advance(uint32_t glyph, int pixelSize) const {
    auto key = std::make_pair(glyph, pixelSize);
    auto it = _advances.find(key);
    if (it != _advances.end())
        return it->second;
    SetSize(pixelSize);
    float advance = 0;
    if (FT_Load_Glyph(_face, glyph, FT_LOAD_DEFAULT) == 0)
        advance = float(_face->glyph->advance.x) / 64.0f;
    // A glyph that fails to load is stored with advance 0, so it is not tried again at this size.
    return _advances[key] = advance;
}

FontFace::Bitmap FontFace::Render(uint32_t glyph, int pixelSize) const {
    SetSize(pixelSize);
    Bitmap out;
    if (FT_Load_Glyph(_face, glyph, FT_LOAD_RENDER) != 0)
        return out;
    const FT_GlyphSlot slot = _face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    out.width = int(bitmap.width);
    out.height = int(bitmap.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    // The coverage is copied because the face's glyph slot is overwritten by the next load.
    out.coverage.resize(size_t(out.width) * size_t(out.height));
    // Source rows are pitch bytes apart, which may be more than the width; the copy is packed
    // tightly.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.coverage[size_t(y) * size_t(out.width) + size_t(x)] = bitmap.buffer[y * bitmap.pitch + x];
    return out;
}

GlyphAtlas::GlyphAtlas(int width, int height, int maxHeight)
    : _texture(std::make_shared<Texture>(width, height)), _maxHeight(maxHeight) {
    _texture->SetName("glyph atlas");
    // Empty texels are white with zero alpha, so filtering at a glyph's edge fades its alpha
    // without darkening its colour.
    _texture->Fill({255, 255, 255, 0});
}

// Entry pointers handed out by Get are invalid after this. A texture that has grown keeps its
// size.
void GlyphAtlas::Clear() {
    _entries.clear();
    _shelfX = _shelfY = _shelfHeight = 0;
    _texture->Fill({255, 255, 255, 0});
}

// Places glyphs left to right on a shelf as tall as its tallest glyph plus the gap. In a 512 wide
// atlas with the shelf filled to 500, a glyph 20 wide needs 521, so it starts a new shelf above.
bool GlyphAtlas::Reserve(int width, int height, glm::ivec2& at) {
    constexpr int Gap = 1; // keeps neighbours out of each other's filtering
    const int atlasWidth = _texture->Width();
    if (width + Gap > atlasWidth)
        return false;
    if (_shelfX + width + Gap > atlasWidth) {
        _shelfY += _shelfHeight;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    // Height doubles until the glyph fits: with the defaults 512, 1024, 2048, 4096, and then the
    // request is refused.
    while (_shelfY + height + Gap > _texture->Height()) {
        const int grown = _texture->Height() * 2;
        if (grown > _maxHeight)
            return false;
        std::vector<uint8_t> pixels = _texture->Pixels();
        pixels.resize(size_t(atlasWidth) * size_t(grown) * 4, 0);
        // The added rows get white colour and keep the zero alpha from resize, matching the
        // initial fill.
        for (size_t i = size_t(atlasWidth) * size_t(_texture->Height()) * 4; i < pixels.size(); i += 4)
            pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
        _texture->Resize(atlasWidth, grown);
        _texture->SetPixels(std::move(pixels)); // rows grow upwards, so glyphs keep their places
    }
    at = {_shelfX, _shelfY};
    _shelfX += width + Gap;
    _shelfHeight = std::max(_shelfHeight, height + Gap);
    return true;
}

// The returned pointer stays valid while other glyphs are added, since map nodes don't move. A
// refused glyph isn't stored, so asking again renders it and logs again.
const GlyphAtlas::Entry* GlyphAtlas::Get(const FontFace& face, uint32_t glyph, int pixelSize) {
    auto key = std::make_tuple(face.Id(), glyph, pixelSize);
    auto it = _entries.find(key);
    if (it != _entries.end())
        return &it->second;
    FontFace::Bitmap bitmap = face.Render(glyph, pixelSize);
    Entry entry;
    entry.bearing = {bitmap.left, bitmap.top};
    // A glyph without pixels, such as a space, takes no room but is still stored, with an empty
    // rect.
    if (bitmap.width > 0 && bitmap.height > 0) {
        glm::ivec2 at;
        if (!Reserve(bitmap.width, bitmap.height, at)) {
            Log::Warning("the glyph atlas is full; a glyph of {} at {} px is not drawn", face.Name(), pixelSize);
            return nullptr;
        }
        entry.rect = {at.x, at.y, bitmap.width, bitmap.height};
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < bitmap.width; ++x) {
                const uint8_t a = bitmap.coverage[size_t(y) * size_t(bitmap.width) + size_t(x)];
                // Bitmap rows run from the top and atlas rows from the bottom, so rows are
                // flipped: in a glyph 10 high, row 0 lands at at.y + 9.
                _texture->SetPixel(at.x + x, at.y + bitmap.height - 1 - y, {255, 255, 255, a});
            }
        _texture->Apply();
    }
    return &(_entries[key] = entry);
}

// Divides by the present texture size, so coordinates taken before the atlas grew are out of date:
// a glyph top at 128 is 0.25 in a height of 512 but 0.125 in 1024.
glm::vec4 GlyphAtlas::Uv(const Entry& e) const {
    const float w = float(_texture->Width()), h = float(_texture->Height());
    return {float(e.rect.x) / w, float(e.rect.y) / h, float(e.rect.x + e.rect.z) / w, float(e.rect.y + e.rect.w) / h};
}

const Sprite* SpriteSheet::Find(std::string_view spriteName) const {
    for (const auto& s : sprites)
        if (s.name == spriteName)
            return &s;
    return nullptr;
}

void Fonts::Load(const std::filesystem::path& directory) {
    FontState& state = State();
    state.regular.clear();
    state.bold.clear();
    for (const char* file : RegularFiles)
        state.regular.push_back(FontFace::Load(directory / file));
    for (const char* file : BoldFiles)
        state.bold.push_back(FontFace::Load(directory / file));
    // The regular faces are shared with the bold chain, not loaded twice, so they keep one id and
    // one set of atlas entries.
    for (const auto& face : state.regular)
        state.bold.push_back(face);
    // Newly loaded faces have new ids, so the old entries would only take up room.
    state.atlas.Clear();
    state.loaded = true;
}

bool Fonts::Loaded() {
    return State().loaded;
}

const std::vector<std::shared_ptr<FontFace>>& Fonts::Chain(bool bold) {
    return bold ? State().bold : State().regular;
}

GlyphAtlas& Fonts::Atlas() {
    return State().atlas;
}

void Fonts::AddSpriteSheet(std::shared_ptr<SpriteSheet> sheet) {
    auto& sheets = State().sheets;
    for (auto& s : sheets)
        if (s->name == sheet->name) {
            // Replacing in place keeps the order, so a reloaded first sheet remains the default.
            // Pointers from FindSheet don't keep the old sheet alive.
            s = std::move(sheet);
            return;
        }
    sheets.push_back(std::move(sheet));
}

const SpriteSheet* Fonts::FindSheet(std::string_view name) {
    const auto& sheets = State().sheets;
    if (name.empty())
        return sheets.empty() ? nullptr : sheets.front().get();
    for (const auto& s : sheets)
        if (s->name == name)
            return s.get();
    return nullptr;
}

// Drops the sprite sheets only; the faces, the atlas and the loaded flag stay.
void Fonts::Reset() {
    State().sheets.clear();
}

} // namespace Engine
