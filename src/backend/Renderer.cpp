/*
 * Draws a frame with OpenGL ES 3. Renderer::Draw renders portraits into their own textures, then
 * the scene, then optional bloom, and the interface last. With bloom the scene goes to an
 * offscreen target holding colour and glow, which Bloom combines into the window's framebuffer.
 * State owns the GL names and two caches, of meshes and textures by id, filled on first use and
 * swept from time to time. Init must have succeeded with a current context before anything is
 * drawn. GL state carries over between the methods, so their order and what they restore at the
 * end matter.
 */
#include "backend/Renderer.h"

#include "backend/Images.h"
#include "backend/Shaders.h"
#include "engine/core/Log.h"
#include "engine/render/Model.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <limits>
#include <map>
#include <unordered_map>

namespace Backend {
namespace {

// Returns 0 with the driver's log in error when the source is rejected; Link relies on 0 as the
// failure value.
GLuint Compile(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof(log) - 1, nullptr, log);
        error = fmt::format("a {} shader does not compile: {}", kind == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint Link(const char* vertex, const char* fragment, std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs)
        return 0;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting attached shaders just marks them: GL keeps them until the program that uses them is
    // deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof(log) - 1, nullptr, log);
        error = fmt::format("a shader program does not link: {}", log);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// A linked program with its uniform locations remembered by name, so the driver is asked once for
// each. A name the linker dropped is cached as -1, which the glUniform calls ignore.
struct Program {
    GLuint id = 0;
    std::unordered_map<std::string, GLint> locations;
    GLint operator[](const std::string& name) {
        auto it = locations.find(name);
        if (it == locations.end())
            it = locations.emplace(name, glGetUniformLocation(id, name.c_str())).first;
        return it->second;
    }
};

// The weak pointer lets the cache notice that a mesh is gone without keeping it alive; Sweep then
// frees the GL objects.
struct GpuMesh {
    std::weak_ptr<const Engine::Mesh> source;
    GLuint vao = 0, vertices = 0, indices = 0;
};

// Serves uploaded pictures and render targets alike. For an uploaded picture, version and size
// tell what was last sent and framebuffer and depth stay 0.
struct GpuTexture {
    std::weak_ptr<Engine::Texture> source;
    GLuint id = 0;
    uint64_t version = 0;
    int width = 0, height = 0;
    GLuint framebuffer = 0, depth = 0; // render targets
    bool drawn = false;
};

// The offscreen images for bloom: colour, glow and depth at full size, and two quarter-size
// textures that the blur passes write in turn.
struct Target {
    int width = 0, height = 0;
    GLuint framebuffer = 0, color = 0, glow = 0, depth = 0;
    GLuint quarterA = 0, quarterB = 0, fboA = 0, fboB = 0;
    int qw = 0, qh = 0;
};

// Passing null pixels reserves storage without filling it. Clamping to the edge keeps a blur near
// one border from picking up the opposite one. The texture is left bound.
GLuint MakeColorTexture(int w, int h, GLenum filter) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLint(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GLint(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

// Leaves the new framebuffer bound; EnsureTarget and RenderTargetFor depend on that to attach more
// to it.
GLuint FramebufferFor(GLuint color) {
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    return fbo;
}

/// The bound vertex array reads mesh vertices from one buffer and an instance each from the other.
void MeshAttributes(GLuint vertices, GLuint instances) {
    using MV = Engine::MeshVertex;
    // glVertexAttribPointer records the buffer bound at that moment, so the vertex buffer is bound
    // for locations 0 to 3 and the instance buffer for the rest.
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MV), reinterpret_cast<void*>(offsetof(MV, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MV), reinterpret_cast<void*>(offsetof(MV, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(MV), reinterpret_cast<void*>(offsetof(MV, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(MV), reinterpret_cast<void*>(offsetof(MV, emission)));
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // An instance is read as seven vec4 values at locations 4 to 10. For i = 6 that is location 10
    // at byte 96, so the first 112 bytes of MeshInstance must keep this layout. The divisor of 1
    // advances them once per instance instead of per vertex.
    for (GLuint i = 0; i < 7; ++i) {
        glEnableVertexAttribArray(4 + i);
        glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, sizeof(Engine::MeshInstance),
                              reinterpret_cast<void*>(size_t(i) * 16));
        glVertexAttribDivisor(4 + i, 1);
    }
}

void Uniform(GLint at, glm::vec3 v) {
    glUniform3fv(at, 1, glm::value_ptr(v));
}

} // namespace

// Holds what has to survive between frames, and keeps GL types out of the Renderer class. The
// instance buffer is shared by meshes, shadows and particles, and is refilled before each of their
// draws.
struct Renderer::State {
    Program mesh, meshDissolve, shadow, particle, line, sprite, ui, downsample, blur, composite;
    GLuint quadVao = 0, quadBuffer = 0, instanceBuffer = 0;
    GLuint shadowVao = 0, particleVao = 0;
    GLuint lineVao = 0, lineBuffer = 0;
    GLuint spriteVao = 0, spriteBuffer = 0;
    GLuint uiVao = 0, uiVertices = 0, uiIndices = 0;
    GLuint emptyVao = 0;
    GLuint white = 0;
    // Small opaque batches, moved into the world on the CPU and drawn together in one call.
    GLuint joinedVao = 0, joinedVertices = 0, joinedIndices = 0, joinedInstance = 0;
    // Filled by Join during the opaque pass and emptied by DrawJoined at its end, so it holds one
    // scene's batches at a time.
    std::vector<Engine::MeshVertex> joinedVertexData;
    std::vector<uint32_t> joinedIndexData;
    std::unordered_map<uint64_t, GpuMesh> meshes;
    std::unordered_map<uint64_t, GpuTexture> textures;
    Target target;
    int drawCalls = 0;
    size_t triangles = 0;
    uint64_t frames = 0;
    bool dissolving = false; // which of the two mesh programs is in use between SetLighting and the next program

    GpuMesh& MeshFor(const std::shared_ptr<const Engine::Mesh>& mesh);
    GLuint TextureFor(const std::shared_ptr<Engine::Texture>& texture);
    GpuTexture& RenderTargetFor(const std::shared_ptr<Engine::Texture>& texture);
    void EnsureTarget(int w, int h);
    void Sweep();

    void SetLighting(const Engine::LightingValues& l, const Engine::FogValues& fog, glm::vec3 eye, const glm::mat4& vp);
    void DrawBatch(const Engine::MeshBatch& batch);
    bool Join(const Engine::MeshBatch& batch);
    void DrawJoined();
    void DrawScene(const Engine::RenderFrame& frame);
    void DrawPortrait(const Engine::PortraitRequest& request);
    void Bloom(const Engine::RenderFrame& frame, glm::ivec2 size);
    void DrawUi(const Engine::UiDrawList& ui, glm::ivec2 size);
};

Renderer::Renderer() : _state(std::make_unique<State>()) {}
Renderer::~Renderer() {
    // The context goes with the window; GL names die with it.
}

int Renderer::DrawCalls() const {
    return _state->drawCalls;
}

size_t Renderer::Triangles() const {
    return _state->triangles;
}

void Renderer::Finish() {
    glFinish();
}

// Builds the programs, vertex arrays and fixed buffers that drawing uses. It stops at the first
// failure with the reason in error.
bool Renderer::Init(std::string& error) {
    State& s = *_state;
    struct Source {
        Program* program;
        const char* vertex;
        const char* fragment;
    };
    // The #version line has to come first in a shader, so the DISSOLVE switch is put right after
    // it. One mesh source thereby gives two programs. These strings are named because the table
    // below keeps pointers into them.
    const std::string version = "#version 300 es\n", dissolve = version + "#define DISSOLVE\n";
    const std::string meshVertex = version + Shaders::MeshVertex, meshFragment = version + Shaders::MeshFragment;
    const std::string dissolveVertex = dissolve + Shaders::MeshVertex,
                      dissolveFragment = dissolve + Shaders::MeshFragment;
    const Source sources[] = {
        {&s.mesh, meshVertex.c_str(), meshFragment.c_str()},
        {&s.meshDissolve, dissolveVertex.c_str(), dissolveFragment.c_str()},
        {&s.shadow, Shaders::ShadowVertex, Shaders::ShadowFragment},
        {&s.particle, Shaders::ParticleVertex, Shaders::ParticleFragment},
        {&s.line, Shaders::LineVertex, Shaders::LineFragment},
        {&s.sprite, Shaders::SpriteVertex, Shaders::SpriteFragment},
        {&s.ui, Shaders::UiVertex, Shaders::UiFragment},
        {&s.downsample, Shaders::FullScreenVertex, Shaders::DownsampleFragment},
        {&s.blur, Shaders::FullScreenVertex, Shaders::BlurFragment},
        {&s.composite, Shaders::FullScreenVertex, Shaders::CompositeFragment},
    };
    // Link has already written the message when it returns 0, so nothing is added here.
    for (const auto& source : sources)
        if (!(source.program->id = Link(source.vertex, source.fragment, error)))
            return false;

    // The corners run around the square in the order a triangle fan needs, so four vertices give
    // two triangles.
    const float corners[] = {-1, -1, 1, -1, 1, 1, -1, 1};
    glGenBuffers(1, &s.quadBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, s.quadBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glGenBuffers(1, &s.instanceBuffer);

    // Makes a vertex array with the shared quad at location 0 and a number of per-instance vec4
    // values from location 1 on. The stride follows from that number: 16 bytes for a shadow, 48
    // for a particle, which the uploaded data has to match.
    auto quadWithInstances = [&](GLuint& vao, int vec4s) {
        glGenVertexArrays(1, &vao);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, s.quadBuffer);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 8, nullptr);
        glBindBuffer(GL_ARRAY_BUFFER, s.instanceBuffer);
        for (int i = 0; i < vec4s; ++i) {
            glEnableVertexAttribArray(GLuint(1 + i));
            glVertexAttribPointer(GLuint(1 + i), 4, GL_FLOAT, GL_FALSE, vec4s * 16,
                                  reinterpret_cast<void*>(size_t(i) * 16));
            glVertexAttribDivisor(GLuint(1 + i), 1);
        }
    };
    quadWithInstances(s.shadowVao, 1);
    quadWithInstances(s.particleVao, 3);

    glGenVertexArrays(1, &s.lineVao);
    glBindVertexArray(s.lineVao);
    glGenBuffers(1, &s.lineBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, s.lineBuffer);
    using LV = Engine::LineVertex;
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LV), reinterpret_cast<void*>(offsetof(LV, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(LV), reinterpret_cast<void*>(offsetof(LV, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, sizeof(LV), reinterpret_cast<void*>(offsetof(LV, across)));

    glGenVertexArrays(1, &s.spriteVao);
    glBindVertexArray(s.spriteVao);
    glGenBuffers(1, &s.spriteBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, s.spriteBuffer);
    glEnableVertexAttribArray(0);
    // A sprite vertex is five floats in 20 bytes: position first, then the texture coordinates at
    // byte 12. DrawScene fills its array in this order.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 20, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 20, reinterpret_cast<void*>(12));

    glGenVertexArrays(1, &s.uiVao);
    glBindVertexArray(s.uiVao);
    glGenBuffers(1, &s.uiVertices);
    glGenBuffers(1, &s.uiIndices);
    glBindBuffer(GL_ARRAY_BUFFER, s.uiVertices);
    // The index buffer binding is stored in the vertex array, so it is made while uiVao is bound.
    // The vertex buffer binding is not, which is why DrawUi binds that one again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.uiIndices);
    using UV = Engine::UiVertex;
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UV), reinterpret_cast<void*>(offsetof(UV, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UV), reinterpret_cast<void*>(offsetof(UV, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UV), reinterpret_cast<void*>(offsetof(UV, color)));

    // For the full-screen passes, which draw three vertices without reading any attribute.
    glGenVertexArrays(1, &s.emptyVao);

    // One instance that leaves the joined vertices where they are, whole and lit as they come.
    Engine::MeshInstance identity;
    identity.values = {std::numeric_limits<float>::max(), 0, 0, 1}; // filled everywhere, not dissolving
    glGenBuffers(1, &s.joinedInstance);
    glBindBuffer(GL_ARRAY_BUFFER, s.joinedInstance);
    glBufferData(GL_ARRAY_BUFFER, sizeof(identity), &identity, GL_STATIC_DRAW);
    glGenVertexArrays(1, &s.joinedVao);
    glBindVertexArray(s.joinedVao);
    glGenBuffers(1, &s.joinedVertices);
    // The buffer has no storage yet. The vertex array notes its name alone, and DrawJoined
    // supplies the data later.
    MeshAttributes(s.joinedVertices, s.joinedInstance);
    glGenBuffers(1, &s.joinedIndices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.joinedIndices);
    glBindVertexArray(0);
    glBindVertexArray(0);

    const uint8_t white[4] = {255, 255, 255, 255};
    // A single white pixel that TextureFor returns for a draw without a texture, so the shader has
    // something to sample in that case too.
    glGenTextures(1, &s.white);
    glBindTexture(GL_TEXTURE_2D, s.white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // GL holds on to an error until it is asked for, so one check here covers the calls above.
    if (GLenum e = glGetError(); e != GL_NO_ERROR) {
        error = fmt::format("setting up drawing failed (GL error {:#x})", e);
        return false;
    }
    return true;
}

// Uploads a mesh the first time its id is seen and afterwards returns the stored entry, so later
// changes to the vertices under the same id are not sent. The reference stays valid while other
// meshes are added, until Sweep erases the entry.
GpuMesh& Renderer::State::MeshFor(const std::shared_ptr<const Engine::Mesh>& mesh) {
    auto it = meshes.find(mesh->Id());
    if (it != meshes.end())
        return it->second;
    GpuMesh gpu;
    gpu.source = mesh;
    glGenVertexArrays(1, &gpu.vao);
    glBindVertexArray(gpu.vao);
    glGenBuffers(1, &gpu.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh->vertices.size() * sizeof(Engine::MeshVertex)), mesh->vertices.data(),
                 GL_STATIC_DRAW);
    // The shared instance buffer is recorded in the mesh's vertex array. DrawBatch can then
    // replace that buffer's contents without setting the attributes again.
    MeshAttributes(gpu.vertices, instanceBuffer);
    glGenBuffers(1, &gpu.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh->indices.size() * sizeof(uint32_t)), mesh->indices.data(),
                 GL_STATIC_DRAW);
    // Unbound so that a later index buffer binding elsewhere does not overwrite the one stored in
    // this vertex array.
    glBindVertexArray(0);
    return meshes.emplace(mesh->Id(), gpu).first->second;
}

// Gives the GL name to sample: the white pixel for null, the colour image for a render target, and
// otherwise a cached upload.
GLuint Renderer::State::TextureFor(const std::shared_ptr<Engine::Texture>& texture) {
    if (!texture)
        return white;
    if (texture->IsRenderTarget())
        return RenderTargetFor(texture).id;
    GpuTexture& gpu = textures[texture->Id()];
    if (!gpu.id) {
        gpu.source = texture;
        glGenTextures(1, &gpu.id);
    }
    // A new entry has size 0, so a picture with any pixels is uploaded at first sight even if its
    // version is 0. After that, only a changed version or size causes another upload. The filter
    // is set in the same step.
    if (gpu.version != texture->Version() || gpu.width != texture->Width() || gpu.height != texture->Height()) {
        glBindTexture(GL_TEXTURE_2D, gpu.id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture->Pixels().data());
        const GLint filter = texture->Filter() == Engine::TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gpu.version = texture->Version();
        gpu.width = texture->Width();
        gpu.height = texture->Height();
    }
    return gpu.id;
}

// Finds or makes the framebuffer that a texture is rendered into. A change of size drops the old
// objects and builds new ones, because the colour and depth images must match.
GpuTexture& Renderer::State::RenderTargetFor(const std::shared_ptr<Engine::Texture>& texture) {
    GpuTexture& gpu = textures[texture->Id()];
    if (gpu.id && (gpu.width != texture->Width() || gpu.height != texture->Height())) {
        glDeleteFramebuffers(1, &gpu.framebuffer);
        glDeleteRenderbuffers(1, &gpu.depth);
        glDeleteTextures(1, &gpu.id);
        // Sets id back to 0, which leads straight into the creation below.
        gpu = GpuTexture{};
    }
    if (!gpu.id) {
        gpu.source = texture;
        gpu.width = texture->Width();
        gpu.height = texture->Height();
        gpu.id = MakeColorTexture(gpu.width, gpu.height, GL_LINEAR);
        gpu.framebuffer = FramebufferFor(gpu.id);
        glGenRenderbuffers(1, &gpu.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, gpu.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, gpu.width, gpu.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gpu.depth);
        // The storage starts with undefined contents, so it is cleared to transparent for the case
        // that it is sampled before a portrait has been drawn.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    return gpu;
}

// Draw calls this before it starts on a frame, when no reference from MeshFor or TextureFor is in
// use. Erasing hands back the next iterator, so the loops step forward by hand only when an entry
// stays.
void Renderer::State::Sweep() {
    // Meshes and textures that nobody holds any more give their GL memory back.
    for (auto it = meshes.begin(); it != meshes.end();)
        if (it->second.source.expired()) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vertices);
            glDeleteBuffers(1, &it->second.indices);
            it = meshes.erase(it);
        } else {
            ++it;
        }
    for (auto it = textures.begin(); it != textures.end();)
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.id);
            if (it->second.framebuffer)
                glDeleteFramebuffers(1, &it->second.framebuffer);
            if (it->second.depth)
                glDeleteRenderbuffers(1, &it->second.depth);
            it = textures.erase(it);
        } else {
            ++it;
        }
}

// Keeps the offscreen images while the size stays the same and rebuilds them together when it
// changes. It ends with the window's framebuffer bound, so the caller binds the target itself.
void Renderer::State::EnsureTarget(int w, int h) {
    Target& t = target;
    if (t.framebuffer && t.width == w && t.height == h)
        return;
    if (t.framebuffer) {
        const GLuint textures[] = {t.color, t.glow, t.quarterA, t.quarterB};
        glDeleteTextures(4, textures);
        const GLuint fbos[] = {t.framebuffer, t.fboA, t.fboB};
        glDeleteFramebuffers(3, fbos);
        glDeleteRenderbuffers(1, &t.depth);
    }
    t.width = w;
    t.height = h;
    t.color = MakeColorTexture(w, h, GL_LINEAR);
    t.glow = MakeColorTexture(w, h, GL_LINEAR);
    t.framebuffer = FramebufferFor(t.color);
    // Goes to the framebuffer that FramebufferFor has just left bound.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, t.glow, 0);
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    const GLenum buffers[] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
    // A framebuffer writes its first attachment alone by default; without this call the glow
    // output would be lost. The setting is stored with the framebuffer, so once is enough.
    glDrawBuffers(2, buffers);
    // At 1280x720 the blur works on 320x180. The lower bound keeps a side shorter than 4 pixels
    // from becoming 0.
    t.qw = std::max(1, w / 4);
    t.qh = std::max(1, h / 4);
    t.quarterA = MakeColorTexture(t.qw, t.qh, GL_LINEAR);
    t.quarterB = MakeColorTexture(t.qw, t.qh, GL_LINEAR);
    t.fboA = FramebufferFor(t.quarterA);
    t.fboB = FramebufferFor(t.quarterB);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Prepares both mesh programs, since uniforms belong to a program and DrawBatch may switch between
// the two. It must run again whenever another program has been used.
void Renderer::State::SetLighting(const Engine::LightingValues& l, const Engine::FogValues& fog, glm::vec3 eye,
                                  const glm::mat4& vp) {
    // The plain program comes last and so stays in use, which is what setting dissolving to false
    // records below. Swapping the two would make DrawBatch draw with the wrong one.
    for (Program* p : {&meshDissolve, &mesh}) {
        glUseProgram(p->id);
        glUniformMatrix4fv((*p)["uViewProjection"], 1, GL_FALSE, glm::value_ptr(vp));
        Uniform((*p)["uEye"], eye);
        Uniform((*p)["uKeyDirection"], glm::normalize(l.keyDirection));
        Uniform((*p)["uKeyColor"], l.keyColor * l.keyIntensity);
        Uniform((*p)["uSky"], l.skyColor);
        Uniform((*p)["uGround"], l.groundColor);
        Uniform((*p)["uRim"], l.rimColor);
        glUniform1f((*p)["uRimStrength"], l.rimStrength);
        glUniform4f((*p)["uFog"], fog.enabled ? 1.0f : 0.0f, fog.start, fog.end, 0);
        Uniform((*p)["uFogColor"], fog.color);
    }
    dissolving = false;
}

// Draws one submesh for all instances of the batch in a single call. It needs SetLighting to have
// run, with no other program put in use since. A submesh number out of range throws.
void Renderer::State::DrawBatch(const Engine::MeshBatch& batch) {
    const Engine::SubMesh& sub = batch.mesh->subMeshes.at(batch.subMesh);
    GpuMesh& gpu = MeshFor(batch.mesh);
    // Only a batch in which something dissolves pays for the dissolve's varying and its discard.
    const bool dissolves = std::any_of(batch.instances.begin(), batch.instances.end(),
                                       [](const Engine::MeshInstance& i) { return i.values.y > 0; });
    // The program changes only when this batch differs from the one before, which saves a switch
    // between batches of the same kind.
    if (dissolves != dissolving) {
        glUseProgram(dissolves ? meshDissolve.id : mesh.id);
        dissolving = dissolves;
    }
    // The upload replaces the previous batch's instances; the mesh's vertex array already reads
    // from this buffer.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batch.instances.size() * sizeof(Engine::MeshInstance)),
                 batch.instances.data(), GL_STREAM_DRAW);
    glBindVertexArray(gpu.vao);
    // The start is given in bytes: a firstIndex of 300 means byte 1200.
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(sub.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(size_t(sub.firstIndex) * sizeof(uint32_t)),
                            GLsizei(batch.instances.size()));
    ++drawCalls;
    // A submesh of 36 indices drawn for 10 instances adds 12 * 10 = 120.
    triangles += sub.indexCount / 3 * batch.instances.size();
}

// Returns false with nothing appended when the batch does not qualify, and the caller then draws
// it on its own.
bool Renderer::State::Join(const Engine::MeshBatch& batch) {
    // Every call costs the rasteriser as much as a few hundred vertices, so the small batches of a frame are moved
    // into the world here, with their instance's colour and glow multiplied in, and drawn in one call. Only a batch
    // whose every instance is whole (filled, not dissolving) and glows in grey can be: its look is then all in its
    // vertices.
    constexpr size_t MostVertices = 4096;
    const Engine::Mesh& mesh = *batch.mesh;
    const Engine::SubMesh& sub = mesh.subMeshes.at(batch.subMesh);
    // The whole mesh counts, not just the submesh, because its vertices are copied in full for
    // each instance. 500 vertices with 8 instances make 4000 and fit; with 9 they make 4500 and do
    // not.
    if (mesh.vertices.size() * batch.instances.size() > MostVertices || sub.indexCount == 0)
        return false;
    // The instances are checked before any is copied, so a late misfit cannot leave half a batch
    // behind.
    for (const Engine::MeshInstance& in : batch.instances)
        if (in.values.x < 1 || in.values.y > 0 || in.emission.r != in.emission.g || in.emission.g != in.emission.b)
            return false;
    for (const Engine::MeshInstance& in : batch.instances) {
        // Taken before the copy, as the mesh's indices start from 0. If 100 vertices are already
        // there, index 5 becomes 105.
        const auto base = uint32_t(joinedVertexData.size());
        // The upper 3x3 part turns the normal without moving it, as a direction must not take on
        // the translation.
        const glm::mat3 turn(in.world);
        for (const Engine::MeshVertex& v : mesh.vertices) {
            Engine::MeshVertex w;
            w.position = glm::vec3(in.world * glm::vec4(v.position, 1.0f));
            w.normal = turn * v.normal;
            w.color = v.color * in.color;
            // The three channels were found equal above, so red stands for them in the single
            // emission value of a vertex.
            w.emission = v.emission * in.emission.r;
            joinedVertexData.push_back(w);
        }
        for (uint32_t i = 0; i < sub.indexCount; ++i)
            joinedIndexData.push_back(base + mesh.indices[sub.firstIndex + i]);
    }
    return true;
}

// Draws what Join collected, using the uniforms that SetLighting has set. With nothing collected
// it makes no call at all.
void Renderer::State::DrawJoined() {
    if (joinedIndexData.empty())
        return;
    // The last separate batch may have left the dissolve program in use; these vertices belong to
    // whole instances and take the plain one.
    if (dissolving) {
        glUseProgram(mesh.id);
        dissolving = false;
    }
    // Bound first, because the index upload below goes to whichever index buffer the bound vertex
    // array holds.
    glBindVertexArray(joinedVao);
    glBindBuffer(GL_ARRAY_BUFFER, joinedVertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(joinedVertexData.size() * sizeof(Engine::MeshVertex)),
                 joinedVertexData.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(joinedIndexData.size() * sizeof(uint32_t)), joinedIndexData.data(),
                 GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(joinedIndexData.size()), GL_UNSIGNED_INT, nullptr, 1);
    ++drawCalls;
    triangles += joinedIndexData.size() / 3;
    // Emptied for the next scene, which may be in the same frame after a portrait. The vectors
    // keep their memory, so later frames rarely allocate.
    joinedVertexData.clear();
    joinedIndexData.clear();
}

// Draws into whatever framebuffer and viewport the caller has set, so portraits and the main view
// share it. Solid things come first and fill the depth buffer; shadows, translucent meshes,
// particles, lines and sprites then blend over them in that order.
void Renderer::State::DrawScene(const Engine::RenderFrame& frame) {
    const glm::mat4 vp = frame.projection * frame.view;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW); // models wind outward-facing triangles clockwise as seen in a left-handed view
    glDisable(GL_BLEND);
    SetLighting(frame.lighting, frame.fog, frame.cameraPosition, vp);
    // Joined batches are drawn after the separate ones, whatever their place in the list. The
    // depth test settles what is in front, so the order among opaque batches does not alter the
    // picture.
    for (const auto& batch : frame.opaque)
        if (!Join(batch))
            DrawBatch(batch);
    DrawJoined();

    // From here on depth is tested but not written: solid things still hide what lies behind them,
    // while blended ones do not cut holes into each other.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    if (!frame.shadows.empty()) {
        glUseProgram(shadow.id);
        glUniformMatrix4fv(shadow["uViewProjection"], 1, GL_FALSE, glm::value_ptr(vp));
        glUniform1f(shadow["uStrength"], frame.lighting.shadowStrength);
        std::vector<glm::vec4> blobs;
        // Packed as centre and radius into one vec4, the single instance value that shadowVao was
        // set up with.
        for (const auto& b : frame.shadows)
            blobs.push_back(glm::vec4(b.center, b.radius));
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(blobs.size() * sizeof(glm::vec4)), blobs.data(), GL_STREAM_DRAW);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // The negative offset pulls the blobs slightly towards the viewer, so they do not flicker
        // against a surface at the same depth.
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1, -4);
        glBindVertexArray(shadowVao);
        glDrawArraysInstanced(GL_TRIANGLE_FAN, 0, 4, GLsizei(blobs.size()));
        glDisable(GL_POLYGON_OFFSET_FILL);
        ++drawCalls;
        triangles += 2 * blobs.size();
    }

    if (!frame.translucent.empty()) {
        glEnable(GL_CULL_FACE);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Needed again because the shadow pass may have put its own program in use, which the
        // dissolving flag knows nothing about.
        SetLighting(frame.lighting, frame.fog, frame.cameraPosition, vp);
        for (const auto& batch : frame.translucent)
            DrawBatch(batch);
        glDisable(GL_CULL_FACE);
    }

    // The inverse of the view matrix holds the camera's axes in world space in its first three
    // columns. The particle shader receives them as its right, up and forward directions.
    const glm::mat4 pose = glm::inverse(frame.view);
    const glm::vec3 right = glm::vec3(pose[0]), up = glm::vec3(pose[1]), forward = glm::vec3(pose[2]);
    if (!frame.particles.empty()) {
        glUseProgram(particle.id);
        glUniformMatrix4fv(particle["uViewProjection"], 1, GL_FALSE, glm::value_ptr(vp));
        Uniform(particle["uRight"], glm::normalize(right));
        Uniform(particle["uUp"], glm::normalize(up));
        Uniform(particle["uForward"], glm::normalize(forward));
        glBindVertexArray(particleVao);
        for (const auto& batch : frame.particles) {
            if (batch.instances.empty())
                continue;
            glUniform1i(particle["uLook"], int(batch.look));
            glUniform1f(particle["uGlow"], batch.glow);
            // The source factor of 1 treats the colour as already multiplied by its alpha. An
            // additive batch then adds to the picture without darkening what is behind it.
            glBlendFunc(GL_ONE, batch.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
            glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batch.instances.size() * sizeof(Engine::ParticleInstance)),
                         batch.instances.data(), GL_STREAM_DRAW);
            glDrawArraysInstanced(GL_TRIANGLE_FAN, 0, 4, GLsizei(batch.instances.size()));
            ++drawCalls;
            triangles += 2 * batch.instances.size();
        }
    }

    if (!frame.lines.empty()) {
        glUseProgram(line.id);
        glUniformMatrix4fv(line["uViewProjection"], 1, GL_FALSE, glm::value_ptr(vp));
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindVertexArray(lineVao);
        for (const auto& batch : frame.lines) {
            glUniform1f(line["uGlow"], batch.glow);
            glBindBuffer(GL_ARRAY_BUFFER, lineBuffer);
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batch.vertices.size() * sizeof(Engine::LineVertex)),
                         batch.vertices.data(), GL_STREAM_DRAW);
            // Lines arrive as ready triangles, three vertices for each, so a segment has a width
            // that plain GL lines would not guarantee.
            glDrawArrays(GL_TRIANGLES, 0, GLsizei(batch.vertices.size()));
            ++drawCalls;
            triangles += batch.vertices.size() / 3;
        }
    }

    if (!frame.sprites.empty()) {
        glUseProgram(sprite.id);
        glUniformMatrix4fv(sprite["uViewProjection"], 1, GL_FALSE, glm::value_ptr(vp));
        glUniform1i(sprite["uTexture"], 0);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindVertexArray(spriteVao);
        glActiveTexture(GL_TEXTURE0);
        for (const auto& draw : frame.sprites) {
            // The rectangle holds one corner in xy and the opposite one in zw. For (0, 0, 1, 1)
            // the order is (0,0), (1,0), (1,1), (0,1), and the four corners of the draw have to go
            // around in the same way.
            const glm::vec2 uv[4] = {
                {draw.uv.x, draw.uv.y}, {draw.uv.z, draw.uv.y}, {draw.uv.z, draw.uv.w}, {draw.uv.x, draw.uv.w}};
            float vertices[20];
            for (int i = 0; i < 4; ++i) {
                vertices[i * 5 + 0] = draw.corners[i].x;
                vertices[i * 5 + 1] = draw.corners[i].y;
                vertices[i * 5 + 2] = draw.corners[i].z;
                vertices[i * 5 + 3] = uv[i].x;
                vertices[i * 5 + 4] = uv[i].y;
            }
            // Texture, colour and glow belong to the single sprite, so each one takes its own draw
            // call.
            glBindTexture(GL_TEXTURE_2D, TextureFor(draw.texture));
            glUniform4fv(sprite["uColor"], 1, glm::value_ptr(draw.color));
            glUniform1f(sprite["uGlow"], draw.glow);
            glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer);
            glBufferData(GL_ARRAY_BUFFER, sizeof(vertices), vertices, GL_STREAM_DRAW);
            glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
            ++drawCalls;
            triangles += 2;
        }
    }
    // Depth writing has to be back on before the next clear, since glClear leaves the depth buffer
    // alone while the mask is off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// Renders one model into its texture by building a small frame and passing it to DrawScene. Model
// and target must not be null, which Draw checks. Its calls and triangles count towards the
// frame's totals.
void Renderer::State::DrawPortrait(const Engine::PortraitRequest& request) {
    GpuTexture& gpu = RenderTargetFor(request.target);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
    glViewport(0, 0, gpu.width, gpu.height);
    // Cleared to full transparency, so the model can be laid over whatever the interface shows
    // behind it.
    glClearColor(0, 0, 0, 0);
    glClearDepthf(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Engine::RenderFrame frame;
    frame.view = request.view;
    frame.projection = request.projection;
    frame.cameraPosition = request.eye;
    // Lit from over the viewer's shoulder, so that the face the portrait shows is the bright one.
    const glm::vec3 forward = glm::normalize(glm::vec3(glm::inverse(request.view)[2]));
    frame.lighting.keyDirection = glm::normalize(forward + glm::vec3(0.3f, -0.8f, 0));
    for (const auto& part : request.model->parts)
        for (uint32_t slot = 0; slot < part.mesh->subMeshes.size(); ++slot) {
            if (part.mesh->subMeshes[slot].indexCount == 0)
                continue;
            Engine::MeshInstance instance;
            instance.world = glm::translate(glm::mat4(1), part.pivot);
            // Reads as whole (1) and not dissolving (0), followed by the mesh's extent along x.
            instance.values = {1, 0, part.mesh->bounds.min.x, part.mesh->bounds.max.x};
            // A translucent submesh has to go to its own list, since DrawScene blends that one and
            // leaves depth unwritten for it.
            auto& list = part.mesh->subMeshes[slot].translucent ? frame.translucent : frame.opaque;
            list.push_back({part.mesh, slot, part.mesh->subMeshes[slot].translucent, 0, {instance}});
        }
    DrawScene(frame);
    gpu.drawn = true;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Shrinks the glow image to a quarter, blurs it twice and adds it to the scene in the window's
// framebuffer. It expects EnsureTarget and DrawScene to have filled the target before.
void Renderer::State::Bloom(const Engine::RenderFrame& frame, glm::ivec2 size) {
    Target& t = target;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyVao);
    glActiveTexture(GL_TEXTURE0);

    glBindFramebuffer(GL_FRAMEBUFFER, t.fboA);
    glViewport(0, 0, t.qw, t.qh);
    glUseProgram(downsample.id);
    glUniform1i(downsample["uSource"], 0);
    // One pixel of the full-size source, not of the quarter-size image being written.
    glUniform2f(downsample["uTexel"], 1.0f / float(t.width), 1.0f / float(t.height));
    glBindTexture(GL_TEXTURE_2D, t.glow);
    glDrawArrays(GL_TRIANGLES, 0, 3);

    glUseProgram(blur.id);
    glUniform1i(blur["uSource"], 0);
    // A round blurs sideways from A into B and then upright from B back into A. A texture must not
    // be read while it is written, hence the two, and the result ends up in A after both rounds.
    for (int pass = 0; pass < 2; ++pass) {
        glBindFramebuffer(GL_FRAMEBUFFER, t.fboB);
        glUniform2f(blur["uStep"], 1.0f / float(t.qw), 0);
        glBindTexture(GL_TEXTURE_2D, t.quarterA);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindFramebuffer(GL_FRAMEBUFFER, t.fboA);
        glUniform2f(blur["uStep"], 0, 1.0f / float(t.qh));
        glBindTexture(GL_TEXTURE_2D, t.quarterB);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    glUseProgram(composite.id);
    glUniform1i(composite["uScene"], 0);
    glUniform1i(composite["uBloom"], 1);
    glUniform1f(composite["uIntensity"], frame.lighting.bloomIntensity);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, t.quarterA);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Back to unit 0, because the interface binds its textures to whichever unit is active.
    glActiveTexture(GL_TEXTURE0);
    // One for the downsample, four for the two blur rounds and one for the composite.
    drawCalls += 6;
    triangles += 6; // one screen-covering triangle a pass
}

// Draws the interface's batches in list order over what the bound framebuffer already holds.
// Vertices and indices are uploaded once, and the batches pick their ranges out of them.
void Renderer::State::DrawUi(const Engine::UiDrawList& ui, glm::ivec2 size) {
    if (ui.batches.empty())
        return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glUseProgram(this->ui.id);
    // Falls back to the pixel size when the list names no screen size, which also keeps the
    // division for scale away from zero.
    const glm::vec2 screen = ui.screenSize.x > 0 && ui.screenSize.y > 0 ? ui.screenSize : glm::vec2(size);
    glUniform2f(this->ui["uScreen"], screen.x, screen.y);
    glUniform1i(this->ui["uTexture"], 0);
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiVertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(ui.vertices.size() * sizeof(Engine::UiVertex)), ui.vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(ui.indices.size() * sizeof(uint32_t)), ui.indices.data(),
                 GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    // Clip rectangles come in interface units and glScissor wants pixels. A 640x360 interface on a
    // 1280x720 window gives a scale of 2, so a clip at x = 100 starts at pixel 200.
    const glm::vec2 scale = glm::vec2(size) / screen;
    const bool stencil = ui.UsesStencil();
    if (stencil) {
        // Clearing respects both the scissor rectangle and the stencil mask, so these are opened
        // up before the whole buffer is set to 0.
        glDisable(GL_SCISSOR_TEST);
        glStencilMask(0xFF);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
        glEnable(GL_STENCIL_TEST);
    }
    for (const auto& batch : ui.batches) {
        if (batch.indexCount == 0)
            continue;
        if (stencil) {
            const auto& st = batch.stencil;
            // A batch shows where the stencil equals its ref. A shape with ref 0 that increments
            // leaves 1 inside itself, content with ref 1 then appears there and nowhere else, and
            // a decrementing shape with ref 1 takes it back to 0.
            glStencilFunc(GL_EQUAL, st.ref, 0xFF);
            const GLenum pass = st.op == Engine::UiStencilOp::Increment   ? GL_INCR
                                : st.op == Engine::UiStencilOp::Decrement ? GL_DECR
                                                                          : GL_KEEP;
            glStencilOp(GL_KEEP, GL_KEEP, pass);
            const GLboolean color = st.colorWrite ? GL_TRUE : GL_FALSE;
            // With colour writing off, a shape marks the stencil without being seen.
            glColorMask(color, color, color, color);
            glUniform1f(this->ui["uShapeAlpha"], st.WritesShape() ? 0.5f : -1.0f);
        } else {
            glUniform1f(this->ui["uShapeAlpha"], -1.0f);
        }
        if (batch.clip) {
            glEnable(GL_SCISSOR_TEST);
            // GL rejects a negative width or height, so an inverted rectangle is cut to 0 and
            // hides the batch.
            glScissor(GLint(batch.clipRect.x * scale.x), GLint(batch.clipRect.y * scale.y),
                      GLsizei(std::max(0.0f, batch.clipRect.z * scale.x)),
                      GLsizei(std::max(0.0f, batch.clipRect.w * scale.y)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBlendFunc(GL_SRC_ALPHA, batch.blend == Engine::UiBlend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        glBindTexture(GL_TEXTURE_2D, TextureFor(batch.texture));
        glUniform1i(this->ui["uAlphaMask"], batch.alphaMask ? 1 : 0);
        glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(size_t(batch.firstIndex) * sizeof(uint32_t)));
        ++drawCalls;
        triangles += batch.indexCount / 3;
    }
    if (stencil) {
        glDisable(GL_STENCIL_TEST);
        // The last batch may have switched colour writing off, and that would also block the next
        // frame's clear.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// Starts the counts afresh, then draws portraits, scene, bloom and interface. A null ui leaves the
// interface out.
void Renderer::Draw(const Engine::RenderFrame& frame, const Engine::UiDrawList* ui, glm::ivec2 size) {
    State& s = *_state;
    s.drawCalls = 0;
    s.triangles = 0;
    // Sweeping walks both caches in full, so it is done once in 120 draws, about every two seconds
    // at 60 frames a second.
    if (++s.frames % 120 == 0)
        s.Sweep();
    // Portraits come first so that the interface can show them in the same frame. They change the
    // framebuffer and viewport, which are set anew below.
    for (const auto& request : frame.portraits)
        if (request.model && request.target)
            s.DrawPortrait(request);

    // Glow from nothing is nothing: a scene with nothing in it (the boot screen's) skips the bloom's passes, whose
    // result would be its clear colour alone.
    const bool sceneEmpty = frame.opaque.empty() && frame.translucent.empty() && frame.shadows.empty() &&
                            frame.particles.empty() && frame.lines.empty() && frame.sprites.empty();
    // The size check matters for a minimised window: EnsureTarget cannot build usable images with
    // a side of 0.
    const bool bloom = frame.hasCamera && frame.bloom && !sceneEmpty && size.x > 0 && size.y > 0;
    if (bloom) {
        s.EnsureTarget(size.x, size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, s.target.framebuffer);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, size.x, size.y);
    // The clears below skip the depth buffer if its mask is off, so it is turned on explicitly.
    glDepthMask(GL_TRUE);
    glClearDepthf(1);
    if (bloom) {
        const glm::vec4 clear = frame.clearColor, none{0, 0, 0, 0};
        // The two images need different values, while a plain glClear would fill both with the
        // background colour and make the whole background glow. The glow image starts at zero.
        glClearBufferfv(GL_COLOR, 0, glm::value_ptr(clear));
        glClearBufferfv(GL_COLOR, 1, glm::value_ptr(none));
        glClear(GL_DEPTH_BUFFER_BIT);
    } else {
        glClearColor(frame.clearColor.r, frame.clearColor.g, frame.clearColor.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Without a camera the frame consists of the clear colour and the interface.
    if (frame.hasCamera)
        s.DrawScene(frame);
    if (bloom)
        s.Bloom(frame, size);
    // The interface comes after the bloom, so it neither glows nor gets blurred. Bloom has left
    // the window's framebuffer bound, and that is where it goes.
    if (ui)
        s.DrawUi(*ui, size);
    // Checked once for the whole frame. An error is logged and the game carries on.
    if (GLenum e = glGetError(); e != GL_NO_ERROR)
        Engine::Log::Error("drawing a frame failed (GL error {:#x})", e);
}

double Renderer::MeasureFloor(glm::ivec2 size) {
    // The cheapest frame worth the name: a clear and one textured pass over the whole screen.
    State& s = *_state;
    if (size.x <= 0 || size.y <= 0)
        return 0;
    // The composite pass samples these textures, so they have to exist; what they contain does not
    // matter for the timing.
    s.EnsureTarget(size.x, size.y);
    // Finishes earlier work first, so that it is not counted in the measured time.
    glFinish();
    constexpr int repeats = 10;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, size.x, size.y);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glBindVertexArray(s.emptyVao);
        glUseProgram(s.composite.id);
        glUniform1i(s.composite["uScene"], 0);
        glUniform1i(s.composite["uBloom"], 1);
        glUniform1f(s.composite["uIntensity"], 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, s.target.color);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, s.target.quarterA);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glActiveTexture(GL_TEXTURE0);
        // Waits within the loop, since GL otherwise just queues the work and the clock would stop
        // before it is done.
        glFinish();
    }
    // The mean of the ten passes, in milliseconds.
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / repeats;
}

// Reads the window's framebuffer from the bottom row up, the order SavePng expects. A zero or
// negative side gives an empty result without touching GL.
std::vector<uint8_t> Renderer::ReadPixels(glm::ivec2 size) const {
    std::vector<uint8_t> pixels(size_t(std::max(0, size.x)) * size_t(std::max(0, size.y)) * 4);
    if (pixels.empty())
        return pixels;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

bool Renderer::SaveScreenshot(const std::filesystem::path& path, glm::ivec2 size, std::string& error) const {
    auto pixels = ReadPixels(size);
    // Starts at byte 3, the first pixel's alpha, and moves on a pixel at a time. An empty picture
    // passes through untouched, and SavePng then refuses it with a message.
    for (size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255; // the window is opaque, whatever alpha the last pass left
    return SavePng(path, size.x, size.y, pixels, error);
}

} // namespace Backend
