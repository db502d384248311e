// The backend against Mesa's software rasteriser, with no display: the window, drawing, pictures and input.
#include "backend/Images.h"
#include "backend/Renderer.h"
#include "backend/Window.h"
#include "engine/assets/Assets.h"
#include "engine/render/Portraits.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Screen.h"
#include "sample/SampleScene.h"
#include "support/TestWorld.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

// Gives each test a fresh window and renderer. Members are destroyed in reverse order of
// declaration, so the renderer goes while its window still exists; keep window declared first.
struct Offscreen : testing::Test {
    // Runs once for the suite. The data root and the loaders are in place before a test asks for a
    // model or a picture.
    static void SetUpTestSuite() {
        Engine::Assets::SetRoot(QUILLMOOR_DATA_DIR);
        Engine::RegisterRenderAssets();
        Backend::RegisterImageLoader();
    }
    void SetUp() override {
        Backend::WindowOptions options;
        options.width = 320;
        options.height = 180;
        options.vsync = false;
        std::string error;
        window = Backend::Window::Open(options, error);
        // A failed assertion in SetUp keeps the test body from running, so no test draws without a
        // window or a working renderer.
        ASSERT_TRUE(window) << error;
        ASSERT_TRUE(renderer.Init(error)) << error;
        // The drawable may differ from the 320 by 180 asked for, so the tests take their sizes and
        // pixel positions from what the window reports.
        size = window->DrawableSize();
        Engine::Screen::SetSize(size.x, size.y);
    }
    // Reads one RGBA pixel, four bytes each, with row 0 at the bottom. At a width of 320, pixel
    // (1, 2) starts at byte (2 * 320 + 1) * 4 = 2564. The position must lie inside size.
    glm::u8vec4 Pixel(const std::vector<uint8_t>& p, int x, int y) const {
        const size_t i = (size_t(y) * size_t(size.x) + size_t(x)) * 4;
        return {p[i], p[i + 1], p[i + 2], p[i + 3]};
    }
    std::unique_ptr<Backend::Window> window;
    Backend::Renderer renderer;
    glm::ivec2 size{0};
};

TEST_F(Offscreen, DrawsTheSampleSceneInTheGamesColours) {
    TestWorld world;
    Engine::Camera* camera = Backend::BuildSampleScene(world);
    const auto frame = Engine::RenderFrame::Gather(camera);
    renderer.Draw(frame, nullptr, size);
    const auto pixels = renderer.ReadPixels(size);
    // The top corners show the dark navy background through the fog; somewhere pink and cyan glow.
    for (int x : {1, size.x - 2}) {
        // Rows run bottom up, so size.y - 2 is next to the top edge.
        const auto c = Pixel(pixels, x, size.y - 2);
        EXPECT_LT(c.r, 40);
        EXPECT_LT(c.g, 30);
        EXPECT_GT(c.b, c.r);
    }
    int pink = 0, cyan = 0;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const auto c = Pixel(pixels, x, y);
            // Each comparison adds 0 or 1. The colour (252, 104, 178) counts as pink: red is over
            // 180, blue over 120, and red beats green by more than 40.
            pink += c.r > 180 && c.b > 120 && c.r > c.g + 40;
            cyan += c.g > 190 && c.b > 190 && c.r < 150;
        }
    EXPECT_GT(pink, 50);
    EXPECT_GT(cyan, 50);

    const auto path = std::filesystem::temp_directory_path() / "quillmoor-backend-test.png";
    std::string error;
    ASSERT_TRUE(renderer.SaveScreenshot(path, size, error)) << error;
    auto bytes = std::vector<uint8_t>(std::filesystem::file_size(path));
    FILE* f = std::fopen(path.string().c_str(), "rb");
    ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), f), bytes.size());
    std::fclose(f);
    std::filesystem::remove(path);
    // Decoding the saved file with the image loader checks the writer and the reader against each
    // other, row order included.
    auto decoded = Backend::DecodeImage(bytes, "shot.png", error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->Width(), size.x);
    // Rows stay bottom up through the file and back.
    const auto back = Pixel(pixels, size.x / 2, 3);
    const auto read = decoded->GetPixel(size.x / 2, 3);
    // Converting to three components leaves alpha out of the comparison.
    EXPECT_EQ(glm::ivec3(read), glm::ivec3(back));
}

TEST_F(Offscreen, SmallBatchesDrawnInOneCallLookAsWhenDrawnOneByOne) {
    TestWorld world;
    Engine::Camera* camera = Backend::BuildSampleScene(world);
    const auto joined = Engine::RenderFrame::Gather(camera);
    // With more than two opaque batches there is something to join, so the call counts below can
    // tell the two ways of drawing apart.
    ASSERT_GT(joined.opaque.size(), 2u);
    renderer.Draw(joined, nullptr, size);
    const auto together = renderer.ReadPixels(size);
    const int togetherCalls = renderer.DrawCalls();
    const size_t togetherTriangles = renderer.Triangles();
    // A glow that is not quite grey keeps a batch to a call of its own, and looks the same.
    auto apart = joined;
    for (auto& batch : apart.opaque)
        for (auto& instance : batch.instances)
            instance.emission.b = std::nextafter(instance.emission.b, 2.0f);
    renderer.Draw(apart, nullptr, size);
    const auto oneByOne = renderer.ReadPixels(size);
    // Joining must save at least one call less than there are opaque batches. With 5 batches and 3
    // calls when joined, drawing them apart has to take 7 or more.
    EXPECT_LE(togetherCalls + int(joined.opaque.size()) - 1, renderer.DrawCalls());
    EXPECT_EQ(togetherTriangles, renderer.Triangles()) << "the same triangles, fewer calls";
    int different = 0, worst = 0;
    for (size_t i = 0; i < together.size(); ++i) {
        const int d = std::abs(int(together[i]) - int(oneByOne[i]));
        // Counts single colour bytes, not pixels; a difference of up to 2 steps in 255 passes as
        // rounding.
        different += d > 2;
        worst = std::max(worst, d);
    }
    EXPECT_LE(different, 8) << "worst " << worst; // a few edge pixels may round the other way
}

TEST_F(Offscreen, DrawsAPortraitOnceAndShowsItThroughTheInterface) {
    // Portraits are shared between tests, so the list is emptied first; a leftover request would
    // upset the count of one below.
    Engine::Portraits::Reset();
    auto portrait = Engine::Portraits::Get("models/samples/heart.json", 64);
    // Asking again for the same model and size returns the same texture and adds no second request
    // to the frame.
    EXPECT_EQ(Engine::Portraits::Get("models/samples/heart.json", 64), portrait);
    const auto frame = Engine::RenderFrame::Gather(nullptr);
    ASSERT_EQ(frame.portraits.size(), 1u);

    Engine::UiDrawList ui;
    ui.screenSize = glm::vec2(size);
    const glm::vec2 s(size);
    // The four corners go round the whole screen with texture coordinates from 0 to 1, so the
    // portrait is stretched over the full picture and its middle lands in the middle of the
    // screen.
    const Engine::UiVertex quad[4] = {{{0, 0}, {0, 0}, glm::vec4(1)},
                                      {{s.x, 0}, {1, 0}, glm::vec4(1)},
                                      {{s.x, s.y}, {1, 1}, glm::vec4(1)},
                                      {{0, s.y}, {0, 1}, glm::vec4(1)}};
    ui.AddQuad(portrait, quad, Engine::UiBlend::Alpha, false, {});
    // One Draw both renders the requested portrait and shows it through the interface, so the
    // picture must be ready before the quad that uses it.
    renderer.Draw(frame, &ui, size);
    const auto pixels = renderer.ReadPixels(size);
    // Transparent around the model, the heart's pink in the middle; the frame had no camera, so black elsewhere.
    EXPECT_EQ(glm::ivec3(Pixel(pixels, 1, 1)), glm::ivec3(0));
    const auto middle = Pixel(pixels, size.x / 2, size.y / 2);
    EXPECT_GT(middle.r, 140);
    EXPECT_GT(middle.r, middle.g);
    Engine::Portraits::Reset();
}

TEST(Window, SaysWhyWhenThereIsNoDisplay) {
    const char* before = std::getenv("SDL_VIDEODRIVER");
    // The value is copied because setenv may invalidate the pointer that getenv returned. The
    // pointer itself is later only compared with null, to tell an unset variable from an empty
    // one.
    const std::string saved = before ? before : "";
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    std::string error;
    auto window = Backend::Window::Open({}, error);
    // The environment belongs to the whole process, so it is put back for the tests that open a
    // real window afterwards.
    if (before)
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    EXPECT_FALSE(window);
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
}

TEST(Window, TurnsSdlEventsIntoInputWithTheOriginAtTheBottomLeft) {
    using Type = Engine::InputEvent::Type;
    // Mouse positions arrive in window points and are scaled to pixels, then flipped: (10, 20)
    // becomes x = 20 and y = 720 - 40 = 680.
    const glm::ivec2 windowSize{640, 360}, drawable{1280, 720}; // a dense display: two pixels a point
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_RIGHT;
    down.button.x = 10;
    down.button.y = 20;
    SDL_Event finger{};
    finger.type = SDL_FINGERMOTION;
    // SDL gives touches as fractions of the window: 0.25 of 1280 is x = 320, and 0.25 of 720 from
    // the top is y = 540. The movement of 0.1 turns into -72.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.25f;
    finger.tfinger.dy = 0.1f;
    finger.tfinger.fingerId = 7;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    // This key is set by its symbol and the back key below by its scancode alone, so Translate has
    // to look at both.
    key.key.keysym.sym = SDLK_7;
    SDL_Event back{};
    back.type = SDL_KEYDOWN;
    back.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_Event synthetic{};
    synthetic.type = SDL_MOUSEBUTTONDOWN;
    // SDL can send a made-up mouse press along with a touch. Passing it on would report one tap
    // twice.
    synthetic.button.which = SDL_TOUCH_MOUSEID;

    auto e = Backend::Window::Translate(down, windowSize, drawable);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->type, Type::MouseDown);
    EXPECT_EQ(e->button, Engine::MouseButton::Right);
    EXPECT_EQ(e->position, glm::vec2(20, 680));
    e = Backend::Window::Translate(finger, windowSize, drawable);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->type, Type::TouchMove);
    EXPECT_EQ(e->position, glm::vec2(320, 540));
    EXPECT_FLOAT_EQ(e->delta.y, -72); // down the glass is down the screen
    EXPECT_EQ(e->fingerId, 7);
    e = Backend::Window::Translate(key, windowSize, drawable);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->key, Engine::Key::Digit7);
    e = Backend::Window::Translate(back, windowSize, drawable);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->type, Type::Back);
    EXPECT_FALSE(Backend::Window::Translate(synthetic, windowSize, drawable)); // the touch itself is reported
}

TEST(Images, DecodesSvgAtItsOwnSizeAndRejectsOtherBytes) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                            R"(<rect x="0" y="10" width="40" height="10" fill="#FC68B2"/></svg>)";
    std::string error;
    auto texture = Backend::DecodeImage({svg.begin(), svg.end()}, "icon.svg", error);
    ASSERT_TRUE(texture) << error;
    EXPECT_EQ(texture->Width(), 40);
    EXPECT_EQ(texture->Height(), 20);
    // The rectangle fills the lower half of the file, which is the bottom rows of the texture.
    EXPECT_EQ(texture->GetPixel(20, 2), glm::u8vec4(0xFC, 0x68, 0xB2, 255));
    EXPECT_EQ(texture->GetPixel(20, 17).a, 0);

    const std::string junk = "not a picture";
    EXPECT_FALSE(Backend::DecodeImage({junk.begin(), junk.end()}, "broken.png", error));
    EXPECT_FALSE(error.empty());
}

TEST(Images, EveryPictureUnderDataDecodes) {
    Engine::Assets::SetRoot(QUILLMOOR_DATA_DIR);
    size_t count = 0;
    for (const char* extension : {".svg", ".png"})
        for (const auto& key : Engine::Assets::List("", extension)) {
            auto bytes = Engine::Assets::ReadBytes(key);
            // An unreadable file ends the test, while a picture that fails to decode is reported
            // and the loop goes on, so one run lists the bad ones together.
            ASSERT_TRUE(bytes) << key;
            std::string error;
            auto texture = Backend::DecodeImage(*bytes, key, error);
            EXPECT_TRUE(texture) << key << ": " << error;
            if (texture) {
                EXPECT_GT(texture->Width(), 0) << key;
                ++count;
            }
        }
    // A wrong data root would list no files and pass without checking anything; the minimum count
    // prevents that.
    EXPECT_GT(count, 10u);
}

} // namespace
