#pragma once
// Pictures in and out: PNG and SVG files under data/ decoded into engine textures (SVG at the size its file
// gives), and PNG files written from pixels, for screenshots.

#include "engine/render/Texture.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Backend {

/// Null with the reason in error when the bytes are not a PNG or SVG picture.
std::shared_ptr<Engine::Texture> DecodeImage(const std::vector<uint8_t>& bytes, std::string_view name,
                                             std::string& error);
/// Assets::Load<Texture>(key) decodes the file through DecodeImage.
void RegisterImageLoader();
/// rgba holds width * height pixels, rows from the bottom up as textures keep them.
bool SavePng(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& rgba,
             std::string& error);

} // namespace Backend
