#pragma once
// The game's data folder with every engine component type and asset loader registered, for tests that load
// real templates and scenes. Pictures need the backend to be decoded; here a picture is a blank texture of the
// size its file gives, so that sprites, sheets and clips load exactly as in the game.

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/render/Texture.h"
#include "engine/setup/EngineTypes.h"
#include "toolkit/ToolkitComponents.h"

#include <regex>
#include <stdexcept>
#include <string>

/// A texture of the width and height written in an SVG file's root, or 64x64 for anything else.
inline std::shared_ptr<Engine::Texture> BlankPicture(std::string_view key) {
    auto text = Engine::Assets::ReadText(key);
    if (!text)
        throw std::runtime_error(std::string(key) + ": no such picture");
    int width = 64, height = 64;
    std::smatch m;
    if (std::regex_search(*text, m, std::regex(R"(<svg[^>]*\bwidth="(\d+)\"[^>]*\bheight="(\d+)\")")))
        width = std::stoi(m[1]), height = std::stoi(m[2]);
    auto texture = std::make_shared<Engine::Texture>(width, height);
    texture->Fill({255, 255, 255, 255});
    texture->SetName(std::string(key));
    return texture;
}

inline void UseGameData() {
    Engine::Assets::SetRoot(QUILLMOOR_DATA_DIR);
    Engine::Audio::LoadMixer("sounds/mixer.json");
    Engine::RegisterEngineTypes();
    HobrenfelLab::RegisterToolkitComponents();
    Engine::Assets::RegisterLoader<Engine::Texture>(BlankPicture);
}
