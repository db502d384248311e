#pragma once
// Draws a gathered frame with OpenGL ES 3.0: meshes instanced, back faces culled, then blob shadows,
// translucent meshes, particles, lines and world sprites; fog in the shaders; bloom from the glowing parts at
// a quarter of the screen's size when the camera asks for it; then the interface on top. Textures are uploaded
// when their version changes, and portraits are drawn into their render targets before the frame.

#include "engine/render/RenderFrame.h"
#include "engine/render/UiDrawList.h"

#include <glm/glm.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Backend {

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Needs the window's context to be current. False with the reason in error when shaders fail.
    bool Init(std::string& error);
    /// Draws into the window's framebuffer of the given pixel size.
    void Draw(const Engine::RenderFrame& frame, const Engine::UiDrawList* ui, glm::ivec2 drawableSize);
    /// What was drawn last, as RGBA rows from the bottom up.
    std::vector<uint8_t> ReadPixels(glm::ivec2 size) const;
    bool SaveScreenshot(const std::filesystem::path& path, glm::ivec2 size, std::string& error) const;

    /// How many draw calls the last frame took.
    int DrawCalls() const;
    /// How many triangles the last frame's draw calls asked for, the interface's and the screen passes' included.
    size_t Triangles() const;
    /// Waits until everything asked of the GL so far is drawn: a timed frame then holds the rasteriser's work.
    void Finish();
    /// Milliseconds of a clear and one textured full-screen pass at this size: what every frame costs at least.
    double MeasureFloor(glm::ivec2 size);

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Backend
