/*
 * Turns UTF-8 text with tags into a flat list of styled characters and sprites. Parse decodes the
 * text to code points, cuts out each candidate between '<' and '>', and hands it to Parser, which
 * either changes its style state, appends a sprite, or refuses the tag. A refused tag is not
 * dropped: its characters go through the same path as ordinary text. Each element carries a full
 * copy of the style in force, so later code needs no knowledge of the nesting. PlainText reuses
 * Parse, so it agrees with it on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <cstdint>

namespace Engine {

std::u32string RichText::Decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto c = uint8_t(s[i]);
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        // The lead byte's high bits give the number of continuation bytes; a stray continuation
        // byte or an impossible lead gives -1.
        const int extra = (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or
        // three extra bytes. For C3 A9 this gives 3, and the loop then makes (3 << 6) | 0x29 =
        // 0xE9.
        char32_t cp = c & (0x3F >> extra);
        bool bad = false;
        for (int k = 1; k <= extra; ++k) {
            if (i + size_t(k) >= s.size() || (uint8_t(s[i + size_t(k)]) & 0xC0) != 0x80) {
                bad = true;
                break;
            }
            cp = (cp << 6) | (uint8_t(s[i + size_t(k)]) & 0x3F);
        }
        // A cut-off or broken sequence costs only its lead byte. Decoding resumes at the very next
        // byte, so a valid character right after the damage is still read.
        if (bad) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}

// Each further byte carries six bits, the highest first: U+20AC becomes E2 82 AC.
std::string RichText::Encode(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::optional<glm::vec4> RichText::ParseColor(std::string_view text) {
    if (text.size() < 2 || text[0] != '#')
        return std::nullopt;
    text.remove_prefix(1);
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    // All digits are checked before any is used, so the -1 from hex cannot enter the arithmetic
    // below.
    for (char c : text)
        if (hex(c) < 0)
            return std::nullopt;
    // Alpha stays 1 when the text gives only three channels.
    glm::vec4 color(1);
    if (text.size() == 6 || text.size() == 8) {
        for (size_t i = 0; i < text.size() / 2; ++i)
            color[int(i)] = float(hex(text[2 * i]) * 16 + hex(text[2 * i + 1])) / 255.0f;
    } else if (text.size() == 3 || text.size() == 4) {
        // One digit stands for itself doubled, and 17 * d equals 16 * d + d: "#F80" gives 255, 136
        // and 0, the same as "#FF8800".
        for (size_t i = 0; i < text.size(); ++i)
            color[int(i)] = float(hex(text[i]) * 17) / 255.0f;
    } else {
        return std::nullopt;
    }
    return color;
}

namespace {

struct SizeState {
    std::optional<float> absolute;
    float factor = 1;
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == ','))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == ','))
        s.remove_suffix(1);
    return s;
}

// Strips one enclosing pair of quotes and passes unquoted text through. A quote left anywhere in
// unenclosed text, as in "abc with no end, makes the value invalid.
std::optional<std::string> Unquote(std::string_view v) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
        return std::string(v.substr(1, v.size() - 2));
    if (v.find('"') != std::string_view::npos)
        return std::nullopt;
    return std::string(v);
}

// The whole text must be a number: empty input, trailing characters and negative values fail. A
// negative spriteIndex can thus keep meaning that no index was given.
std::optional<int> Integer(std::string_view v) {
    int value = 0;
    auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), value);
    if (error != std::errc() || end != v.data() + v.size() || value < 0)
        return std::nullopt;
    return value;
}

/// Splits `key=value key2="x y", key3=v` into pairs; a bare first word has no value.
bool Attributes(std::string_view s, std::vector<std::pair<std::string_view, std::string_view>>& out) {
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == ','))
            ++i;
        if (i >= s.size())
            break;
        size_t keyStart = i;
        while (i < s.size() && s[i] != '=' && s[i] != ' ' && s[i] != ',')
            ++i;
        // Key and value are views into s and live only as long as it does. Every pass takes at
        // least one character, even when the key is empty, so the loop ends.
        std::string_view key = s.substr(keyStart, i - keyStart);
        std::string_view value;
        if (i < s.size() && s[i] == '=') {
            ++i;
            size_t valueStart = i;
            if (i < s.size() && s[i] == '"') {
                // A quoted value may hold spaces and commas. The quotes stay part of the value,
                // and the caller removes them with Unquote.
                size_t close = s.find('"', i + 1);
                if (close == std::string_view::npos)
                    return false;
                i = close + 1;
            } else {
                while (i < s.size() && s[i] != ' ' && s[i] != ',')
                    ++i;
            }
            value = s.substr(valueStart, i - valueStart);
        }
        out.emplace_back(key, value);
    }
    return true;
}

// Holds the style state while the text is walked. The first entry of sizes is the text's own size
// and is not popped, so sizes.back() is valid at any time; an empty colors means that no colour
// was set.
struct Parser {
    std::vector<RichElement> out;
    std::vector<SizeState> sizes{SizeState{}};
    std::vector<glm::vec4> colors;
    int bold = 0;

    RichElement Styled() const {
        RichElement e;
        e.absoluteSize = sizes.back().absolute;
        e.sizeFactor = sizes.back().factor;
        if (!colors.empty())
            e.color = colors.back();
        e.bold = bold > 0;
        return e;
    }
    void Character(char32_t c) {
        RichElement e = Styled();
        e.codepoint = c;
        out.push_back(std::move(e));
    }

    /// Applies a tag; false when it is not one this game knows, and so is text.
    bool Tag(std::string_view tag) {
        // Bold is a counter, so in <b><b>x</b>y</b> the y is still bold. A closing tag without an
        // opening one is accepted and has no effect, rather than being shown.
        if (tag == "b") {
            ++bold;
            return true;
        }
        if (tag == "/b") {
            if (bold > 0)
                --bold;
            return true;
        }
        if (tag == "/color") {
            if (!colors.empty())
                colors.pop_back();
            return true;
        }
        if (tag == "/size") {
            if (sizes.size() > 1)
                sizes.pop_back();
            return true;
        }
        if (!tag.empty() && tag[0] == '#') {
            auto color = RichText::ParseColor(tag);
            if (!color)
                return false;
            colors.push_back(*color);
            return true;
        }
        if (tag.starts_with("color=")) {
            auto value = Unquote(tag.substr(6));
            auto color = value ? RichText::ParseColor(*value) : std::nullopt;
            if (!color)
                return false;
            colors.push_back(*color);
            return true;
        }
        if (tag.starts_with("size=")) {
            std::string_view value = tag.substr(5);
            bool percent = !value.empty() && value.back() == '%';
            if (percent)
                value.remove_suffix(1);
            float number = 0;
            auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
            if (error != std::errc() || end != value.data() + value.size() || number <= 0)
                return false;
            // Percentages multiply, while an absolute size starts afresh with factor 1. Inside
            // <size=40>, <size=50%> gives 40 * 0.5, and another 50% within it 40 * 0.25. Pushing a
            // whole state lets </size> restore the outer one exactly.
            SizeState next = sizes.back();
            if (percent)
                next.factor *= number / 100.0f;
            else
                next = SizeState{number, 1};
            sizes.push_back(next);
            return true;
        }
        if (tag.starts_with("sprite"))
            return Sprite(tag.substr(6));
        return false;
    }

    // Builds the sprite in a local element and appends it only after every check has passed, so a
    // refused tag leaves nothing in the output.
    bool Sprite(std::string_view rest) {
        RichElement e = Styled();
        e.kind = RichElement::Kind::Sprite;
        e.color.reset(); // a sprite keeps its own colours unless the tag tints it
        if (!rest.empty() && rest[0] == '=') {
            // <sprite=0> or <sprite="sheet" ...>
            if (rest.size() < 2)
                return false;
            // For ="ui" index=3 the closing quote is at 4, so end is 5, the value is "ui" with its
            // quotes, and the rest starts at the space. A missing closing quote makes find return
            // npos, which wraps to 0 with the + 1. An unquoted value that runs to the end of the
            // tag leaves end at npos.
            size_t end = rest[1] == '"' ? rest.find('"', 2) + 1 : rest.find_first_of(" ,", 1);
            if (end == 0)
                return false;
            std::string_view value = rest.substr(1, end == std::string_view::npos ? std::string_view::npos : end - 1);
            // A bare number is an index and a quoted text a sheet; "3" in quotes is therefore a
            // sheet name.
            if (auto index = Integer(value))
                e.spriteIndex = *index;
            else if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                e.sheet = std::string(value.substr(1, value.size() - 2));
            else
                return false;
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
        } else if (!rest.empty() && rest[0] != ' ') {
            return false; // <spritely>
        }
        std::vector<std::pair<std::string_view, std::string_view>> attributes;
        if (!Attributes(Trim(rest), attributes))
            return false;
        // Attributes apply in order, so index= overrides a number given after <sprite=, and a
        // repeated key takes its last value. An unknown key refuses the whole tag.
        for (auto [key, value] : attributes) {
            if (key == "index") {
                auto index = Integer(value);
                if (!index)
                    return false;
                e.spriteIndex = *index;
            } else if (key == "name") {
                auto name = Unquote(value);
                if (!name || name->empty())
                    return false;
                e.spriteName = *name;
            } else if (key == "color") {
                auto text = Unquote(value);
                auto color = text ? RichText::ParseColor(*text) : std::nullopt;
                if (!color)
                    return false;
                e.color = color;
            } else {
                return false;
            }
        }
        // A sheet alone does not say which sprite to draw.
        if (e.spriteIndex < 0 && e.spriteName.empty())
            return false;
        out.push_back(std::move(e));
        return true;
    }
};

} // namespace

std::vector<RichElement> RichText::Parse(std::string_view utf8, bool markup) {
    const std::u32string text = Decode(utf8);
    Parser parser;
    // The next '>' and the next '<' after a '<' are looked up once and reused until passed, so that a long text
    // full of '<' takes a single pass.
    size_t close = 0, nextOpen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (markup && text[i] == U'<') {
            // A position at or before i is used up and searched anew. Once a search gives npos
            // there are no more such characters ahead, so it is not repeated.
            if (close != std::u32string::npos && close <= i)
                close = text.find(U'>', i + 1);
            if (nextOpen != std::u32string::npos && nextOpen <= i)
                nextOpen = text.find(U'<', i + 1);
            // Another '<' before the '>' means this one opens no tag: in "a < b <b>" the first is
            // text and the second starts the tag.
            if (close != std::u32string::npos && (nextOpen == std::u32string::npos || nextOpen > close)) {
                // The tag functions work on UTF-8, so the slice is encoded again.
                std::string tag = Encode(std::u32string_view(text).substr(i + 1, close - i - 1));
                if (parser.Tag(tag)) {
                    // The loop's increment then steps past the '>'.
                    i = close;
                    continue;
                }
            }
        }
        // Carriage returns are dropped, so a CR LF pair yields just the line feed.
        if (text[i] == U'\r')
            continue;
        parser.Character(text[i]);
    }
    return std::move(parser.out);
}

std::string RichText::PlainText(std::string_view utf8, bool markup) {
    std::u32string plain;
    for (const auto& e : Parse(utf8, markup))
        if (e.kind == RichElement::Kind::Character)
            plain.push_back(e.codepoint);
    return Encode(plain);
}

} // namespace Engine
