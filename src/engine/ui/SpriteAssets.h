#pragma once
// Where the interface's pictures come from. A sprite key names a picture and, through the folder's borders file,
// how it stretches: "sprites/ui/panel" is the entry "panel" of data/sprites/ui/sprites.json, drawn from
// panel.svg beside it with its nine-slice borders and pixels per unit. A picture that the file does not list is
// still a sprite by its name ("sprites/icons/heart"), and a key with its extension ("sprites/ui/white.svg") is
// the whole picture plainly:
//
//     { "pixelsPerUnit": 1,                                   the default for this folder (otherwise 100)
//       "sprites": {
//         "panel": { "border": [40, 40, 40, 40] },            left, bottom, right, top in the picture's pixels
//         "bar":   { "picture": "bar.svg", "border": [14, 14, 14, 14], "pixelsPerUnit": 2 } } }
//
// The sprites that texts show inline come from sheets under data/sprites/sheets/, each packed into one texture
// when it is loaded:
//
//     { "name": "default", "fill": "sprites/icons/spark.svg",  a picture for every index left out
//       "sprites": [ { "index": 0, "name": "dopamine", "picture": "sprites/icons/dopamine.svg", "tintable": true } ] }
//
// A tintable picture is packed in white and light greys, keeping its shading, so that a colour in the text's
// sprite tag gives it its colour.

#include "engine/render/Texture.h"
#include "engine/ui/Font.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class SpriteAssets {
public:
    static constexpr float DefaultPixelsPerUnit = 100;
    static constexpr int SheetPadding = 2; // transparent pixels around each packed picture

    /// Assets::Load<Sprite> and Assets::Load<SpriteSheet> read the formats above, and Assets::Load<VideoClip> reads
    /// clips. Replaces the plain picture loader of sprites, and answers its keys as it did.
    static void RegisterLoaders();
    /// Loads every sheet under sprites/sheets/ and hands them to the text, the one named "default" first.
    static void AddTextSpriteSheets();
    /// Whether Assets::Load<Sprite>(key) finds a picture: a file when the key has an extension, else an entry of
    /// its folder's borders file or the key with .svg or .png.
    static bool Exists(std::string_view key);

    /// Packs pictures into one texture; the sprites keep their order. Pictures used twice are packed once.
    static std::shared_ptr<Texture> Pack(std::vector<Sprite>& sprites);
    /// The picture in white and light greys with its alpha, its brightest part at full white.
    static std::shared_ptr<Texture> Whitened(const Texture& picture);
};

} // namespace Engine
