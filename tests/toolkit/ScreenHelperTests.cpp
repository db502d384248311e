// The circle and grid textures with their pools, the canvas helper's conversions and the display metrics.

#include "engine/UiFixture.h"
#include "engine/core/Log.h"
#include "engine/device/HeadlessDevice.h"
#include "engine/input/Input.h"
#include "toolkit/AndroidMetrics.h"
#include "toolkit/TextureStaticFactory.h"
#include "toolkit/UiCanvasHelper.h"

#include <gtest/gtest.h>

using namespace HobrenfelLab;
using Engine::RectTransform;

namespace {

/// Empties the pool, so that the next texture is the one handed back last.
void DrainPool() {
    // Each call takes one texture out of the pool, and the result is dropped instead of handed
    // back, so the loop comes to an end.
    while (TextureStaticFactory::PooledRGBA32() > 0)
        (void)TextureStaticFactory::GetTextureRGBA32(1, 1);
}

// Runs the action and counts the logged messages that contain the fragment. The fragment is also
// announced as expected, or the message would fail the test at its end.
int CountLogged(const char* fragment, const std::function<void()>& action) {
    int count = 0;
    Engine::Log::ExpectError(fragment);
    Engine::Log::SetListener([&](Engine::LogLevel, std::string_view message) {
        if (message.find(fragment) != std::string_view::npos)
            ++count;
    });
    action();
    // The listener refers to the local count, so it must be taken off before the function returns.
    Engine::Log::SetListener({});
    return count;
}

} // namespace

// A pixel is inside when its squared distance is below 50 x 50 = 2500. Column 0 is exactly 50 away
// and stays out, column 1 is 49 away and is in. On the diagonal 85 gives 2 x 35 x 35 = 2450,
// inside, and 86 gives 2592, outside. An alpha of 0.5 is 127.5 of 255 and is rounded to 128.
TEST(TextureFactory, ACircleIsFilledStrictlyInsideItsRadius) {
    const glm::vec4 pink{252 / 255.0f, 104 / 255.0f, 178 / 255.0f, 0.5f};
    auto texture = TextureStaticFactory::CreateCircleTexture(pink, 100, 100, 50, 50, 50);
    ASSERT_EQ(texture->Width(), 100);
    const glm::u8vec4 inside{252, 104, 178, 128}, outside{255, 255, 255, 0};
    struct Case {
        int x, y;
        glm::u8vec4 expected;
    };
    for (Case c :
         {Case{50, 50, inside}, Case{0, 50, outside}, Case{1, 50, inside}, Case{50, 0, outside}, Case{99, 50, inside},
          Case{50, 99, inside}, Case{0, 0, outside}, Case{85, 85, inside}, Case{86, 86, outside}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(texture->GetPixel(c.x, c.y), c.expected);
    }
    EXPECT_NE(texture->Name().find("tex_rgba32_#"), std::string::npos);
    TextureStaticFactory::ReturnTextureRGBA32(texture);
}

TEST(TextureFactory, ACircleOverTheEdgeWritesNothingOutsideItsSquareOrIntoAnotherRow) {
    DrainPool();
    // The farthest corner is 20 away on both axes, 800 against a squared radius of 900, so the
    // whole texture becomes white.
    auto first = TextureStaticFactory::CreateCircleTexture({1, 1, 1, 1}, 40, 40, 20, 20, 30); // all white
    TextureStaticFactory::ReturnTextureRGBA32(first);
    // With a radius of 6 these discs reach past the left, right and top or bottom rows. At x = 2
    // the square runs to -4, which in a buffer stored row by row would land at the end of a
    // neighbouring row.
    for (glm::ivec2 centre : {glm::ivec2(2, 20), glm::ivec2(37, 20), glm::ivec2(20, 1), glm::ivec2(0, 0)}) {
        SCOPED_TRACE(testing::Message() << centre.x << "," << centre.y);
        auto texture = TextureStaticFactory::CreateCircleTexture({1, 0, 0, 1}, 40, 40, centre.x, centre.y, 6);
        ASSERT_EQ(texture, first) << "the pooled texture comes back";
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                const glm::ivec2 d = glm::ivec2(x, y) - centre;
                // The square includes its border while the disc does not, so a pixel exactly 6
                // away is cleared to transparent white and not coloured.
                const bool inSquare = std::abs(d.x) <= 6 && std::abs(d.y) <= 6;
                const bool inDisc = d.x * d.x + d.y * d.y < 36;
                const glm::u8vec4 expected = inDisc     ? glm::u8vec4(255, 0, 0, 255)
                                             : inSquare ? glm::u8vec4(255, 255, 255, 0)
                                                        : glm::u8vec4(255); // what the texture held
                ASSERT_EQ(texture->GetPixel(x, y), expected) << x << "," << y;
            }
        // Put the white back for the next centre.
        TextureStaticFactory::ReturnTextureRGBA32(texture);
        (void)TextureStaticFactory::CreateCircleTexture({1, 1, 1, 1}, 40, 40, 20, 20, 30);
        TextureStaticFactory::ReturnTextureRGBA32(texture);
    }
}

TEST(TextureFactory, APooledTextureIsReshapedAndAReturnedOneIsRefusedTwice) {
    DrainPool();
    auto texture = TextureStaticFactory::GetTextureRGBA32(64, 32);
    TextureStaticFactory::ReturnTextureRGBA32(texture);
    // The pool hands back the same object with a new size, so whoever still holds a returned
    // texture would see it change.
    auto again = TextureStaticFactory::GetTextureRGBA32(16, 48);
    EXPECT_EQ(again, texture);
    EXPECT_EQ(glm::ivec2(again->Width(), again->Height()), glm::ivec2(16, 48));

    struct Pool {
        const char* message;
        std::function<std::shared_ptr<Engine::Texture>()> get;
        std::function<void(std::shared_ptr<Engine::Texture>)> give;
        std::function<size_t()> size;
    };
    const Pool pools[] = {
        {"ReturnTextureRGBA32 was already returned!!!", [] { return TextureStaticFactory::GetTextureRGBA32(8, 8); },
         TextureStaticFactory::ReturnTextureRGBA32, TextureStaticFactory::PooledRGBA32},
        {"ReturnTextureRGB24 was already returned!!!", [] { return TextureStaticFactory::GetTextureRGB24(8, 8); },
         TextureStaticFactory::ReturnTextureRGB24, TextureStaticFactory::PooledRGB24},
    };
    // Both pools must keep the same rule: of the three calls the first is accepted, the second is
    // logged and refused, and the null one is ignored without a message.
    for (const Pool& pool : pools) {
        SCOPED_TRACE(pool.message);
        auto t = pool.get();
        const size_t before = pool.size();
        const int logged = CountLogged(pool.message, [&] {
            pool.give(t);
            pool.give(t);
            pool.give(nullptr); // nothing to give back
        });
        EXPECT_EQ(logged, 1);
        EXPECT_EQ(pool.size(), before + 1);
    }
    EXPECT_EQ(TextureStaticFactory::GetTextureRGB24(4, 4)->GetPixel(1, 1).a, 255) << "a grid texture is opaque";
}

TEST(TextureFactory, AGridHasPaddingLinesAroundEveryCellAndAFrame) {
    auto texture = TextureStaticFactory::FillTile(10, 10, {2, 2}, {1, 1}, {0, 0, 1, 1}, {1, 1, 0, 1});
    const glm::u8vec4 back{0, 0, 255, 255}, front{255, 255, 0, 255};
    // A cell is (10 - 3) / 2 + 1 = 4.5 pixels: lines at 0, 5 (4.5 rounded up) and the frame at 9.
    const char* expectedRow = "FBBBBFBBBF";
    // The same pattern is checked along row 2 and down column 2, which both run through the inside
    // of the first cell and cross its lines.
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(texture->GetPixel(x, 2), expectedRow[x] == 'B' ? back : front) << x;
        EXPECT_EQ(texture->GetPixel(2, x), expectedRow[x] == 'B' ? back : front) << x;
    }
    EXPECT_EQ(texture->GetPixel(3, 0), front);
    EXPECT_EQ(texture->GetPixel(3, 9), front);
    TextureStaticFactory::ReturnTextureRGBA32(texture);
}

TEST(UiCanvasHelper, ConvertsScreenPointsToPositionsFromTheCanvasCentre) {
    struct Case {
        glm::vec2 screen;
        glm::vec2 canvas; // the canvas's size in units (it matches the height)
        glm::vec2 aspect; // screen pixels per unit
        ApplicationOrientation orientation;
    };
    for (Case c :
         {Case{{1920, 1080}, {1920, 1080}, {1, 1}, ApplicationOrientation::Landscape},
          Case{{1280, 720}, {1920, 1080}, {2 / 3.0f, 2 / 3.0f}, ApplicationOrientation::Landscape},
          Case{{1080, 1080}, {1080, 1080}, {1, 1}, ApplicationOrientation::Portrait},
          Case{{720, 1280}, {607.5f, 1080}, {1280 / 1080.0f, 1280 / 1080.0f}, ApplicationOrientation::Portrait}}) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        UiScene scene(c.screen);
        auto& helper = UiCanvasHelper::Instance();
        EXPECT_EQ(helper.CanvasScaler(), scene.canvas);
        EXPECT_NEAR(glm::length(helper.UICanvasSize() - c.canvas), 0, 0.01f);
        EXPECT_NEAR(glm::length(helper.ScreenToGuiAspect() - c.aspect), 0, 1e-4f);
        EXPECT_EQ(helper.CanvasOrientation(), c.orientation);
        EXPECT_NEAR(glm::length(helper.ScreenPosToGui(c.screen / 2.0f)), 0, 1e-3f);
        // Screen points start at a corner and canvas positions at the centre, so point (0, 0) is
        // minus half the canvas.
        EXPECT_NEAR(glm::length(helper.ScreenPosToGui({0, 0}) + c.canvas / 2.0f), 0, 1e-2f);
        EXPECT_NEAR(glm::length(helper.GuiPosToScreen(helper.VirtualScreenPosToGui({10, 20})) - glm::vec2(10, 20)), 0,
                    1e-4f);
        const glm::vec2 converted = helper.ConvertScreenValuesToGui({30, 60});
        const glm::vec2 expected =
            c.aspect.x < 1 && c.aspect.y < 1 ? glm::vec2(30, 60) / c.aspect : glm::vec2(30, 60) * c.aspect;
        EXPECT_NEAR(glm::length(converted - expected), 0, 1e-3f);

        RectTransform* box = scene.Box("Box", {100, 50}, {200, 100});
        scene.ui.Layout();
        EXPECT_NEAR(glm::length(helper.GetRectSize(box) - glm::vec2(200, 100)), 0, 0.01f);
        EXPECT_NEAR(glm::length(helper.GetRectCenter(box) - glm::vec2(100, 50)), 0, 0.01f);
        const glm::vec2 centre = UiScene::Centre(box);
        EXPECT_TRUE(helper.IsInputInRect(centre, box));
        // The box reaches 50 units up from its centre, so 60 units, turned into pixels, is
        // outside.
        EXPECT_FALSE(helper.IsInputInRect(centre + glm::vec2(0, 60) * scene.canvas->ScaleFactor(), box));
    }
}

// The canvas reaches 960 by 540 from its centre and the box 100 by 50, so its centre may go to 860
// sideways and 490 up. An offset tightens the limit: with 10 the box stops at 480. Below there is
// no limit, and -530 stays as it is.
TEST(UiCanvasHelper, KeepsABoxInsideTheTopAndSidesButNotTheBottom) {
    struct Case {
        glm::vec2 at, offset, expected;
    };
    for (Case c :
         {Case{{900, 520}, {0, 0}, {860, 490}}, Case{{-950, 0}, {0, 0}, {-860, 0}}, Case{{0, -530}, {0, 0}, {0, -530}},
          Case{{0, 500}, {20, 10}, {0, 480}}, Case{{0, 0}, {0, 0}, {0, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        UiScene scene;
        RectTransform* box = scene.Box("Tooltip", c.at, {200, 100});
        scene.ui.Layout();
        UiCanvasHelper::Instance().NormalizeGuiContent(box, c.offset);
        EXPECT_NEAR(glm::length(box->AnchoredPosition() - c.expected), 0, 0.01f);
    }
}

TEST(UiCanvasHelper, FindsTheMidpointBetweenTwoFingers) {
    UiScene scene;
    auto& helper = UiCanvasHelper::Instance();
    // Input is shared by the whole program, so fingers left by another test are cleared here, and
    // this test's own fingers at its end.
    Engine::Input::Reset();
    EXPECT_EQ(helper.GetPointBetweenFingers_Gui(), glm::vec2(-960, -540)) << "no finger: screen point (0, 0)";
    auto touch = [](int64_t finger, glm::vec2 p) {
        Engine::InputEvent e;
        e.type = Engine::InputEvent::Type::TouchDown;
        e.fingerId = finger;
        e.position = p;
        Engine::Input::Queue(e);
    };
    touch(1, {100, 100});
    // A queued touch counts from the beginning of the next frame, not from the moment it is
    // queued.
    Engine::Input::BeginFrame();
    EXPECT_EQ(helper.GetPointBetweenFingers_Gui(), glm::vec2(100 - 960, 100 - 540));
    EXPECT_EQ(helper.ScreenPosToGui(), glm::vec2(100 - 960, 100 - 540));
    touch(2, {300, 500});
    Engine::Input::BeginFrame();
    // The middle of (100, 100) and (300, 500) is (200, 300), then counted from the canvas centre.
    EXPECT_EQ(helper.GetPointBetweenFingers_Gui(), glm::vec2(200 - 960, 300 - 540));
    Engine::Input::Reset();
}

TEST(UiCanvasHelper, IsNotMadeWithoutACanvas) {
    TestWorld world;
    EXPECT_THROW(UiCanvasHelper::Instance(), std::logic_error);
}

TEST(DisplayMetrics, AreReadFromTheDeviceAndStayZeroWhereItCannotTell) {
    AndroidMetrics::UseDevice(nullptr);
    EXPECT_EQ(AndroidMetrics::XDPI(), 0);
    EXPECT_EQ(AndroidMetrics::WidthPixels(), 0);
    EXPECT_EQ(AndroidMetrics::GetDeviceTextScale(), 1.0f);

    Engine::HeadlessDevice quiet; // answers no display
    // The text scale does not depend on the display: it is passed on even though the sizes and
    // densities stay 0.
    quiet.Configure().fontScale = 1.3f;
    AndroidMetrics::UseDevice(&quiet);
    EXPECT_EQ(AndroidMetrics::Density(), 0);
    EXPECT_EQ(AndroidMetrics::GetDeviceTextScale(), 1.3f);

    Engine::HeadlessDevice phone;
    // The density is the mean of the two axes, (400 + 380) / 2 = 390, and 160 dots an inch count
    // as a density of 1. That gives 2.4375, and 3.046875 with the text scale of 1.25.
    phone.Configure().metrics = Engine::DisplayMetrics{{2400, 1080}, 400, 380, 60};
    phone.Configure().fontScale = 1.25f;
    AndroidMetrics::UseDevice(&phone);
    EXPECT_EQ(AndroidMetrics::WidthPixels(), 2400);
    EXPECT_EQ(AndroidMetrics::HeightPixels(), 1080);
    EXPECT_EQ(AndroidMetrics::DensityDPI(), 390);
    EXPECT_FLOAT_EQ(AndroidMetrics::Density(), 390 / 160.0f);
    EXPECT_FLOAT_EQ(AndroidMetrics::ScaledDensity(), 390 / 160.0f * 1.25f);
    EXPECT_FLOAT_EQ(AndroidMetrics::ScreenDpi(), 390);
    {
        UiScene scene;
        auto& helper = UiCanvasHelper::Instance();
        // Two inches at 390 dots make 780 pixels, and 25.4 mm is one inch.
        EXPECT_FLOAT_EQ(helper.PhysicalSizeInInches_ToPixels(2), 780);
        EXPECT_FLOAT_EQ(helper.PhysicalSizeInMm_ToPixels(25.4f), 390);
    }
    // Read once: a changed display shows only when asked to read again.
    phone.Configure().metrics->xdpi = 200;
    EXPECT_FLOAT_EQ(AndroidMetrics::XDPI(), 400);
    AndroidMetrics::CalculateAndroidMetrics();
    EXPECT_FLOAT_EQ(AndroidMetrics::XDPI(), 200);
    // The metrics hold a pointer to a local device, so it is taken away before the device goes out
    // of scope.
    AndroidMetrics::UseDevice(nullptr);
}
