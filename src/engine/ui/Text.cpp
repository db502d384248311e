/*
 * Lays out and draws rich text inside a rectangle. The string is parsed into elements, Compute
 * turns them into measured items, lines and pen positions, and Current caches the result for
 * painting and caret queries. Changes show up through a version counter, which the setters raise
 * and the caches compare. Prepare must run with the current scale before Paint, because it stores
 * the scale that Paint uses to pick glyph sizes. Coordinates have y pointing up, so lines are
 * placed downwards from the top.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
bool BreaksAnywhere(char32_t c) {
    // Kana, kanji and their punctuation have no spaces between words.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}
constexpr float Slack = 0.5f; // canvas units of rounding that do not count as spilling
} // namespace

void Text::SetText(std::string text) {
    // Setting the same text again keeps the version, and with it the cached parse and layout. The
    // same string last set as literal still counts as a change, because it is parsed differently.
    if (_text != text || _literal) {
        _text = std::move(text);
        _literal = false;
        ++_version;
    }
}

void Text::SetLiteralText(std::string text) {
    if (_text != text || !_literal) {
        _text = std::move(text);
        _literal = true;
        ++_version;
    }
}

void Text::SetAutoSizeRange(float minSize, float maxSize) {
    // A maximum below the minimum is raised to it: 30 and 20 become 30 to 30.
    Change(_minSize, minSize);
    Change(_maxSize, std::max(minSize, maxSize));
}

std::string Text::PlainText() const {
    return RichText::PlainText(_text, !IsLiteral());
}

const std::vector<RichElement>& Text::Elements() const {
    // Layout items point into _elements, so a new parse invalidates the pointers of an older
    // layout. Current compares the same version and text, and therefore recomputes before such a
    // layout is used. Comparing the text as well catches a change that did not raise the version.
    if (_parsedVersion != _version || _parsedText != _text) {
        _elements = RichText::Parse(_text, !IsLiteral());
        _parsedVersion = _version;
        _parsedText = _text;
    }
    return _elements;
}

Text::Layout Text::Compute(float baseSize, UiRect rect, bool wrap) const {
    Layout layout;
    layout.size = baseSize;
    const auto& elements = Elements();
    const auto& regular = Fonts::Chain(false);
    const auto& bold = Fonts::Chain(true);

    layout.items.reserve(elements.size());
    for (size_t i = 0; i < elements.size(); ++i) {
        const RichElement& e = elements[i];
        Item item;
        item.element = &e;
        item.source = i;
        // Sizes are whole numbers because the font faces are measured at integer pixel sizes.
        item.size = std::round(std::max(e.SizeFor(baseSize, _fontSize), MinimumSize));
        const int px = int(item.size);
        const auto& chain = (e.bold || _bold) ? bold : regular;
        const FontFace* primary = chain.empty() ? nullptr : chain.front().get();
        if (e.kind == RichElement::Kind::Sprite) {
            const SpriteSheet* sheet = Fonts::FindSheet(e.sheet);
            item.sprite = !sheet                 ? nullptr
                          : e.spriteName.empty() ? sheet->At(e.spriteIndex)
                                                 : sheet->Find(e.spriteName);
            // The height follows the text size and the width keeps the picture's proportions: an
            // 80x40 sprite at size 20 advances 40. The height check also prevents a division by
            // zero.
            if (item.sprite && item.sprite->rect.w > 0)
                item.advance = item.size * item.sprite->rect.z / item.sprite->rect.w;
            else
                layout.missing = true;
            // A sprite borrows the main face's metrics, so it does not change the height of a line
            // of text at the same size.
            item.face = primary;
        } else if (e.codepoint == U'\n') {
            item.newline = true;
            item.face = primary;
        } else {
            // The first face in the chain that has the character wins; glyph 0 means the face
            // lacks it.
            for (const auto& face : chain)
                if (uint32_t glyph = face->GlyphIndex(e.codepoint)) {
                    item.face = face.get();
                    item.glyph = glyph;
                    break;
                }
            if (!item.face) {
                layout.missing = true;
                item.face = primary; // its empty box stands in
            }
            if (item.face)
                item.advance = item.face->Advance(item.glyph, px);
            item.space = e.codepoint == U' ' || e.codepoint == U'\t';
            item.breakAfter = item.space || BreaksAnywhere(e.codepoint);
        }
        if (item.face) {
            FontFace::LineMetrics m = item.face->Metrics(px);
            item.ascender = m.ascender;
            item.descender = m.descender;
            item.lineHeight = m.lineHeight;
        } else {
            item.ascender = item.size * 0.8f;
            item.descender = item.size * 0.2f;
            item.lineHeight = item.size * 1.2f;
        }
        layout.items.push_back(item);
    }

    // Lines: greedy, breaking after the last space or kana that fits, mid-word only when a word is wider than a line.
    auto& items = layout.items;
    const float width = rect.size.x;
    size_t start = 0;
    while (start <= items.size()) {
        Line line;
        line.first = start;
        float x = 0;
        size_t i = start;
        // One past the last valid start means "no more lines". A start equal to items.size() is
        // still valid: it produces the single empty line of an empty text, and the empty line
        // after a final line break.
        size_t next = items.size() + 1;
        for (; i < items.size(); ++i) {
            if (items[i].newline) {
                next = i + 1;
                break;
            }
            // Spaces may hang over the edge and never start a wrap. Requiring i > start puts at
            // least one item on each line, so the loop advances even in a very narrow rect. For
            // "aa bb" with advances of 10 and width 45, the last b would reach 50; the search back
            // finds the space, and "bb" moves to the next line.
            if (wrap && i > start && !items[i].space && x + items[i].advance > width + Slack) {
                size_t cut = i;
                for (size_t j = i; j-- > start;)
                    if (items[j].breakAfter) {
                        cut = j + 1;
                        break;
                    }
                i = cut;
                next = cut;
                break;
            }
            x += items[i].advance;
        }
        line.end = i;
        for (size_t k = line.first; k < line.end; ++k)
            line.width += items[k].advance;
        for (size_t k = line.end; k-- > line.first && items[k].space;)
            line.width -= items[k].advance; // trailing spaces take no room
        layout.lines.push_back(line);
        if (next > items.size())
            break;
        start = next;
    }

    // Placement: lines from the top, each as tall as its tallest element.
    const int h = int(_alignment) % 3, v = int(_alignment) / 3;
    std::vector<float> heights;
    float total = 0, widest = 0;
    for (const Line& line : layout.lines) {
        float lh = 0;
        for (size_t k = line.first; k < line.end; ++k)
            lh = std::max(lh, items[k].lineHeight);
        // An empty line takes its height from its own line break. At the end of the text there is
        // no such item, so the regular font decides.
        if (lh == 0) {
            const Item* probe = line.first < items.size() ? &items[line.first] : nullptr;
            lh = probe ? probe->lineHeight
                       : (regular.empty()
                              ? baseSize * 1.2f
                              : regular.front()->Metrics(int(std::round(std::max(baseSize, MinimumSize)))).lineHeight);
        }
        heights.push_back(lh * _lineSpacing);
        total += lh * _lineSpacing;
        widest = std::max(widest, line.width);
    }
    layout.extent = {widest, total};
    // Top, middle or bottom. For a rect from 0 to 100 and a text 40 high, the first line starts at
    // 100, 70 or 40.
    float top = v == 0 ? rect.Max().y : v == 1 ? rect.Max().y - (rect.size.y - total) * 0.5f : rect.min.y + total;
    for (size_t l = 0; l < layout.lines.size(); ++l) {
        const Line& line = layout.lines[l];
        float ascender = 0, descender = 0;
        for (size_t k = line.first; k < line.end; ++k) {
            ascender = std::max(ascender, items[k].ascender);
            descender = std::max(descender, items[k].descender);
        }
        const float baseline = top - (heights[l] - ascender - descender) * 0.5f - ascender;
        // The factor is 0, 0.5 or 1 of the spare width, for left, centre and right.
        float x = rect.min.x + (rect.size.x - line.width) * (h * 0.5f);
        for (size_t k = line.first; k < line.end; ++k) {
            items[k].pen = {x, baseline};
            x += items[k].advance;
        }
        // After a wrap this item opens the next line, whose own turn overwrites the pen; a line
        // break keeps it.
        if (line.end < items.size())
            items[line.end].pen = {x, baseline}; // a break or dropped space: where the caret after the line stands
        top -= heights[l];
    }
    layout.overflow = total > rect.size.y + Slack || widest > rect.size.x + Slack;
    return layout;
}

const Text::Layout& Text::Current() const {
    RectTransform* rt = Rect();
    UiRect rect = rt ? rt->LocalRect() : UiRect{};
    // Compute produces at least one line, so an empty list means that nothing has been laid out
    // yet.
    if (_layoutVersion == _version && _layoutSize == rect.size && _layoutText == _text && !_layout.lines.empty())
        return _layout;
    if (_autoSize) {
        // Binary search for the largest whole size that fits. Rounding mid up guarantees progress
        // when lo takes its value. From 10 to 20 with 16 as the largest fit, it tries 15, 18, 16
        // and 17. The smallest size is used even if it overflows.
        int lo = int(std::ceil(std::max(_minSize, MinimumSize))), hi = int(std::max(float(lo), _maxSize));
        Layout best = Compute(float(lo), rect, _wrap);
        while (lo < hi) {
            const int mid = (lo + hi + 1) / 2;
            Layout attempt = Compute(float(mid), rect, _wrap);
            if (attempt.overflow) {
                hi = mid - 1;
            } else {
                lo = mid;
                best = std::move(attempt);
            }
        }
        if (best.size != float(lo))
            best = Compute(float(lo), rect, _wrap);
        _layout = std::move(best);
    } else {
        _layout = Compute(_fontSize, rect, _wrap);
    }
    _layoutVersion = _version;
    _layoutSize = rect.size;
    _layoutText = _text;
    return _layout;
}

glm::vec2 Text::PreferredSize() const {
    RectTransform* rt = Rect();
    UiRect rect = rt ? rt->LocalRect() : UiRect{};
    const float size = _autoSize ? _maxSize : _fontSize;
    // The width is what the text would take without wrapping, the height what it takes when
    // wrapped at the rect's present width. Nothing here is cached.
    Layout unwrapped = Compute(size, rect, false);
    Layout wrapped = _wrap ? Compute(size, rect, true) : unwrapped;
    return {unwrapped.extent.x, wrapped.extent.y};
}

// Returns the caret's x, its lower end and its height. The index counts parsed elements, not
// bytes, and one past the last gives the position after the text.
glm::vec3 Text::CaretAt(size_t index) const {
    const Layout& layout = Current();
    for (const Item& item : layout.items)
        if (item.source >= index)
            return {item.pen.x, item.pen.y - item.descender, item.ascender + item.descender};
    if (!layout.items.empty()) {
        const Item& last = layout.items.back();
        if (last.newline) {
            // after a final line break: the start of the empty line below
            const float h = last.lineHeight * _lineSpacing;
            // This last line is empty with width 0, so alignment alone decides x.
            const Line& line = layout.lines.back();
            RectTransform* rt = Rect();
            UiRect rect = rt ? rt->LocalRect() : UiRect{};
            const int hAlign = int(_alignment) % 3;
            return {rect.min.x + (rect.size.x - line.width) * (hAlign * 0.5f), last.pen.y - h - last.descender,
                    last.ascender + last.descender};
        }
        return {last.pen.x + last.advance, last.pen.y - last.descender, last.ascender + last.descender};
    }
    // An empty text has no item to measure, so the caret is placed by alignment and font size.
    RectTransform* rt = Rect();
    UiRect rect = rt ? rt->LocalRect() : UiRect{};
    const int h = int(_alignment) % 3, v = int(_alignment) / 3;
    const float height = std::max(_fontSize, MinimumSize) * 1.2f;
    const float y = v == 0 ? rect.Max().y - height : v == 1 ? rect.Center().y - height * 0.5f : rect.min.y;
    return {rect.min.x + rect.size.x * (h * 0.5f), y, height};
}

void Text::Prepare(float scaleFactor) {
    _scale = std::max(scaleFactor, 0.05f);
    GlyphAtlas& atlas = Fonts::Atlas();
    // The pixel size is calculated exactly as in Paint; if the two differed, Paint would ask the
    // atlas for glyphs that were not prepared.
    for (const Item& item : Current().items)
        if (item.face && !item.sprite && !item.newline && !item.space)
            atlas.Get(*item.face, item.glyph, std::max(1, int(std::round(item.size * _scale))));
}

void Text::Paint(UiPainter& painter) const {
    GlyphAtlas& atlas = Fonts::Atlas();
    const glm::vec4 base = DrawColor();
    for (const Item& item : Current().items) {
        if (item.newline || item.space)
            continue;
        if (item.element->kind == RichElement::Kind::Sprite) {
            if (!item.sprite)
                continue;
            // Sprites take only the text's alpha, so its colour does not stain icons that have no
            // colour of their own.
            glm::vec4 color = item.element->color.value_or(glm::vec4(1));
            color.a *= base.a;
            const glm::vec2 lo{item.pen.x, item.pen.y - item.descender * 0.6f};
            painter.Quad(item.sprite->texture, lo, lo + glm::vec2(item.advance, item.size), item.sprite->Uv(), color);
            continue;
        }
        if (!item.face)
            continue;
        const int px = std::max(1, int(std::round(item.size * _scale)));
        const GlyphAtlas::Entry* entry = atlas.Get(*item.face, item.glyph, px);
        if (!entry || entry->rect.z == 0)
            continue;
        // Taken from the rounded px rather than _scale: size 13 at scale 1.5 is rasterised at 20,
        // a ratio of about 1.54, and dividing by it gives the exact canvas size.
        const float ratio = float(px) / item.size; // raster pixels per canvas unit
        const glm::vec2 lo{item.pen.x + float(entry->bearing.x) / ratio,
                           item.pen.y + float(entry->bearing.y - entry->rect.w) / ratio};
        const glm::vec2 hi = lo + glm::vec2(entry->rect.z, entry->rect.w) / ratio;
        glm::vec4 color = base;
        // An element's own colour replaces the text's colour but is still multiplied by the tint
        // and faded by the base alpha.
        if (item.element->color)
            color = glm::vec4(glm::vec3(*item.element->color) * glm::vec3(Tint()), item.element->color->a * base.a);
        painter.Quad(atlas.GetTexture(), lo, hi, atlas.Uv(*entry), color, true);
    }
}

} // namespace Engine
