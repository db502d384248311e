#pragma once
// A button's answer to a press: a disc of colour appears under the finger or the mouse, grows and fades, clipped
// to the button's own shape (its other children are not). A tap fades it in and out at once; a held press keeps it
// bright until release.
// Its disc is a pooled texture, held from the press until the ripple clears.

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/PointerEvents.h"
#include "toolkit/TweenInterfaces.h"

#include <glm/glm.hpp>

#include <memory>

namespace Engine {
class Image;
class Mask;
} // namespace Engine

namespace HobrenfelLab {

class IUiRippleVfx {
public:
    virtual ~IUiRippleVfx() = default;
    virtual void Enable(bool enabled) = 0;
};

class UiRippleVfx : public Engine::Component,
                    public IUiRippleVfx,
                    public Engine::IPointerDownHandler,
                    public Engine::IPointerUpHandler {
public:
    static void Describe(Engine::Fields<UiRippleVfx>& fields) {
        fields("_rippleColor", &UiRippleVfx::_rippleColor);
        fields("_rippleSize", &UiRippleVfx::_rippleSize);
        fields("_effectDuration", &UiRippleVfx::_effectDuration);
        fields("_scaleFactor", &UiRippleVfx::_scaleFactor);
        fields("_applyMask", &UiRippleVfx::_applyMask);
        fields("_holdOnPress", &UiRippleVfx::_holdOnPress);
        fields("_customRipplePosition", &UiRippleVfx::_customRipplePosition);
        fields("_ripplePosition", &UiRippleVfx::_ripplePosition);
    }

    static constexpr float _alphaFactorMax = 1.0f; // the shown ripple
    static constexpr float _alphaFactorMin = 0.3f; // where a held ripple ends after release

    void Enable(bool enabled) override { SetEnabled(enabled); }
    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;

    /// The ripple's image once it was first pressed; null before.
    Engine::Image* Ripple() const;
    const std::shared_ptr<Engine::Texture>& GeneratedTexture() const { return _generatedTexture; }

    void SetRippleColor(glm::vec4 color) { _rippleColor = color; }
    void SetRippleSize(int pixels) { _rippleSize = pixels; }
    void SetEffectDuration(float seconds) { _effectDuration = seconds; }
    void SetScaleFactor(float factor) { _scaleFactor = factor; }
    void SetApplyMask(bool apply) { _applyMask = apply; }
    void SetHoldOnPress(bool hold) { _holdOnPress = hold; }
    void SetCustomRipplePosition(bool custom, glm::vec2 position) {
        _customRipplePosition = custom;
        _ripplePosition = position;
    }

protected:
    void OnDestroy() override;

private:
    void CreateRipple();
    /// The holder takes the button's picture as it is now (a pressed look has the same outline).
    void CopyShape();
    /// Where the ripple goes: in the button's own space, under the screen point.
    glm::vec2 AnchoredPositionOf(glm::vec2 screenPoint) const;
    void ClearWhenFaded();
    void ClearCache();

    glm::vec4 _rippleColor{1, 1, 1, 1};
    int _rippleSize = 100;        // pixels, the disc's diameter at the press
    float _effectDuration = 0.3f; // seconds
    float _scaleFactor = 2;       // the disc grows to this many times its size
    bool _applyMask = true;
    bool _holdOnPress = true;
    bool _customRipplePosition = false;
    glm::vec2 _ripplePosition{0};

    Engine::Ref<Engine::Mask> _mask;
    Engine::Ref<Engine::Image> _rippleSprite;
    Engine::Ref<Engine::Image> _rippleShape; // the holder's invisible copy of the button's picture
    std::shared_ptr<Engine::Texture> _generatedTexture;
    TweenHandle _fadeTweener;
    TweenHandle _scaleTweener;
};

} // namespace HobrenfelLab
