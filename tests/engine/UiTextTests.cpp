/*
 * Checks the UI text stack from tag parsing up to laid-out text. The first three tests feed
 * strings to the RichText parser and look at the elements it returns: characters and sprites, with
 * the colour, boldness and size that held where they stood. The other two put a Text into a
 * UiScene box and read back line count, content size, size used and missing glyphs after changing
 * its settings. The font registry is static and shared between tests, so the test that adds a
 * sprite sheet resets the registry before and after.
 */
#include "UiFixture.h"

#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
// ParseColor gives an optional, and it is dereferenced here before any test runs, so both strings
// must be valid colours.
const glm::vec4 Pink = *RichText::ParseColor("#FC68B2");
const glm::vec4 Cyan = *RichText::ParseColor("#08FAFF");

std::shared_ptr<SpriteSheet> Sheet(const char* name) {
    auto sheet = std::make_shared<SpriteSheet>();
    sheet->name = name;
    auto texture = std::make_shared<Texture>(64, 32);
    // Indices run from 0 to 35. Just the last sprite is named "rating", so index 35 and that name
    // lead to the same sprite, and 99 lies outside the sheet.
    for (int i = 0; i < 36; ++i)
        sheet->sprites.push_back({texture, {0, 0, 32, 32}, {0, 0, 0, 0}, 1, i == 35 ? "rating" : "icon"});
    return sheet;
}
} // namespace

TEST(RichText, ReadsEveryTagFormTheGameWrites) {
    struct Row {
        const char* source;
        const char* plain;
        size_t sprites;
    };
    // Tags may go unclosed, as in the row that ends in " +40 ". What is not a complete known tag,
    // such as a colour that is no hex code or a sprite without index or name, stays as plain text.
    for (Row row : {
             Row{"<color=#FC68B2>84</color>/100", "84/100", 0},
             Row{"<color=\"#FC68B2\">84</color>", "84", 0},
             Row{"<#FC68B2>84", "84", 0},
             Row{"<size=120%>+5</size> <size=40>big</size>", "+5 big", 0},
             Row{"<b>SpamControl</b> LVL 2", "SpamControl LVL 2", 0},
             Row{"120<sprite index=35>", "120", 1},
             Row{"<sprite=0><sprite name=\"rating\"><sprite=\"icons\" index=2>", "", 3},
             Row{"<color=#FC68B2> <size=120%>+40 <sprite index=0, color=#FC68B2>", " +40 ", 1},
             Row{"a < b and <unknown> or <color=red> <sprite>", "a < b and <unknown> or <color=red> <sprite>", 0},
             Row{"</color></b>loose ends", "loose ends", 0},
         }) {
        auto elements = RichText::Parse(row.source);
        size_t sprites = 0;
        // The comparison adds 1 for a sprite and 0 for a character.
        for (const auto& e : elements)
            sprites += e.kind == RichElement::Kind::Sprite;
        EXPECT_EQ(RichText::PlainText(row.source), row.plain) << row.source;
        EXPECT_EQ(sprites, row.sprites) << row.source;
    }
}

TEST(RichText, StylesNestAndOpenTagsCloseAtTheEnd) {
    // The colour closes although size and bold were opened after it, so a closing tag ends its own
    // kind of style and not the latest one opened.
    auto e = RichText::Parse("<color=#FC68B2>a<size=50%><b>b</color>c");
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].color, Pink);
    EXPECT_FALSE(e[0].bold);
    EXPECT_EQ(e[1].color, Pink);
    EXPECT_TRUE(e[1].bold);
    EXPECT_FLOAT_EQ(e[1].SizeFor(40, 40), 20);
    EXPECT_FALSE(e[2].color.has_value()) << "the colour closed";
    EXPECT_TRUE(e[2].bold) << "bold and size stay open to the end";
    EXPECT_FLOAT_EQ(e[2].SizeFor(40, 40), 20);

    auto sprite = RichText::Parse("<size=60><sprite index=10, color=#08FAFF></size><sprite=\"icons\" name=\"x y\">");
    ASSERT_EQ(sprite.size(), 2u);
    EXPECT_EQ(sprite[0].spriteIndex, 10);
    EXPECT_EQ(sprite[0].color, Cyan);
    // The absolute 60 is scaled by 18/36, which gives 30. The percentage above is taken of the
    // size in use instead: 50% of 40 is 20.
    EXPECT_FLOAT_EQ(sprite[0].SizeFor(18, 36), 30) << "an absolute size shrinks with the text";
    EXPECT_EQ(sprite[1].sheet, "icons");
    EXPECT_EQ(sprite[1].spriteName, "x y");
}

TEST(RichText, LiteralTextIsNeverMarkup) {
    const char* name = "<color=#FF0000>Evil</color><sprite=0>";
    EXPECT_EQ(RichText::PlainText(name, false), name);
    UiScene scene;
    auto* text = scene.Add<Text>(scene.Box("Name", {0, 0}, {2000, 100}));
    text->SetLiteralText(name);
    EXPECT_EQ(text->PlainText(), name);
    EXPECT_TRUE(text->IsLiteral());
    // SetText turns markup back on after SetLiteralText, so the mode belongs to the last call and
    // does not stick to the object.
    text->SetText("<b>Ann</b>");
    EXPECT_EQ(text->PlainText(), "Ann");
}

TEST(UiText, WrapsAtSpacesAndShrinksToFit) {
    UiScene scene;
    auto* rect = scene.Box("Paragraph", {0, 0}, {400, 300});
    auto* text = scene.Add<Text>(rect);
    text->SetFontSize(36);
    text->SetText("Your match is waiting at seven tonight and all day something tries to stop the messages");
    EXPECT_GT(text->LineCount(), 2);
    // Half a unit of slack over the 400 wide box leaves room for rounding in the glyph widths.
    EXPECT_LE(text->ContentSize().x, 400.5f);
    text->SetWrap(false);
    EXPECT_EQ(text->LineCount(), 1);
    EXPECT_TRUE(text->IsOverflowing());

    // A word longer than the line breaks inside itself rather than spill sideways.
    text->SetWrap(true);
    text->SetText("Supercalifragilisticexpialidociously");
    EXPECT_LE(text->ContentSize().x, 400.5f);

    // Too much for 300 units at 36: it shrinks, but never below the type scale, and then reports the spill.
    text->SetText(std::string(300, 'x').insert(100, " ").insert(200, " "));
    // The text above is three long words of 100, 99 and 101 letters.
    text->SetAutoSize(true);
    text->SetAutoSizeRange(26, 72);
    const float fitted = text->SizeUsed();
    EXPECT_GE(fitted, Text::MinimumSize);
    EXPECT_LE(fitted, 72);
    text->SetText("Short");
    EXPECT_EQ(text->SizeUsed(), 72) << "short text grows to the largest size that fits";
    EXPECT_FALSE(text->IsOverflowing());
    // One word of 2000 letters cannot fit the box even at the smallest size, so the fitting stops
    // at MinimumSize and reports the overflow.
    text->SetText(std::string(2000, 'x'));
    EXPECT_EQ(text->SizeUsed(), Text::MinimumSize);
    EXPECT_TRUE(text->IsOverflowing());

    text->SetAutoSize(false);
    text->SetFontSize(12);
    text->SetText("tiny");
    // SizeUsed returns the size asked for, 12, while the content height follows the larger size
    // that is drawn. The two must not be taken for each other.
    EXPECT_EQ(text->SizeUsed(), 12) << "the asked size is kept";
    EXPECT_GE(text->ContentSize().y, Text::MinimumSize) << "but it is drawn at the type scale";
}

TEST(UiText, FindsLatinCyrillicAndKanaAndFlagsWhatIsMissing) {
    UiScene scene;
    Fonts::Reset();
    Fonts::AddSpriteSheet(Sheet("icons"));
    auto* text = scene.Add<Text>(scene.Box("Label", {0, 0}, {1600, 200}));
    struct Row {
        const char* source;
        bool missing;
    };
    // The failing rows cover three separate causes: an index past the sheet's 36 sprites, a sheet
    // that was not added, and a character that no font provides.
    for (Row row :
         {Row{"Spidey, Teddy", false}, Row{"Привіт, Спайді", false}, Row{"スパイディ テディ", false},
          Row{"<b>ひらがな</b>", false}, Row{"120<sprite index=35>", false}, Row{"<sprite name=\"rating\">", false},
          Row{"<sprite index=99>", true}, Row{"<sprite=\"nowhere\" index=0>", true}, Row{"\xF0\x9F\x98\xBA", true}}) {
        text->SetText(row.source);
        EXPECT_EQ(text->HasMissingGlyphs(), row.missing) << row.source;
    }
    Fonts::Reset();
}
