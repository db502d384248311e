/*
 * Registers loaders that turn asset keys into models and sprites, each sprite wrapping the texture
 * loaded by the same key.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Model.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Texture.h"

namespace Engine {

void RegisterRenderAssets() {
    Model::RegisterLoader();
    Assets::RegisterLoader<Sprite>([](std::string_view key) {
        auto sprite = std::make_shared<Sprite>();
        sprite->texture = Assets::Load<Texture>(key);
        sprite->rect = {0, 0, float(sprite->texture->Width()), float(sprite->texture->Height())};
        // A picture of 200 by 100 pixels becomes 2 by 1 units.
        sprite->pixelsPerUnit = 100;
        sprite->name = std::string(key);
        return sprite;
    });
}

} // namespace Engine
