// The press ripple on a button: how it grows and fades on a tap and on a held press, where it appears, what it
// clips to, and that its disc goes back to the pool.

#include "engine/UiFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "toolkit/TextureStaticFactory.h"
#include "toolkit/UiRippleVfx.h"

#include <gtest/gtest.h>

using namespace HobrenfelLab;
using Engine::Image;
using Engine::RectTransform;

namespace {

/// A 380 x 104 button off the centre of a panel that is itself off the centre of the canvas.
struct RippleScene : UiScene {
    RectTransform* button;
    UiRippleVfx* ripple;

    // The duration of 0.3 s is 18 frames of the test world, and the scale grows from 1 to 2 in
    // that time. The frame counts in the tests below rest on these two settings. The label is
    // there to show whether the disc is placed behind the button's other children.
    explicit RippleScene(glm::vec2 screen = {1920, 1080}) : UiScene(screen) {
        RectTransform* panel = Box("Panel", {-400, 150}, {900, 500});
        button = Box("Button", {180, -120}, {380, 104}, &panel->Owner());
        Add<Image>(button);
        world.CreateObject("Label", &button->Owner())->AddComponent<RectTransform>();
        ripple = Add<UiRippleVfx>(button);
        ripple->SetEffectDuration(0.3f);
        ripple->SetScaleFactor(2);
        ui.Layout();
    }
    // Null until a press has been heard. Afterwards the image stays, even when its ripple is over.
    Image* Disc() const { return ripple->Ripple(); }
    /// What clips the disc: the mask on the disc's holder.
    Engine::Mask* DiscMask() const { return Disc()->Owner().Parent()->GetComponent<Engine::Mask>(); }
    float Scale() const { return Disc()->GetTransform().LocalScale().x; }
    // A button that was never pressed does not count as cleared: the image must exist and have
    // lost its sprite, its alpha and its generated texture.
    bool Cleared() const {
        return Disc() && !Disc()->GetSprite() && Disc()->Alpha() == 0 && !ripple->GeneratedTexture();
    }
};

} // namespace

TEST(UiRipple, ATapFadesInAndOutWhileItGrowsAndThenGivesItsDiscBack) {
    RippleScene scene;
    // Without holding, the fade runs its course from the press and does not wait for a release.
    scene.ripple->SetHoldOnPress(false);
    const size_t pooled = TextureStaticFactory::PooledRGBA32();
    scene.Tap(UiScene::Centre(scene.button));
    ASSERT_NE(scene.Disc(), nullptr);
    EXPECT_NE(scene.Disc()->GetSprite(), nullptr);
    EXPECT_NE(scene.DiscMask(), nullptr);
    float brightest = 0;
    float scaleAtMiddle = 0;
    for (int frame = 3; frame <= 18; ++frame) { // the tap took two frames; 18 make 0.3 s
        scene.Frame();
        // The highest alpha is compared with the maximum itself, so the fade must reach its peak
        // on one of these frames and not pass over it.
        brightest = std::max(brightest, scene.Disc()->Alpha());
        if (frame == 9)
            scaleAtMiddle = scene.Scale();
    }
    EXPECT_FLOAT_EQ(brightest, UiRippleVfx::_alphaFactorMax);
    // Frame 9 of 18 is halfway, so the scale is 1 + 9 / 18 = 1.5. One frame adds about 0.056, more
    // than the tolerance, so being a frame off would show.
    EXPECT_NEAR(scaleAtMiddle, 1.5f, 0.05f);
    scene.world.Frames(2);
    EXPECT_TRUE(scene.Cleared());
    EXPECT_FLOAT_EQ(scene.Scale(), 2);
    // A pool that held discs lends one and gets it back, so its size is unchanged. An empty pool
    // has one made for it and ends with 1.
    EXPECT_EQ(TextureStaticFactory::PooledRGBA32(), std::max<size_t>(pooled, 1));
    EXPECT_EQ(scene.DiscMask(), nullptr) << "the mask goes with the ripple";
}

TEST(UiRipple, AHeldPressStaysBrightUntilReleaseThenFadesToItsLowAndClears) {
    RippleScene scene;
    const glm::vec2 at = UiScene::Centre(scene.button);
    scene.Press(at);
    // Far longer than the 0.3 s of the effect: a held disc stays fully grown and bright for as
    // long as the press lasts.
    scene.world.Run(1);
    EXPECT_FLOAT_EQ(scene.Disc()->Alpha(), 1);
    EXPECT_FLOAT_EQ(scene.Scale(), 2);
    scene.Release(at);
    scene.world.Frames(8);
    // The fade takes alpha from 1 down to 0.3 over 18 frames. The release steps a frame of its
    // own, so after 8 more it has run 9 of them and alpha is 0.65. Ten further frames pass the
    // end, where the disc is cleared and alpha drops to 0.
    EXPECT_NEAR(scene.Disc()->Alpha(), 1 - 0.7f * 9 / 18, 0.02f);
    EXPECT_FALSE(scene.Cleared());
    scene.world.Frames(10);
    EXPECT_TRUE(scene.Cleared());
}

TEST(UiRipple, ADisabledRippleIgnoresPressesAndReleases) {
    RippleScene scene;
    const glm::vec2 at = UiScene::Centre(scene.button);
    scene.ripple->Enable(false);
    scene.Tap(at);
    EXPECT_EQ(scene.Disc(), nullptr);

    scene.ripple->Enable(true);
    scene.Press(at);
    scene.world.Run(0.5f);
    // Disabling neither clears nor fades the disc that is already there; it stays as the press
    // left it.
    scene.ripple->Enable(false);
    scene.Release(at);
    scene.world.Run(1);
    EXPECT_FLOAT_EQ(scene.Disc()->Alpha(), 1) << "the release went unheard";
}

TEST(UiRipple, TheRippleAppearsUnderThePointerWhereverItsButtonStands) {
    for (glm::vec2 screen : {glm::vec2(1920, 1080), glm::vec2(1280, 720), glm::vec2(2560, 1080)}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        RippleScene scene(screen);
        // The offset is in canvas units and the pointer is in pixels, so it is multiplied by the
        // scale factor. It stays inside the button, which reaches 190 units to the side and 52 up
        // and down.
        const glm::vec2 at = UiScene::Centre(scene.button) + glm::vec2(100, -20) * scene.canvas->ScaleFactor();
        scene.Press(at);
        const glm::vec2 centre = UiScene::Centre(scene.Disc()->Rect());
        EXPECT_NEAR(centre.x, at.x, 0.5f);
        EXPECT_NEAR(centre.y, at.y, 0.5f);
    }
    {
        // A mouse, which no touch stands for, puts it under its cursor too.
        RippleScene scene;
        const glm::vec2 at = UiScene::Centre(scene.button) + glm::vec2(-80, 10) * scene.canvas->ScaleFactor();
        scene.ui.Events().SetPointer(Engine::EventSystem::MousePointer, at, true);
        scene.Frame();
        const glm::vec2 centre = UiScene::Centre(scene.Disc()->Rect());
        EXPECT_NEAR(centre.x, at.x, 0.5f);
        EXPECT_NEAR(centre.y, at.y, 0.5f);
        scene.ui.Events().SetPointer(Engine::EventSystem::MousePointer, at, false);
        scene.Frame();
    }
    RippleScene scene;
    scene.ripple->SetCustomRipplePosition(true, {5, 7});
    scene.Press(UiScene::Centre(scene.button));
    EXPECT_EQ(scene.Disc()->Rect()->AnchoredPosition(), glm::vec2(5, 7));
    // Children are drawn in order, so the first child of the button lies under the label. The
    // child is the disc's holder, not the disc.
    EXPECT_EQ(scene.button->Owner().Child(0), scene.Disc()->Owner().Parent()) << "behind the label";
    EXPECT_FALSE(scene.Disc()->RaycastTarget());
}

TEST(UiRipple, APressDuringARippleGivesTheEarlierDiscBackFirst) {
    RippleScene scene;
    scene.ripple->SetHoldOnPress(false);
    const size_t pooled = TextureStaticFactory::PooledRGBA32();
    const glm::vec2 at = UiScene::Centre(scene.button);
    scene.Tap(at);
    scene.world.Frames(3);
    scene.Tap(at);
    // The second tap has taken two frames, which gives 1 + 2 / 18. A ripple that went on from the
    // first tap would have run seven frames and stand near 1.39.
    EXPECT_NEAR(scene.Scale(), 1 + 2 / 18.0f, 1e-3f) << "it starts again from its own size";
    scene.world.Run(1);
    EXPECT_TRUE(scene.Cleared());
    EXPECT_EQ(TextureStaticFactory::PooledRGBA32(), std::max<size_t>(pooled, 1)) << "no disc was lost";
}

TEST(UiRipple, WithoutAMaskTheButtonGetsNoneAndADestroyedButtonGivesItsDiscBack) {
    RippleScene scene;
    scene.ripple->SetApplyMask(false);
    scene.Press(UiScene::Centre(scene.button));
    EXPECT_EQ(scene.DiscMask(), nullptr);
    // Counted while the disc is in use, so its return shows as exactly one more.
    const size_t pooled = TextureStaticFactory::PooledRGBA32();
    ASSERT_NE(scene.ripple->GeneratedTexture(), nullptr);
    scene.world.Destroy(&scene.button->Owner());
    scene.world.Run(1);
    EXPECT_EQ(TextureStaticFactory::PooledRGBA32(), pooled + 1);
}

TEST(UiRipple, TheDiscIsClippedToTheButtonsShapeAndTheButtonsOtherChildrenAreNot) {
    RippleScene scene;
    // A red dot over the button's corner, as the map's buttons have.
    const glm::vec4 dotColor{1, 0, 0, 1};
    RectTransform* dot = scene.Rect("Dot", &scene.button->Owner(), {1, 1}, {1, 1}, {-14, -14}, {44, 44});
    // The colour is how the loop below finds the dot's vertices in the draw list.
    scene.Add<Image>(dot)->SetColor(dotColor);
    scene.Press(UiScene::Centre(scene.button));
    scene.world.Run(0.5f);
    // A mask on the button itself would clip the dot as well, so it must sit on the disc's holder.
    EXPECT_EQ(scene.button->Owner().GetComponent<Engine::Mask>(), nullptr);
    // The disc's holder writes the button's shape into the stencil, the disc is drawn inside it, the shape comes off
    // again, and the dot is drawn with no shape around it.
    bool shapeOn = false, discInside = false, shapeOff = false, dotFree = false;
    const auto& list = scene.ui.DrawList();
    for (const auto& batch : list.batches) {
        // The stencil starts at 0. Drawing the shape raises it to 1, the disc is drawn where it is
        // 1, and the shape is drawn again to bring it back to 0.
        shapeOn |= batch.stencil.op == Engine::UiStencilOp::Increment && batch.stencil.ref == 0;
        discInside |=
            batch.texture == scene.ripple->GeneratedTexture() && batch.stencil.ref == 1 && !batch.stencil.WritesShape();
        shapeOff |= batch.stencil.op == Engine::UiStencilOp::Decrement && batch.stencil.ref == 1;
        for (uint32_t i = 0; i < batch.indexCount; ++i)
            if (list.vertices[list.indices[batch.firstIndex + i]].color == dotColor)
                dotFree = batch.stencil == Engine::UiStencil{} && !batch.clip;
    }
    EXPECT_TRUE(shapeOn);
    EXPECT_TRUE(discInside);
    EXPECT_TRUE(shapeOff);
    EXPECT_TRUE(dotFree);
    const Image* shape = scene.DiscMask()->Owner().GetComponent<Image>();
    EXPECT_EQ(shape->GetSprite(), scene.button->Owner().GetComponent<Image>()->GetSprite());
    EXPECT_EQ(UiScene::Centre(shape->Rect()), UiScene::Centre(scene.button)) << "the shape covers the button";
}
