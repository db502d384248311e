#pragma once
// What the interface draws: a Graphic is a coloured shape in its rect transform's rectangle. Image draws a
// sprite plainly, as a nine-slice panel or partly filled (bars, cooldowns, radial timers); RawImage draws a whole
// texture (portraits, video frames). Graphics that are raycast targets catch the pointer.

#include "engine/render/Texture.h"
#include "engine/render/UiDrawList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>

#include <memory>

namespace Engine {

/// Appends a graphic's quads to the draw list: local points through the object's matrix to screen pixels,
/// colours times the group alpha, clipped by the masks above.
class UiPainter {
public:
    UiPainter(UiDrawList& list, const glm::mat4& toScreen, float alpha, bool clip, UiRect clipRect)
        : _list(list), _toScreen(toScreen), _alpha(alpha), _clip(clip), _clipRect(clipRect) {}

    /// An axis-aligned quad in local units; uv holds (u0, v0, u1, v1).
    void Quad(const std::shared_ptr<Texture>& texture, glm::vec2 min, glm::vec2 max, glm::vec4 uv, glm::vec4 color,
              bool alphaMask = false);
    /// Any four corners, counter-clockwise from the lower left (a repeated corner makes a triangle).
    void Quad(const std::shared_ptr<Texture>& texture, const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4],
              glm::vec4 color, bool alphaMask = false);
    int QuadCount() const { return _quads; }
    /// Masks: where on the stencil this graphic is drawn, or that it draws a mask's shape.
    void SetStencil(UiStencil stencil) { _stencil = stencil; }

private:
    UiDrawList& _list;
    glm::mat4 _toScreen;
    float _alpha;
    bool _clip;
    UiRect _clipRect;
    UiStencil _stencil;
    int _quads = 0;
};

class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& fields) {
        fields("color", &Graphic::_color);
        fields("raycastTarget", &Graphic::_raycastTarget);
    }

    glm::vec4 Color() const { return _color; }
    void SetColor(glm::vec4 color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    /// The colour that a control's look multiplies in (pressed, disabled); the graphic's own colour stays.
    glm::vec4 Tint() const { return _tint; }
    void SetTint(glm::vec4 tint) { _tint = tint; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    RectTransform* Rect() const;
    /// The size a layout gives it when asked for its preferred size; 0 when it has none.
    virtual glm::vec2 PreferredSize() const { return {0, 0}; }
    /// Called by the layout pass before drawing (text lays itself out and puts its glyphs in the atlas).
    virtual void Prepare(float /*scaleFactor*/) {}
    virtual void Paint(UiPainter& painter) const = 0;

protected:
    glm::vec4 DrawColor() const { return _color * _tint; }

private:
    glm::vec4 _color{1};
    glm::vec4 _tint{1};
    bool _raycastTarget = true;
};

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
/// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
using FillOrigin = int;

class Image : public Graphic {
public:
    static void Describe(Fields<Image>& fields) {
        fields.Base<Graphic>();
        fields("sprite", &Image::_sprite);
        fields("type", &Image::_type);
        fields("preserveAspect", &Image::_preserveAspect);
        fields("fillCenter", &Image::_fillCenter);
        fields("fillMethod", &Image::_fillMethod);
        fields("fillOrigin", &Image::_fillOrigin);
        fields("fillClockwise", &Image::_fillClockwise);
        fields("fillAmount", &Image::_fillAmount);
    }

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { _preserveAspect = value; }
    bool FillCenter() const { return _fillCenter; }
    void SetFillCenter(bool value) { _fillCenter = value; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value) { _fillClockwise = value; }
    float FillAmount() const { return _fillAmount; }
    /// Kept within 0..1.
    void SetFillAmount(float amount) { _fillAmount = glm::clamp(amount, 0.0f, 1.0f); }

    glm::vec2 PreferredSize() const override;
    void Paint(UiPainter& painter) const override;

private:
    void PaintSliced(UiPainter& painter, const UiRect& rect, glm::vec4 color) const;
    void PaintFilled(UiPainter& painter, const UiRect& rect, glm::vec4 color) const;

    std::shared_ptr<Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    bool _preserveAspect = false;
    bool _fillCenter = true;
    FillMethod _fillMethod = FillMethod::Radial360;
    FillOrigin _fillOrigin = 0;
    bool _fillClockwise = true;
    float _fillAmount = 1;
};

class RawImage : public Graphic {
public:
    static void Describe(Fields<RawImage>& fields) {
        fields.Base<Graphic>();
        fields("uvRect", &RawImage::_uvRect);
    }

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    /// x, y, width, height in texture fractions.
    glm::vec4 UvRect() const { return _uvRect; }
    void SetUvRect(glm::vec4 uv) { _uvRect = uv; }

    glm::vec2 PreferredSize() const override;
    void Paint(UiPainter& painter) const override;

private:
    std::shared_ptr<Texture> _texture;
    glm::vec4 _uvRect{0, 0, 1, 1};
};

} // namespace Engine
