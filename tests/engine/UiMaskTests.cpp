// A mask clips what is below it to its graphic's own shape: the draw list brackets its children with the shape.

#include "engine/UiFixture.h"
#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

/// The stencil of the batch that draws a graphic of this colour (each graphic here has its own).
std::vector<UiStencil> StencilsOf(const UiDrawList& list, glm::vec4 color) {
    // Gives the stencils in draw order, at most one for each batch, as the break leaves after the
    // first matching vertex. A masking graphic appears twice, once to put its shape on and once to
    // take it off. Colours are compared exactly, so they must reach the vertices unchanged.
    std::vector<UiStencil> out;
    for (const auto& batch : list.batches)
        for (uint32_t i = 0; i < batch.indexCount; ++i)
            if (list.vertices[list.indices[batch.firstIndex + i]].color == color) {
                out.push_back(batch.stencil);
                break;
            }
    return out;
}

} // namespace

TEST(UiMask, ChildrenAreDrawnInsideTheShapeAndSiblingsOutsideIt) {
    const glm::vec4 button{1, 0, 0, 1}, inner{0, 1, 0, 1}, deeper{0, 0, 1, 1}, sibling{1, 1, 0, 1};
    // Runs with the mask's own picture shown and hidden; only the colour flag of its first pass
    // may differ, not the clipping.
    for (bool show : {true, false}) {
        SCOPED_TRACE(show);
        UiScene scene;
        RectTransform* outer = scene.Box("Button", {0, 0}, {300, 100});
        scene.Add<Image>(outer)->SetColor(button);
        scene.Add<Mask>(outer)->SetShowMaskGraphic(show);
        RectTransform* child = scene.Box("Inner", {0, 0}, {100, 100}, &outer->Owner());
        scene.Add<Image>(child)->SetColor(inner);
        scene.Add<Mask>(child);
        scene.Add<Image>(scene.Box("Deeper", {0, 0}, {50, 50}, &child->Owner()))->SetColor(deeper);
        scene.Add<Image>(scene.Box("Sibling", {0, 200}, {100, 100}))->SetColor(sibling);
        scene.Frame();
        const UiDrawList& list = scene.ui.DrawList();
        EXPECT_TRUE(list.UsesStencil());
        const auto outerPasses = StencilsOf(list, button);
        ASSERT_EQ(outerPasses.size(), 2u) << "its shape goes on, and comes off after its children";
        // The first number is the depth the pass expects. The button goes from 0 to 1, its child
        // is tested at 1 and raises that to 2, and the innermost image is drawn at 2. The last
        // pass of the button starts from 1 and writes no colour.
        EXPECT_EQ(outerPasses[0], (UiStencil{0, UiStencilOp::Increment, show}));
        EXPECT_EQ(outerPasses[1], (UiStencil{1, UiStencilOp::Decrement, false}));
        const auto innerPasses = StencilsOf(list, inner);
        ASSERT_EQ(innerPasses.size(), 2u);
        EXPECT_EQ(innerPasses[0], (UiStencil{1, UiStencilOp::Increment, true}));
        const auto deeperPasses = StencilsOf(list, deeper), siblingPasses = StencilsOf(list, sibling);
        ASSERT_EQ(deeperPasses.size(), 1u);
        EXPECT_EQ(deeperPasses[0], (UiStencil{2, UiStencilOp::Keep, true})) << "inside both shapes";
        ASSERT_EQ(siblingPasses.size(), 1u);
        EXPECT_EQ(siblingPasses[0], UiStencil{}) << "outside the mask nothing clips";
    }
}

TEST(UiMask, AnInvisibleShapeStillClipsAndThePointerMissesWhatLiesOutsideIt) {
    UiScene scene;
    RectTransform* area = scene.Box("Area", {0, 0}, {200, 100});
    auto* shape = scene.Add<Image>(area);
    shape->SetAlpha(0);
    // With the mask's image out of the way of the pointer, a hit at the centre can only be the
    // wide child.
    shape->SetRaycastTarget(false);
    scene.Add<Mask>(area);
    RectTransform* wide = scene.Box("Wide", {0, 0}, {600, 100}, &area->Owner());
    scene.Add<Image>(wide);
    scene.Frame();
    // An alpha of 0 must not drop the shape from the draw list, or nothing would set the stencil
    // for the child.
    EXPECT_EQ(scene.ui.DrawList().batches.front().stencil.op, UiStencilOp::Increment);
    EXPECT_EQ(scene.ui.Raycast(UiScene::Centre(area)), &wide->Owner());
    // The mask reaches 100 units from its centre and the child 300, so a point 250 to the right
    // lies on the child but outside the shape.
    EXPECT_EQ(scene.ui.Raycast(UiScene::Centre(area) + glm::vec2(250, 0)), nullptr);
}

TEST(UiMask, ADrawListWithoutMasksLeavesTheStencilAlone) {
    UiScene scene;
    scene.Add<Image>(scene.Box("Plain", {0, 0}, {100, 100}));
    scene.Frame();
    EXPECT_FALSE(scene.ui.DrawList().UsesStencil());
}
