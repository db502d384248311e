/*
 * Checks where anchors, layout groups and the content size fitter put rectangles on the screen.
 * The tests build a small tree in a UiScene, run a frame so that the layout is worked out, and
 * then compare ScreenRect with sums done by hand; after a later change of size or parent another
 * frame is needed before the rects are read. Screen y grows upwards from the lower edge, so what
 * hangs from the top is expected at 1080 minus a distance. Scenes made without a screen size are
 * 1920 by 1080, with one unit to a pixel.
 */
#include "UiFixture.h"

#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
// Compares the lower left corner and the size with a tolerance of 0.01, because scaled layouts
// give fractions that floats cannot hold exactly. The last argument names the rectangle in a
// failure.
void ExpectRect(const UiRect& rect, glm::vec2 min, glm::vec2 size, const char* what) {
    EXPECT_NEAR(rect.min.x, min.x, 0.01f) << what;
    EXPECT_NEAR(rect.min.y, min.y, 0.01f) << what;
    EXPECT_NEAR(rect.size.x, size.x, 0.01f) << what;
    EXPECT_NEAR(rect.size.y, size.y, 0.01f) << what;
}
} // namespace

TEST(UiLayout, CornersAndMarginsHoldFromFourThirdsToUltraWide) {
    // One screen, the side the canvas matches (1 for height, 0 for width) and the pixels per unit
    // that should result: 720 / 1080 = 2/3 when matching the height, 1440 / 1920 = 0.75 when
    // matching the width.
    struct Row {
        glm::vec2 screen;
        float match;
        float scale;
    };
    // Matching the height: 1080 lines are always 1080 units; matching the width: 1920 columns are.
    for (Row row : {Row{{1440, 1080}, 1, 1}, Row{{1920, 1080}, 1, 1}, Row{{2520, 1080}, 1, 1},
                    Row{{1280, 720}, 1, 2.0f / 3}, Row{{1440, 1080}, 0, 0.75f}}) {
        UiScene scene(row.screen, row.match);
        // A button in the upper right corner, 20 units in; a panel stretched with 20 units of margin.
        auto* corner = scene.Rect("Corner", nullptr, {1, 1}, {1, 1}, {-20, -20}, {200, 100}, {1, 1});
        // With the anchors on opposite corners of the parent, the size is added to the parent's
        // own. Minus 40 therefore leaves 20 units free on each side.
        auto* panel = scene.Rect("Panel", nullptr, {0, 0}, {1, 1}, {0, 0}, {-40, -40});
        scene.Frame();
        const float s = row.scale;
        EXPECT_NEAR(scene.canvas->ScaleFactor(), s, 1e-4f);
        // The margin and the size scale together. At 1280x720 the corner's left edge is 1280 - 220
        // * 2/3, about 1133.3, and its lower edge 720 - 120 * 2/3 = 640.
        ExpectRect(corner->ScreenRect(), row.screen - glm::vec2(220, 120) * s, glm::vec2(200, 100) * s, "corner");
        ExpectRect(panel->ScreenRect(), glm::vec2(20) * s, row.screen - glm::vec2(40) * s, "panel");
    }
}

TEST(UiLayout, AnchoredPositionFollowsParentResizeAndDirectTransformMoves) {
    UiScene scene;
    auto* parent = scene.Box("Parent", {0, 0}, {400, 200});
    // Anchor and pivot are both the lower right corner, so the position (-10, 10) is the gap
    // between that corner of the child and the same corner of the parent.
    auto* child = scene.Rect("Child", &parent->Owner(), {1, 0}, {1, 0}, {-10, 10}, {50, 50}, {1, 0});
    scene.Frame();
    EXPECT_NEAR(child->ScreenRect().Max().x, parent->ScreenRect().Max().x - 10, 0.01f);

    parent->SetSizeDelta({600, 200});
    scene.Frame();
    EXPECT_NEAR(child->ScreenRect().Max().x, parent->ScreenRect().Max().x - 10, 0.01f) << "stays on its anchor";
    EXPECT_EQ(child->AnchoredPosition(), glm::vec2(-10, 10));

    // A tween that moves the transform itself is seen as a new anchored position.
    glm::vec3 local = child->GetTransform().LocalPosition();
    // Adds up to -10 - 30 = -40 and 10 + 5 = 15. The new value must be readable at once, with no
    // frame in between.
    child->GetTransform().SetLocalPosition(local + glm::vec3(-30, 5, 0));
    EXPECT_EQ(child->AnchoredPosition(), glm::vec2(-40, 15));
    // The second resize proves that the moved position was really taken over: a layout that still
    // used the old -10 would pull the child back.
    parent->SetSizeDelta({500, 200});
    scene.Frame();
    EXPECT_EQ(child->AnchoredPosition(), glm::vec2(-40, 15));
    EXPECT_NEAR(child->ScreenRect().Max().x, parent->ScreenRect().Max().x - 40, 0.01f);

    // Moved under another parent keeping its place on screen.
    const UiRect before = child->ScreenRect();
    // The true asks to keep the place on screen, so the child's values relative to its parent have
    // to be worked out anew for the root.
    child->SetParent(scene.Root(), true);
    scene.Frame();
    ExpectRect(child->ScreenRect(), before.min, before.size, "reparented");
}

TEST(UiLayout, RowsColumnsAndGridsPlaceTheirChildren) {
    UiScene scene;
    // A row that sizes its children: 700 wide, padding 10, spacing 10 gives three of 220.
    auto* row = scene.Rect("Row", nullptr, {0, 1}, {0, 1}, {0, 0}, {700, 100}, {0, 1});
    auto* rowGroup = scene.Add<HorizontalLayoutGroup>(row);
    rowGroup->SetPadding({10, 10, 10, 10});
    rowGroup->SetSpacing(10);
    // The group sets width and height itself, so the 10x10 given to the boxes below does not
    // count: (700 - 2 * 10 - 2 * 10) / 3 = 220 wide and 100 - 2 * 10 = 80 high.
    rowGroup->SetControlChildSize(true, true);
    std::vector<RectTransform*> cells;
    for (const char* name : {"A", "B", "C"})
        cells.push_back(scene.Box(name, {0, 0}, {10, 10}, &row->Owner()));

    // A column that keeps its children's sizes and centres them.
    auto* column = scene.Rect("Column", nullptr, {0, 0}, {0, 0}, {0, 0}, {300, 500}, {0, 0});
    auto* columnGroup = scene.Add<VerticalLayoutGroup>(column);
    columnGroup->SetChildAlignment(TextAlignment::MiddleCenter);
    // Without expansion the children stay together as one block, which the alignment can then
    // centre; otherwise the spare height would be shared out among them.
    columnGroup->SetChildForceExpand(false, false);
    columnGroup->SetSpacing(20);
    auto* wide = scene.Box("Wide", {0, 0}, {200, 100}, &column->Owner());
    auto* narrow = scene.Box("Narrow", {0, 0}, {100, 100}, &column->Owner());
    auto* ignored = scene.Box("Ignored", {0, 0}, {50, 50}, &column->Owner());
    // Takes this box out of the column's sums, so it adds neither its 50 units nor another gap of
    // 20.
    scene.Add<LayoutElement>(ignored)->SetIgnoreLayout(true);

    // A grid of 100-unit cells in 340 units: three columns.
    auto* grid = scene.Rect("Grid", nullptr, {1, 0}, {1, 0}, {0, 0}, {340, 400}, {1, 0});
    auto* gridGroup = scene.Add<GridLayoutGroup>(grid);
    gridGroup->SetCellSize({100, 100});
    gridGroup->SetSpacing({10, 10});
    std::vector<RectTransform*> items;
    for (const char* name : {"0", "1", "2", "3", "4"})
        items.push_back(scene.Box(name, {0, 0}, {1, 1}, &grid->Owner()));
    scene.Frame();

    // The cells start at x = 10, 240 and 470, a step of 220 + 10. Their lower edge is 90 below the
    // top of the screen: 10 of padding and 80 of height.
    for (int i = 0; i < 3; ++i)
        ExpectRect(cells[size_t(i)]->ScreenRect(), {10 + 230.0f * float(i), 1080 - 90}, {220, 80}, "row cell");
    // 100 + 20 + 100 = 220 of 500: 140 above and below.
    ExpectRect(wide->ScreenRect(), {50, 500 - 140 - 100}, {200, 100}, "wide");
    ExpectRect(narrow->ScreenRect(), {100, 140}, {100, 100}, "narrow");
    // It stays in the middle of the 300x500 column, at (300 - 50) / 2 = 125 and (500 - 50) / 2 =
    // 225.
    ExpectRect(ignored->ScreenRect(), {125, 225}, {50, 50}, "ignored keeps its place");
    // Three columns take 3 * 100 + 2 * 10 = 320 of the 340 units; a fourth would need 430.
    EXPECT_EQ(gridGroup->Columns(5), 3);
    // The grid sits in the lower right corner and fills from its top left. The first row starts at
    // 400 - 100 = 300, the second one cell and one gap lower at 190, and the fifth item is the
    // middle one of that row.
    const float left = 1920 - 340;
    ExpectRect(items[0]->ScreenRect(), {left, 300}, {100, 100}, "first cell");
    ExpectRect(items[2]->ScreenRect(), {left + 220, 300}, {100, 100}, "end of the first row");
    ExpectRect(items[4]->ScreenRect(), {left + 110, 190}, {100, 100}, "second row");
}

TEST(UiLayout, FitterSizesAColumnToItsContent) {
    UiScene scene;
    // Stretched across the screen but with a height of 0, so whatever height is measured below
    // comes from the fitter.
    auto* list = scene.Rect("List", nullptr, {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
    auto* group = scene.Add<VerticalLayoutGroup>(list);
    // The last two values are the vertical padding, 5 above and 5 below.
    group->SetPadding({0, 0, 5, 5});
    group->SetSpacing(10);
    group->SetControlChildSize(true, true);
    group->SetChildForceExpand(true, false);
    scene.Add<ContentSizeFitter>(list)->SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
    for (float height : {88.0f, 120.0f, 88.0f}) {
        auto* item = scene.Box("Item", {0, 0}, {0, 0}, &list->Owner());
        scene.Add<LayoutElement>(item)->SetPreferred({-1, height});
    }
    scene.Frame();
    // The padding, the three heights and the two gaps add up to 326.
    EXPECT_NEAR(list->Size().y, 5 + 88 + 10 + 120 + 10 + 88 + 5, 0.01f);
    EXPECT_NEAR(list->Size().x, 1920, 0.01f);
    // The pivot is at the top, so the list grows downwards and the second item's upper edge is at
    // 977, below the padding, the first item and one gap.
    EXPECT_NEAR(list->Owner().Child(1)->GetComponent<RectTransform>()->ScreenRect().Max().y, 1080 - 5 - 88 - 10, 0.01f);
}
