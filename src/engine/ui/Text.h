#pragma once
// A label, a price, a paragraph of a briefing. It lays its text out in its rectangle: alignment, wrapping at
// spaces (and between kana), line spacing and, when asked, a size that shrinks until the text fits. It knows
// when its text spills out of the rectangle and when a glyph or sprite was not found, which the playtest listing
// reports. No text is drawn smaller than the game's type scale allows.

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

#include <string>
#include <vector>

namespace Engine {

class FontFace;

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
public:
    /// The smallest glyphs the game shows, in canvas units at 1080 lines.
    static constexpr float MinimumSize = 26;

    static void Describe(Fields<Text>& fields) {
        fields.Base<Graphic>();
        fields("text", &Text::_text);
        fields("richText", &Text::_richText);
        fields("fontSize", &Text::_fontSize);
        fields("bold", &Text::_bold);
        fields("alignment", &Text::_alignment);
        fields("wrap", &Text::_wrap);
        fields("lineSpacing", &Text::_lineSpacing);
        fields("autoSize", &Text::_autoSize);
        fields("minSize", &Text::_minSize);
        fields("maxSize", &Text::_maxSize);
    }

    const std::string& GetText() const { return _text; }
    /// Read with markup when rich text is on.
    void SetText(std::string text);
    /// Never read as markup: names and anything else the player typed.
    void SetLiteralText(std::string text);
    bool IsLiteral() const { return _literal || !_richText; }
    /// What the text reads, without tags.
    std::string PlainText() const;

    bool RichTextEnabled() const { return _richText; }
    void SetRichText(bool value) { Change(_richText, value); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { Change(_fontSize, size); }
    bool Bold() const { return _bold; }
    void SetBold(bool value) { Change(_bold, value); }
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment value) { Change(_alignment, value); }
    bool Wrap() const { return _wrap; }
    void SetWrap(bool value) { Change(_wrap, value); }
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float value) { Change(_lineSpacing, value); }
    bool AutoSize() const { return _autoSize; }
    void SetAutoSize(bool value) { Change(_autoSize, value); }
    void SetAutoSizeRange(float minSize, float maxSize);

    /// The size the text is shown at after shrinking to fit.
    float SizeUsed() const { return Current().size; }
    /// Its laid-out text is larger than its rectangle.
    bool IsOverflowing() const { return Current().overflow; }
    /// A character no face has, or a sprite that no sheet holds.
    bool HasMissingGlyphs() const { return Current().missing; }
    /// Set by whoever looks the text up by key, when the key was not found.
    void SetKeyMissing(bool missing) { _keyMissing = missing; }
    bool KeyMissing() const { return _keyMissing; }
    int LineCount() const { return int(Current().lines.size()); }
    /// The laid-out text's size in canvas units.
    glm::vec2 ContentSize() const { return Current().extent; }
    /// Where a caret before the index-th character stands: x, bottom, height in local units.
    glm::vec3 CaretAt(size_t index) const;

    glm::vec2 PreferredSize() const override;
    void Prepare(float scaleFactor) override;
    void Paint(UiPainter& painter) const override;

private:
    struct Item {
        const RichElement* element = nullptr;
        size_t source = 0; // index among the parsed elements
        const FontFace* face = nullptr;
        uint32_t glyph = 0;
        const Sprite* sprite = nullptr;
        float size = 0;
        float advance = 0;
        float ascender = 0, descender = 0, lineHeight = 0;
        glm::vec2 pen{0}; // baseline start, local units
        bool space = false, breakAfter = false, newline = false;
    };
    struct Line {
        size_t first = 0, end = 0; // items [first, end)
        float width = 0;
    };
    struct Layout {
        std::vector<Item> items;
        std::vector<Line> lines;
        glm::vec2 extent{0};
        float size = 0;
        bool overflow = false;
        bool missing = false;
    };

    template <class V>
    void Change(V& field, V value) {
        if (field != value) {
            field = value;
            ++_version;
        }
    }
    const std::vector<RichElement>& Elements() const;
    Layout Compute(float size, UiRect rect, bool wrap) const;
    const Layout& Current() const;

    std::string _text;
    bool _richText = true;
    bool _literal = false;
    float _fontSize = 36;
    bool _bold = false;
    TextAlignment _alignment = TextAlignment::UpperLeft;
    bool _wrap = true;
    float _lineSpacing = 1;
    bool _autoSize = false;
    float _minSize = MinimumSize;
    float _maxSize = 72;
    bool _keyMissing = false;

    uint64_t _version = 1;
    mutable uint64_t _parsedVersion = 0;
    mutable std::string _parsedText;
    mutable std::vector<RichElement> _elements;
    mutable uint64_t _layoutVersion = 0;
    mutable glm::vec2 _layoutSize{-1};
    mutable std::string _layoutText;
    mutable Layout _layout;
    float _scale = 1;
};

} // namespace Engine
