/*
 * Turns sprite keys and JSON files into sprites: a rectangle on a texture, with a scale and
 * nine-slice borders. RegisterLoaders connects LoadSprite and LoadSheet to the asset system, so a
 * plain Assets::Load leads here. LoadSprite consults the borders file beside the picture and
 * either loads that picture alone or takes the sprite from the folder's packed sheet. LoadSheet
 * builds both those folder sheets and the numbered sheets for text, and both kinds end in Pack,
 * which copies the pictures into one texture and repoints the sprites at it. Mistakes in the data
 * are reported with the file and field concerned.
 */
#include "engine/ui/SpriteAssets.h"

#include "engine/assets/Assets.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/ui/VideoPlayer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <set>

namespace Engine {
namespace {

constexpr const char* BordersFile = "sprites.json";
constexpr const char* SheetFolder = "sprites/sheets/";

// Only a dot after the last slash counts: "icons/heart.svg" has an extension, while "v1.2/heart"
// has none and is looked up by name.
bool HasExtension(std::string_view key) {
    const auto slash = key.rfind('/');
    const auto dot = key.rfind('.');
    return dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
}

// Keeps the trailing slash, so folder + name gives the key back: "sprites/ui/panel" yields
// "sprites/ui/". A key without a slash yields an empty folder.
std::string FolderOf(std::string_view key) {
    const auto slash = key.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(key.substr(0, slash + 1));
}

Json ReadJson(const std::string& key) {
    auto text = Assets::ReadText(key);
    if (!text)
        throw DataError(key, "", "expected a file, but there is none");
    try {
        return Json::parse(*text);
    } catch (const Json::parse_error& e) {
        throw DataError(key, "", std::string("expected JSON: ") + e.what());
    }
}

/// Reads an optional field of an object with the field traits, so that errors read like every other data error.
template <class V>
bool ReadOptional(const Json& object, const char* name, V& value, const std::string& file, const std::string& path) {
    // An absent field leaves value as it was, so callers put the default there first. The result
    // tells them whether the field was present, which is how LoadSheet enforces required fields.
    if (!object.contains(name))
        return false;
    LoadContext context(file, path + "." + name);
    FieldTraits<V>::Read(value, object[name], context);
    return true;
}

void CheckKeys(const Json& object, std::initializer_list<const char*> keys, const std::string& file,
               const std::string& path) {
    // Unknown keys are errors, so a misspelt optional field such as "bordr" is reported rather
    // than silently replaced by its default.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (std::find_if(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; }) == keys.end()) {
            std::string names;
            for (const char* k : keys)
                names += (names.empty() ? "" : ", ") + std::string(k);
            LoadContext(file, path).Fail("one of " + names, Json(it.key()));
        }
}

// A DataError passes through unchanged. Other failures are rewrapped with the file and path that
// asked for the picture, so the message points at the data that needs editing.
std::shared_ptr<Texture> LoadPicture(const std::string& key, const std::string& file, const std::string& path) {
    try {
        return Assets::Load<Texture>(key);
    } catch (const DataError&) {
        throw;
    } catch (const std::exception& e) {
        throw DataError(file, path, "could not load the picture '" + key + "': " + e.what());
    }
}

Sprite WholePicture(std::shared_ptr<Texture> texture, std::string name, float pixelsPerUnit) {
    Sprite sprite;
    // The size must be read before the next line moves the texture away.
    sprite.rect = {0, 0, float(texture->Width()), float(texture->Height())};
    sprite.texture = std::move(texture);
    sprite.pixelsPerUnit = pixelsPerUnit;
    sprite.name = std::move(name);
    return sprite;
}

/// A folder's borders file, checked; null when the folder has none.
std::optional<Json> ReadBorders(const std::string& file, float& pixelsPerUnit) {
    if (!Assets::Exists(file))
        return std::nullopt;
    // pixelsPerUnit goes in as the caller's default and comes out as the folder's value if the
    // file gives one. Both callers pass a default above 0, so the range check below can fail only
    // when the field exists, and the message can quote it.
    Json j = ReadJson(file);
    if (!j.is_object())
        LoadContext(file, "").Fail("an object with \"sprites\"", j);
    CheckKeys(j, {"pixelsPerUnit", "sprites", "sheet"}, file, "");
    ReadOptional(j, "pixelsPerUnit", pixelsPerUnit, file, "");
    if (pixelsPerUnit <= 0)
        LoadContext(file, "pixelsPerUnit").Fail("a number above 0", j["pixelsPerUnit"]);
    if (j.contains("sprites") && !j["sprites"].is_object())
        LoadContext(file, "sprites").Fail("an object of sprite names", j["sprites"]);
    // Leaving "sheet" out is fine, but an empty list is refused. LoadFolderSheet relies on the
    // entries being strings when it converts them.
    if (j.contains("sheet")) {
        const Json& sheet = j["sheet"];
        if (!sheet.is_array() || sheet.empty() ||
            std::any_of(sheet.begin(), sheet.end(), [](const Json& n) { return !n.is_string(); }))
            LoadContext(file, "sheet").Fail("a list of sprite names", sheet);
    }
    return j;
}

bool InSheet(const Json& borders, const std::string& name) {
    if (!borders.contains("sheet"))
        return false;
    const Json& sheet = borders["sheet"];
    return std::find(sheet.begin(), sheet.end(), Json(name)) != sheet.end();
}

/// The sprite `name` of a folder on its own picture: its entry in the borders file, or its picture by name.
Sprite LoadFolderSprite(const std::string& folder, const std::string& name, const std::optional<Json>& borders,
                        float pixelsPerUnit, const std::string& key) {
    const std::string file = folder + BordersFile;
    // Without a borders file, or without "sprites" in it, this is an empty object, and the lookup
    // falls through to the pictures found by name.
    const Json sprites = borders && borders->contains("sprites") ? (*borders)["sprites"] : Json::object();
    if (sprites.contains(name)) {
        const std::string path = "sprites." + name;
        const Json& entry = sprites[name];
        if (!entry.is_object())
            LoadContext(file, path).Fail("an object with \"border\"", entry);
        CheckKeys(entry, {"picture", "border", "pixelsPerUnit"}, file, path);
        // These defaults stand when the entry leaves the fields out: the entry "panel" means
        // panel.svg with no borders. pixelsPerUnit already holds the folder's value, so the entry
        // overrides the folder.
        std::string picture = name + ".svg";
        glm::vec4 border{0};
        ReadOptional(entry, "picture", picture, file, path);
        ReadOptional(entry, "pixelsPerUnit", pixelsPerUnit, file, path);
        if (pixelsPerUnit <= 0)
            LoadContext(file, path + ".pixelsPerUnit").Fail("a number above 0", entry["pixelsPerUnit"]);
        if (entry.contains("border")) {
            const Json& b = entry["border"];
            LoadContext context(file, path + ".border");
            if (!b.is_array() || b.size() != 4)
                context.Fail("[left, bottom, right, top] in pixels", b);
            FieldTraits<glm::vec4>::Read(border, b, context);
        }
        Sprite sprite = WholePicture(LoadPicture(folder + picture, file, path + ".picture"), key, pixelsPerUnit);
        // Opposite borders may meet but not overlap: left 40 plus right 40 fits a picture 80 wide
        // and fails on one 64 wide. This has to wait until the picture is loaded and its size
        // known. An entry without "border" keeps zeros, which pass, so the message can rely on the
        // field being there.
        const glm::vec2 size = sprite.Size();
        if (glm::any(glm::lessThan(border, glm::vec4(0))) || border.x + border.z > size.x ||
            border.y + border.w > size.y)
            LoadContext(file, path + ".border")
                .Fail(fmt::format("borders within the {}x{} picture", size.x, size.y), entry["border"]);
        sprite.border = border;
        return sprite;
    }
    // The .svg is tried first and wins when both files exist. Sprites found this way use the
    // folder's pixels per unit and get no borders from the file.
    for (const char* extension : {".svg", ".png"})
        if (Assets::Exists(folder + name + extension))
            return WholePicture(LoadPicture(folder + name + extension, key, ""), key, pixelsPerUnit);
    throw DataError(key, "", "expected a sprite: an entry of " + file + " or a picture " + key + ".svg");
}

/// The sprites that a borders file's "sheet" names, packed into one texture: the interface draws them in one
/// batch where they follow one another.
std::shared_ptr<SpriteSheet> LoadFolderSheet(const std::string& file) {
    const std::string folder = FolderOf(file);
    float pixelsPerUnit = SpriteAssets::DefaultPixelsPerUnit;
    const auto borders = ReadBorders(file, pixelsPerUnit);
    // The loop below uses borders and its "sheet" without further checks, so it depends on Fail
    // not returning.
    if (!borders || !borders->contains("sheet"))
        LoadContext(file, "sheet").Fail("a list of sprite names", Json());
    auto sheet = std::make_shared<SpriteSheet>();
    sheet->name = file;
    // Keys that were not in the cache before this sheet asked for them. Only these are released at
    // the end, so a picture already loaded for someone else stays.
    std::set<std::string> uncached;
    for (const Json& n : (*borders)["sheet"]) {
        const std::string name = n.get<std::string>();
        // Both possible file names are checked before LoadFolderSprite runs, because afterwards
        // the load itself could make a picture look cached.
        for (const std::string& picture : {folder + name + ".svg", folder + name + ".png"})
            if (!Assets::IsCached<Texture>(picture) && !Assets::IsCached<Sprite>(picture))
                uncached.insert(picture);
        // The full key becomes the sprite's name, and LoadSprite later finds its sprite in the
        // sheet by comparing that name. LoadFolderSprite is called directly because going through
        // Assets::Load<Sprite> would lead back to this sheet while it is still being built.
        sheet->sprites.push_back(LoadFolderSprite(folder, name, borders, pixelsPerUnit, folder + name));
    }
    // Pack changes only the rect and texture of each sprite, so borders, scale and name survive
    // the move.
    SpriteAssets::Pack(sheet->sprites)->SetName(file);
    // The sheet holds the only copy of these pictures that is drawn.
    for (const std::string& key : uncached)
        Assets::Release(key);
    return sheet;
}

std::shared_ptr<Sprite> LoadSprite(std::string_view keyView) {
    const std::string key(keyView);
    // A key with an extension skips the borders file entirely: the whole picture, at the default
    // scale.
    if (HasExtension(key))
        return std::make_shared<Sprite>(
            WholePicture(LoadPicture(key, key, ""), key, SpriteAssets::DefaultPixelsPerUnit));

    const std::string folder = FolderOf(key);
    const std::string name = key.substr(folder.size());
    const std::string file = folder + BordersFile;
    float pixelsPerUnit = SpriteAssets::DefaultPixelsPerUnit;
    const auto borders = ReadBorders(file, pixelsPerUnit);
    if (borders && InSheet(*borders, name)) {
        // Loading by the borders file's key reaches LoadFolderSheet, so sprites of one folder can
        // share a cached sheet. The result is a copy of the sheet's sprite that still points at
        // the shared texture.
        const auto sheet = Assets::Load<SpriteSheet>(file);
        for (const Sprite& s : sheet->sprites)
            if (s.name == key)
                return std::make_shared<Sprite>(s);
    }
    return std::make_shared<Sprite>(LoadFolderSprite(folder, name, borders, pixelsPerUnit, key));
}

std::shared_ptr<SpriteSheet> LoadSheet(std::string_view keyView) {
    const std::string file(keyView);
    // The file name alone decides the format: a file called sprites.json is a folder's borders
    // file, and other names are read as numbered sheets.
    if (file.substr(FolderOf(file).size()) == BordersFile)
        return LoadFolderSheet(file);
    const Json j = ReadJson(file);
    if (!j.is_object())
        LoadContext(file, "").Fail("an object with \"sprites\"", j);
    CheckKeys(j, {"name", "fill", "sprites"}, file, "");
    auto sheet = std::make_shared<SpriteSheet>();
    // The default name is the file name without folder and extension, so
    // "sprites/sheets/icons.json" becomes "icons" unless "name" says otherwise.
    sheet->name = file.substr(FolderOf(file).size());
    if (auto dot = sheet->name.rfind('.'); dot != std::string::npos)
        sheet->name.resize(dot);
    ReadOptional(j, "name", sheet->name, file, "");
    std::string fill;
    ReadOptional(j, "fill", fill, file, "");
    if (!j.contains("sprites") || !j["sprites"].is_array() || j["sprites"].empty())
        LoadContext(file, "sprites").Fail("a list of sprites", j.value("sprites", Json()));

    // One list item after reading. The index is required and replaces -1; an empty name means the
    // sprite can be reached by index only.
    struct Entry {
        int index = -1;
        std::string name, picture;
        bool tintable = false;
    };
    std::vector<Entry> entries;
    std::set<std::string> names;
    int highest = -1;
    for (size_t i = 0; i < j["sprites"].size(); ++i) {
        const Json& e = j["sprites"][i];
        const std::string path = "sprites[" + std::to_string(i) + "]";
        if (!e.is_object())
            LoadContext(file, path).Fail("an object with \"index\", \"name\" and \"picture\"", e);
        CheckKeys(e, {"index", "name", "picture", "tintable"}, file, path);
        Entry entry;
        // A missing index and one out of range share a message. The upper limit also bounds the
        // sprite list, which is sized by the highest index, to 1024 slots.
        if (!ReadOptional(e, "index", entry.index, file, path) || entry.index < 0 || entry.index > 1023)
            LoadContext(file, path + ".index").Fail("an index from 0 to 1023", e.value("index", Json()));
        if (!ReadOptional(e, "picture", entry.picture, file, path))
            LoadContext(file, path + ".picture").Fail("the key of a picture", Json());
        ReadOptional(e, "name", entry.name, file, path);
        ReadOptional(e, "tintable", entry.tintable, file, path);
        for (const Entry& other : entries)
            if (other.index == entry.index)
                LoadContext(file, path + ".index").Fail("an index no other sprite has", e["index"]);
        // Nameless sprites are left out of this check, so there can be several of them.
        if (!entry.name.empty() && !names.insert(entry.name).second)
            LoadContext(file, path + ".name").Fail("a name no other sprite has", e["name"]);
        highest = std::max(highest, entry.index);
        entries.push_back(std::move(entry));
    }

    // Tintable pictures are whitened once however often they appear.
    std::map<std::pair<std::string, bool>, std::shared_ptr<Texture>> pictures;
    // A picture that only this sheet asked for is not kept once it is packed: the sheet holds the only copy of
    // its pixels that is drawn.
    std::set<std::string> uncached;
    // Returns the texture for a key, loading it on first use. Plain and tintable uses are separate
    // slots, so a picture used both ways becomes two textures and takes two cells in the packed
    // sheet. The cache is asked before loading, for the same reason as in LoadFolderSheet.
    auto picture = [&](const std::string& key, bool tintable, const std::string& path) {
        auto& slot = pictures[{key, tintable}];
        if (!slot) {
            if (!Assets::IsCached<Texture>(key) && !Assets::IsCached<Sprite>(key))
                uncached.insert(key);
            auto loaded = LoadPicture(key, file, path);
            slot = tintable ? SpriteAssets::Whitened(*loaded) : loaded;
        }
        return slot;
    };
    // The list was checked to be non-empty and its indices to be at least 0, so highest is valid
    // here. Indices 0 and 3 give four slots, of which 1 and 2 are left for the fill.
    sheet->sprites.resize(size_t(highest) + 1);
    std::vector<bool> given(sheet->sprites.size(), false);
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        sheet->sprites[size_t(e.index)] =
            WholePicture(picture(e.picture, e.tintable, "sprites[" + std::to_string(i) + "].picture"), e.name, 1);
        given[size_t(e.index)] = true;
    }
    for (size_t i = 0; i < given.size(); ++i)
        if (!given[i]) {
            // Gaps are an error unless "fill" is given. A filled slot has no name, and since all
            // of them share one texture, Pack stores the fill picture once.
            if (fill.empty())
                LoadContext(file, "sprites")
                    .Fail("a sprite for index " + std::to_string(i) + ", or a \"fill\"", Json());
            sheet->sprites[i] = WholePicture(picture(fill, false, "fill"), "", 1);
        }
    auto texture = SpriteAssets::Pack(sheet->sprites);
    texture->SetName(file);
    // Drops the references held here before the cache is asked to release the same pictures.
    pictures.clear();
    for (const std::string& key : uncached)
        Assets::Release(key);
    return sheet;
}

} // namespace

std::shared_ptr<Texture> SpriteAssets::Whitened(const Texture& picture) {
    std::vector<uint8_t> pixels = picture.Pixels();
    float brightest = 0;
    auto luminance = [&](size_t i) {
        return 0.299f * float(pixels[i]) + 0.587f * float(pixels[i + 1]) + 0.114f * float(pixels[i + 2]);
    };
    // Fully transparent pixels are ignored, so a bright colour hidden under zero alpha cannot
    // darken the visible part.
    for (size_t i = 0; i + 3 < pixels.size(); i += 4)
        if (pixels[i + 3] > 0)
            brightest = std::max(brightest, luminance(i));
    // Shading is lifted towards white, so that a tinted icon keeps the tint's brightness and still shows its parts.
    const float scale = brightest > 0 ? 1 / brightest : 0;
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        // Maps brightness to the range 0.6 to 1. With a brightest luminance of 200, a pixel of 100
        // becomes 0.6 + 0.4 * 0.5 = 0.8, stored as 204; black becomes 153. The cap at 1 is for
        // transparent pixels brighter than the brightest visible one.
        const float lifted = 0.6f + 0.4f * std::min(1.0f, luminance(i) * scale);
        const auto v = uint8_t(std::clamp(std::round(lifted * 255), 0.0f, 255.0f));
        pixels[i] = pixels[i + 1] = pixels[i + 2] = v;
    }
    auto out = std::make_shared<Texture>(picture.Width(), picture.Height(), std::move(pixels));
    out->SetName(picture.Name());
    return out;
}

// Each sprite must stand for its whole picture, because its rect is replaced by the picture's full
// area in the sheet. Sprites without a texture are left alone, and an empty list still gives a
// small transparent texture.
std::shared_ptr<Texture> SpriteAssets::Pack(std::vector<Sprite>& sprites) {
    // One cell per different picture, the cells in rows of a square-ish grid.
    std::vector<std::shared_ptr<Texture>> unique; // held until every sprite points at the sheet
    std::map<const Texture*, size_t> cellOf;
    glm::ivec2 cell{1};
    for (const Sprite& s : sprites) {
        if (!s.texture || cellOf.count(s.texture.get()))
            continue;
        cellOf[s.texture.get()] = unique.size();
        unique.push_back(s.texture);
        cell = glm::max(cell, glm::ivec2(s.texture->Width(), s.texture->Height()));
    }
    // Every cell has the size of the largest picture plus padding on both sides. Five pictures of
    // at most 64x64 give cells of 68, three columns and two rows, so a 204x136 sheet; the last one
    // (i = 4) starts at 70, 70.
    cell += 2 * SheetPadding;
    const int columns = std::max(1, int(std::ceil(std::sqrt(double(unique.size())))));
    const int rows = std::max(1, int((unique.size() + size_t(columns) - 1) / size_t(columns)));
    const int sheetWidth = columns * cell.x, sheetHeight = rows * cell.y;
    std::vector<uint8_t> pixels(size_t(sheetWidth) * size_t(sheetHeight) * 4, 0);
    std::vector<glm::ivec2> origins(unique.size());
    for (size_t i = 0; i < unique.size(); ++i) {
        const Texture& t = *unique[i];
        const glm::ivec2 at{int(i % size_t(columns)) * cell.x + SheetPadding,
                            int(i / size_t(columns)) * cell.y + SheetPadding};
        origins[i] = at;
        if (t.Pixels().empty())
            continue; // a render target has no pixels here
        for (int y = 0; y < t.Height(); ++y)
            std::memcpy(&pixels[(size_t(at.y + y) * size_t(sheetWidth) + size_t(at.x)) * 4],
                        &t.Pixels()[size_t(y) * size_t(t.Width()) * 4], size_t(t.Width()) * 4);
    }
    auto texture = std::make_shared<Texture>(sheetWidth, sheetHeight, std::move(pixels));
    for (Sprite& s : sprites) {
        if (!s.texture)
            continue;
        const glm::ivec2 at = origins[cellOf.at(s.texture.get())];
        // Reads the size from the old texture, so it has to come before the sprite is pointed at
        // the sheet.
        s.rect = {float(at.x), float(at.y), float(s.texture->Width()), float(s.texture->Height())};
        s.texture = texture;
    }
    return texture;
}

bool SpriteAssets::Exists(std::string_view keyView) {
    const std::string key(keyView);
    if (key.empty())
        return false;
    if (HasExtension(key))
        return Assets::Exists(key);
    for (const char* extension : {".svg", ".png"})
        if (Assets::Exists(key + extension))
            return true;
    const std::string folder = FolderOf(key);
    const std::string file = folder + BordersFile;
    if (!Assets::Exists(file))
        return false;
    // Broken JSON still throws here, while well-formed JSON of another shape just answers false.
    const Json j = ReadJson(file);
    return j.is_object() && j.contains("sprites") && j["sprites"].is_object() &&
           j["sprites"].contains(key.substr(folder.size()));
}

void SpriteAssets::RegisterLoaders() {
    Assets::RegisterLoader<Sprite>(LoadSprite);
    Assets::RegisterLoader<SpriteSheet>(LoadSheet);
    VideoClip::RegisterLoader();
}

void SpriteAssets::AddTextSpriteSheets() {
    // All sheets are loaded first because the default may come anywhere in the list. The two
    // passes then add the sheets named "default", followed by the rest in listed order.
    std::vector<std::shared_ptr<SpriteSheet>> sheets;
    for (const auto& key : Assets::List(SheetFolder, ".json"))
        sheets.push_back(Assets::Load<SpriteSheet>(key));
    // The first sheet given to the text is the one that tags without a sheet name use.
    for (int defaultPass = 1; defaultPass >= 0; --defaultPass)
        for (const auto& sheet : sheets)
            if ((sheet->name == "default") == bool(defaultPass))
                Fonts::AddSpriteSheet(sheet);
}

} // namespace Engine
