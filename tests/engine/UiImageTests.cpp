/*
 * Checks the geometry that images and texts produce. Most checks paint a single graphic into its
 * own draw list and measure the vertices in local units, with the rectangle centred on zero; the
 * last test runs a whole frame and looks at batches and clipping instead.
 */
#include "UiFixture.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace Engine;

namespace {
/// Paints one graphic with its rectangle centred on the screen's origin: vertices come out in local units.
UiDrawList PaintAlone(const Graphic& graphic) {
    UiDrawList list;
    // The identity matrix leaves positions untransformed, so the expected numbers follow directly
    // from the rectangle's size.
    UiPainter painter(list, glm::mat4(1), 1, false, {});
    graphic.Paint(painter);
    return list;
}

// Sums half the cross product of each triangle's edges. The absolute value makes winding
// irrelevant, overlapping triangles count twice, and an empty list gives 0.
float Area(const UiDrawList& list) {
    float area = 0;
    for (size_t i = 0; i + 2 < list.indices.size(); i += 3) {
        glm::vec2 a = list.vertices[list.indices[i]].position, b = list.vertices[list.indices[i + 1]].position,
                  c = list.vertices[list.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

std::shared_ptr<Sprite> PanelSprite() {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Texture>(30, 30);
    sprite->rect = {0, 0, 30, 30};
    // Borders of 10 on a 30 by 30 sprite cut it into nine equal cells, with the inner cuts at 1/3
    // and 2/3 of the texture.
    sprite->border = {10, 10, 10, 10};
    return sprite;
}
} // namespace

TEST(UiImage, NineSliceKeepsCornersAndShrinksBordersThatDoNotFit) {
    UiScene scene;
    auto* rect = scene.Box("Panel", {0, 0}, {100, 50});
    auto* image = scene.Add<Image>(rect);
    image->SetSprite(PanelSprite());
    image->SetType(ImageType::Sliced);

    UiDrawList list = PaintAlone(*image);
    // Nine patches with four vertices each; neighbours do not share vertices.
    EXPECT_EQ(list.vertices.size(), 9u * 4);
    std::set<float> xs, us;
    // uvs rounded so that the four columns compare
    for (const auto& v : list.vertices) {
        // The set compares floats exactly, so u is rounded to steps of 1/300 to keep tiny
        // differences from counting as extra columns.
        xs.insert(v.position.x);
        us.insert(std::round(v.uv.x * 300) / 300);
    }
    EXPECT_EQ(xs, (std::set<float>{-50, -40, 40, 50})) << "corners stay 10 units wide";
    EXPECT_EQ(us.size(), 4u) << "the texture is cut at its borders too";
    EXPECT_NEAR(*std::next(us.begin()), 10.0f / 30, 0.01f);
    EXPECT_NEAR(Area(list), 100 * 50, 0.01f);

    image->SetFillCenter(false);
    EXPECT_EQ(PaintAlone(*image).vertices.size(), 8u * 4);
    // Only the middle is left out: 100 - 20 = 80 by 50 - 20 = 30 units, so 5000 - 2400 = 2600
    // remain.
    EXPECT_NEAR(Area(PaintAlone(*image)), 100 * 50 - 80 * 30, 0.01f);

    // 15 units wide: the two 10-unit borders become 7.5 each and the middle column vanishes.
    rect->SetSizeDelta({15, 50});
    image->SetFillCenter(true);
    list = PaintAlone(*image);
    xs.clear();
    for (const auto& v : list.vertices)
        xs.insert(v.position.x);
    // Both borders meet at 0, so three distinct columns are left instead of four. The height still
    // fits its borders, and the area stays whole.
    EXPECT_EQ(xs, (std::set<float>{-7.5f, 0, 7.5f}));
    EXPECT_NEAR(Area(list), 15 * 50, 0.01f);
}

TEST(UiImage, RadialFillCoversItsShareOfTheRectangleFromItsOrigin) {
    UiScene scene;
    auto* rect = scene.Box("Timer", {0, 0}, {200, 100});
    auto* image = scene.Add<Image>(rect);
    image->SetType(ImageType::Filled);
    image->SetFillMethod(FillMethod::Radial360);
    image->SetFillOrigin(2); // top
    // In steps of an eighth, the sweep ends on a corner or the middle of an edge. At 0.125 it
    // reaches the upper right corner and covers half of a 100 by 50 quarter, 2500 units, which is
    // an eighth of 20000. A true 45 degree cut would cover only 1250.
    for (float amount : {0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.75f, 1.0f}) {
        image->SetFillAmount(amount);
        EXPECT_NEAR(Area(PaintAlone(*image)), 200 * 100 * amount, 0.5f) << amount;
    }
    // A quarter from the top: clockwise it is the upper right quarter, counter-clockwise the upper left.
    for (bool clockwise : {true, false}) {
        image->SetFillAmount(0.25f);
        image->SetFillClockwise(clockwise);
        for (const auto& v : PaintAlone(*image).vertices) {
            // Every vertex must lie in the upper half, with a little slack for rounding where the
            // sweep touches the centre lines.
            EXPECT_GE(v.position.y, -1e-3f);
            EXPECT_TRUE(clockwise ? v.position.x >= -1e-3f : v.position.x <= 1e-3f) << v.position.x;
        }
    }
    image->SetFillAmount(1.5f);
    EXPECT_EQ(image->FillAmount(), 1.0f) << "kept within 0..1";

    // A bar filled from the right: the right 30% of the rectangle and of the texture.
    image->SetFillMethod(FillMethod::Horizontal);
    image->SetFillOrigin(1);
    image->SetFillAmount(0.3f);
    UiDrawList bar = PaintAlone(*image);
    ASSERT_EQ(bar.vertices.size(), 4u);
    // The bar starts 70% of the way across: -100 + 0.7 * 200 = 40. The first vertex is on the left
    // edge.
    EXPECT_NEAR(bar.vertices[0].position.x, 40, 1e-3f);
    EXPECT_NEAR(bar.vertices[0].uv.x, 0.7f, 1e-5f);
}

TEST(UiImage, PreserveAspectFitsTheSpriteInside) {
    UiScene scene;
    auto* rect = scene.Box("Portrait", {0, 0}, {200, 100});
    auto* image = scene.Add<Image>(rect);
    auto sprite = std::make_shared<Sprite>();
    // Only the proportions matter here: a square fitted into 200 by 100 becomes 100 by 100,
    // centred, so its corners are at -50 and 50.
    sprite->rect = {0, 0, 64, 64};
    image->SetSprite(sprite);
    image->SetPreserveAspect(true);
    UiDrawList list = PaintAlone(*image);
    ASSERT_EQ(list.vertices.size(), 4u);
    EXPECT_EQ(list.vertices[0].position, glm::vec2(-50, -50));
    EXPECT_EQ(list.vertices[2].position, glm::vec2(50, 50));
}

TEST(UiImage, TextsOfOneFontShareABatchAndMasksClip) {
    UiScene scene;
    auto* panel = scene.Box("Panel", {0, 0}, {800, 400});
    scene.Add<Image>(panel);
    scene.Add<RectMask>(panel);
    auto* a = scene.Add<Text>(scene.Box("A", {0, 100}, {600, 100}, &panel->Owner()));
    // Bold and coloured runs, like the other scripts in the second text, must not split the batch.
    a->SetText("Rating <b>+120</b> <color=#FC68B2>love</color>");
    auto* b = scene.Add<Text>(scene.Box("B", {0, -100}, {600, 100}, &panel->Owner()));
    b->SetText("Привет, こんにちは");
    // Its centre is 2000 units from the panel's, while the panel reaches only 400 to each side, so
    // it lies wholly outside the mask.
    auto* outside = scene.Add<Image>(scene.Box("Outside", {2000, 0}, {100, 100}, &panel->Owner()));
    (void)outside;
    scene.Frame();
    const UiDrawList& list = scene.ui.DrawList();
    ASSERT_EQ(list.batches.size(), 2u) << "the panel, then every glyph of both texts";
    // An image without a sprite has no texture, so it cannot share a batch with the glyphs.
    EXPECT_EQ(list.batches[0].texture, nullptr);
    EXPECT_TRUE(list.batches[1].alphaMask);
    EXPECT_TRUE(list.batches[1].clip);
    EXPECT_EQ(list.batches[1].clipRect, panel->ScreenRect().AsVec4());
    // Six indices are two triangles, the panel's single quad.
    EXPECT_EQ(list.batches[0].indexCount, 6u) << "the image outside the mask is not drawn";
}
