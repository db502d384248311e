#pragma once
// The markup that the game's texts carry: colours, sizes, bold and inline sprites from a sprite sheet.
// Tags that are not known are shown as they are; tags left open close at the end of the text. Texts that come
// from the player (names) are parsed with markup off, so nothing in them is ever read as a tag.

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct RichElement {
    enum class Kind { Character, Sprite } kind = Kind::Character;
    char32_t codepoint = 0;

    // Inline sprite: from the named sheet (empty: the text's own), by index or by name.
    std::string sheet;
    int spriteIndex = -1;
    std::string spriteName;

    // Size: the absolute size of an enclosing <size=N> (or the text's size) times the percentages inside it.
    std::optional<float> absoluteSize;
    float sizeFactor = 1;
    std::optional<glm::vec4> color;
    bool bold = false;

    float SizeFor(float baseSize, float authoredSize) const {
        // An absolute size scales with the text when the text shrinks to fit.
        const float base = absoluteSize ? *absoluteSize * baseSize / authoredSize : baseSize;
        return base * sizeFactor;
    }
};

class RichText {
public:
    static std::vector<RichElement> Parse(std::string_view utf8, bool markup = true);
    /// The text as it reads, without tags (sprites drop out).
    static std::string PlainText(std::string_view utf8, bool markup = true);
    /// "#RRGGBB", "#RRGGBBAA", "#RGB" or "#RGBA".
    static std::optional<glm::vec4> ParseColor(std::string_view text);
    static std::u32string Decode(std::string_view utf8);
    static std::string Encode(std::u32string_view text);
};

} // namespace Engine
