/*
 * Converts between picture files and pixel arrays with SDL_image. DecodeImage turns file bytes
 * into an engine texture, and the loader registered here feeds it with asset files and turns its
 * errors into exceptions. SavePng goes the other way. Both flip the rows, because files start at
 * the top and textures at the bottom.
 */
#include "backend/Images.h"

#include "engine/assets/Assets.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include <cstring>
#include <stdexcept>

namespace Backend {
namespace {
bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}
} // namespace

// The name chooses the decoder: a lower-case ".svg" ending means SVG, and anything else is read as
// PNG. It also becomes the texture's name.
std::shared_ptr<Engine::Texture> DecodeImage(const std::vector<uint8_t>& bytes, std::string_view name,
                                             std::string& error) {
    if (bytes.empty()) {
        error = "the file is empty";
        return nullptr;
    }
    // The stream reads straight from the caller's bytes. Both load calls are told not to close it
    // (the 0 argument), so it is closed here exactly once.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    const bool svg = EndsWith(name, ".svg");
    SDL_Surface* decoded = svg ? IMG_LoadSizedSVG_RW(rw, 0, 0) : IMG_LoadTyped_RW(rw, 0, "PNG");
    SDL_RWclose(rw);
    if (!decoded || decoded->w <= 0 || decoded->h <= 0) {
        error = fmt::format("not a {} picture ({})", svg ? "SVG" : "PNG", IMG_GetError());
        if (decoded)
            SDL_FreeSurface(decoded);
        return nullptr;
    }
    // A picture decoded as RGBA already is read as it is, without a converted copy beside it.
    SDL_Surface* rgba = decoded;
    if (decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion makes a new surface, so the decoded one is freed whether or not it
        // worked.
        rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(decoded);
    }
    if (!rgba) {
        error = SDL_GetError();
        return nullptr;
    }
    std::vector<uint8_t> pixels(size_t(rgba->w) * size_t(rgba->h) * 4);
    SDL_LockSurface(rgba);
    // Copying goes row by row because a surface's pitch may be wider than width * 4. With a height
    // of 3, file row 0 lands in texture row 2.
    const size_t row = size_t(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) // files run top down, textures bottom up
        std::memcpy(&pixels[size_t(rgba->h - 1 - y) * row], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, row);
    SDL_UnlockSurface(rgba);
    const int width = rgba->w, height = rgba->h;
    SDL_FreeSurface(rgba);
    auto texture = std::make_shared<Engine::Texture>(width, height, std::move(pixels));
    texture->SetName(std::string(name));
    return texture;
}

void RegisterImageLoader() {
    Engine::Assets::RegisterLoader<Engine::Texture>([](std::string_view key) {
        auto bytes = Engine::Assets::ReadBytes(key);
        if (!bytes)
            throw std::runtime_error(fmt::format("{}: no such picture", key));
        std::string error;
        auto texture = DecodeImage(*bytes, key, error);
        if (!texture)
            throw std::runtime_error(fmt::format("{}: {}", key, error));
        return texture;
    });
}

// Requires exactly four bytes a pixel; a mismatch is refused before anything is allocated, since
// the copy below relies on it.
bool SavePng(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& rgba,
             std::string& error) {
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) {
        error = "the pixels do not match the picture's size";
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    const size_t row = size_t(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, &rgba[size_t(height - 1 - y) * row],
                    row);
    const bool ok = IMG_SavePNG(surface, path.string().c_str()) == 0;
    if (!ok)
        error = fmt::format("cannot write {} ({})", path.string(), IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace Backend
