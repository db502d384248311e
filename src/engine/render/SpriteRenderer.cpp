/*
 * Resolves a sprite from its key when it is asked for, and keeps the component in the render
 * registry while it is enabled.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/RenderRegistry.h"

namespace Engine {

const Sprite* SpriteRenderer::GetSprite() const {
    if (!_spriteKey.empty() && _loadedKey != _spriteKey) {
        // Recorded before the load, so a key that fails is logged once rather than on every call.
        _loadedKey = _spriteKey;
        try {
            _sprite = Assets::Load<Sprite>(_spriteKey);
        } catch (const std::exception& e) {
            _sprite.reset();
            Log::Error("{}: {}", DebugName(), e.what());
        }
    }
    return _sprite && _sprite->texture ? _sprite.get() : nullptr;
}

void SpriteRenderer::SetSprite(Sprite sprite) {
    _sprite = std::make_shared<Sprite>(std::move(sprite));
    // With both keys empty, GetSprite keeps this sprite and loads nothing.
    _spriteKey.clear();
    _loadedKey.clear();
}

void SpriteRenderer::SetSpriteKey(std::string key) {
    _spriteKey = std::move(key);
}

void SpriteRenderer::OnEnable() {
    RenderRegistry::Add(this);
}
void SpriteRenderer::OnDisable() {
    RenderRegistry::Remove(this);
}
void SpriteRenderer::OnDestroy() {
    RenderRegistry::Remove(this);
}

} // namespace Engine
