#pragma once
// A picture standing in the world, such as the tick or cross left where the player tapped. It is drawn in its
// object's XY plane (or turned to face the camera), sized by the sprite's pixels per unit and the object's
// scale, and tinted by its colour.

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <memory>
#include <string>

namespace Engine {

class SpriteRenderer : public Component {
public:
    static void Describe(Fields<SpriteRenderer>& fields) {
        fields("sprite", &SpriteRenderer::_spriteKey);
        fields("color", &SpriteRenderer::_color);
        fields("faceCamera", &SpriteRenderer::_faceCamera);
        fields("glow", &SpriteRenderer::_glow);
    }

    /// The sprite drawn: set directly, or loaded from the picture's key on first use.
    const Sprite* GetSprite() const;
    void SetSprite(Sprite sprite);
    void SetSpriteKey(std::string key);

    glm::vec4 Color() const { return _color; }
    void SetColor(glm::vec4 color) { _color = color; }
    bool FacesCamera() const { return _faceCamera; }
    void SetFacesCamera(bool on) { _faceCamera = on; }
    float Glow() const { return _glow; }
    void SetGlow(float glow) { _glow = glow; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::string _spriteKey;
    glm::vec4 _color{1};
    bool _faceCamera = false;
    float _glow = 0;

    mutable std::shared_ptr<Sprite> _sprite;
    mutable std::string _loadedKey;
};

} // namespace Engine
