// Draws the sample scene offscreen and writes it to a PNG: `render_sample [out.png] [width height]`.
#include "backend/Images.h"
#include "backend/Renderer.h"
#include "backend/Window.h"
#include "engine/assets/Assets.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "sample/SampleScene.h"

#include <chrono>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "quillmoor-sample.png";
    Backend::WindowOptions options;
    options.title = "Quillmoor sample";
    // The size counts only when both numbers are given; a lone width is ignored and the defaults
    // stay.
    if (argc > 3) {
        options.width = std::stoi(argv[2]);
        options.height = std::stoi(argv[3]);
    }
    options.vsync = false;
    std::string error;
    auto window = Backend::Window::Open(options, error);
    if (!window) {
        std::fprintf(stderr, "render_sample: %s\n", error.c_str());
        return 1;
    }
    // Needs the context that Open made current. Being declared after window, the renderer is also
    // destroyed before it, while the context still exists.
    Backend::Renderer renderer;
    if (!renderer.Init(error)) {
        std::fprintf(stderr, "render_sample: %s\n", error.c_str());
        return 1;
    }
    // The scene names its models by key, so the asset root and the loaders are set up before it is
    // built.
    Engine::Assets::SetRoot(QUILLMOOR_DATA_DIR);
    Engine::RegisterRenderAssets();
    Backend::RegisterImageLoader();
    // The picture takes the drawable size, not the requested one, so on a dense display the PNG
    // can be larger than the arguments say.
    const glm::ivec2 size = window->DrawableSize();
    Engine::Screen::SetSize(size.x, size.y);

    Engine::World world;
    Engine::Camera* camera = Backend::BuildSampleScene(world);
    const auto frame = Engine::RenderFrame::Gather(camera);
    // An untimed first draw keeps one-time setup out of the figure. The second draws the same
    // gathered frame, and its time is how long Draw takes to return.
    renderer.Draw(frame, nullptr, size);
    const auto start = std::chrono::steady_clock::now();
    renderer.Draw(frame, nullptr, size);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!renderer.SaveScreenshot(out, size, error)) {
        std::fprintf(stderr, "render_sample: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s: %dx%d, %zu triangles, %d draw calls, %.1f ms\n", out.c_str(), size.x, size.y,
                frame.TriangleCount(), renderer.DrawCalls(), ms);
    return 0;
}
