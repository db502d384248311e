/*
 * Turns images into textured quads for the interface's draw list. Image::Paint takes the local
 * rectangle and tinted colour, then chooses nine-slice, filled or plain drawing, while RawImage
 * draws a single quad. Both kinds end in the four-corner UiPainter::Quad, which moves the points
 * to the screen, applies the group alpha, drops what can't be seen and queues the rest. Clip and
 * stencil belong to the painter, so they must be set before painting starts.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {

void UiPainter::Quad(const std::shared_ptr<Texture>& texture, glm::vec2 min, glm::vec2 max, glm::vec4 uv,
                     glm::vec4 color, bool alphaMask) {
    const glm::vec2 corners[4] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
    const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
    Quad(texture, corners, uvs, color, alphaMask);
}

void UiPainter::Quad(const std::shared_ptr<Texture>& texture, const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4],
                     glm::vec4 color, bool alphaMask) {
    color.a *= _alpha;
    if (color.a <= 0 && !_stencil.WritesShape()) // an invisible mask still clips by its shape
        return;
    UiVertex v[4];
    // The bounds start inside out so that the first corner replaces them. They box the transformed
    // corners, so a rotated quad may pass the clip test though none of it lies inside.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (int i = 0; i < 4; ++i) {
        v[i].position = glm::vec2(_toScreen * glm::vec4(corners[i], 0, 1));
        v[i].uv = uvs[i];
        v[i].color = color;
        lo = glm::min(lo, v[i].position);
        hi = glm::max(hi, v[i].position);
    }
    if (_clip && !_clipRect.Overlaps(UiRect{lo, hi - lo}))
        return; // wholly masked away
    // A quad partly inside the clip is queued whole, along with the clip rectangle.
    _list.AddQuad(texture, v, UiBlend::Alpha, _clip, _clipRect.AsVec4(), alphaMask, _stencil);
    ++_quads;
}

RectTransform* Graphic::Rect() const {
    return Owner().GetComponent<RectTransform>();
}

glm::vec2 Image::PreferredSize() const {
    if (!_sprite)
        return {0, 0};
    // The lower limit keeps a pixelsPerUnit of zero from dividing by zero. A sprite 200 wide at 2
    // pixels per unit prefers 100.
    return _sprite->Size() / std::max(_sprite->pixelsPerUnit, 1e-4f);
}

void Image::Paint(UiPainter& painter) const {
    RectTransform* rt = Rect();
    if (!rt)
        return;
    UiRect rect = rt->LocalRect();
    glm::vec4 color = DrawColor();
    // A sliced image whose sprite has no border falls through to the plain quad, where
    // preserveAspect applies; the nine-slice itself ignores it.
    if (_type == ImageType::Sliced && _sprite && _sprite->border != glm::vec4(0)) {
        PaintSliced(painter, rect, color);
        return;
    }
    if (_preserveAspect && _sprite && _sprite->rect.z > 0 && _sprite->rect.w > 0) {
        const float aspect = _sprite->rect.z / _sprite->rect.w;
        glm::vec2 size = rect.size;
        // The side that is too long is cut down: a 2:1 sprite in a 300 by 100 rectangle becomes
        // 200 by 100.
        if (size.x / std::max(size.y, 1e-6f) > aspect)
            size.x = size.y * aspect;
        else
            size.y = size.x / aspect;
        // The pivot shares out the space left over: with 100 spare and a pivot of 0.5 the image
        // moves in by 50, with 0 it stays at the lower edge.
        rect.min += (rect.size - size) * rt->Pivot();
        rect.size = size;
    }
    if (_type == ImageType::Filled) {
        PaintFilled(painter, rect, color);
        return;
    }
    painter.Quad(_sprite ? _sprite->texture : nullptr, rect.min, rect.Max(),
                 _sprite ? _sprite->Uv() : glm::vec4(0, 0, 1, 1), color);
}

void Image::PaintSliced(UiPainter& painter, const UiRect& rect, glm::vec4 color) const {
    const float ppu = std::max(_sprite->pixelsPerUnit, 1e-4f);
    glm::vec4 border = _sprite->border / ppu; // left, bottom, right, top in canvas units
    // A panel smaller than its borders shrinks the borders, never turns them inside out.
    const float sx = border.x + border.z > rect.size.x ? rect.size.x / (border.x + border.z) : 1;
    const float sy = border.y + border.w > rect.size.y ? rect.size.y / (border.y + border.w) : 1;
    // Each axis shrinks separately. Borders of 30 and 30 in a panel 40 wide are scaled by 40/60 to
    // 20 each, which leaves the middle column no width.
    border *= glm::vec4(sx, sy, sx, sy);

    const glm::vec4 uv = _sprite->Uv();
    const glm::vec2 texSize =
        _sprite->texture ? glm::vec2(_sprite->texture->Width(), _sprite->texture->Height()) : _sprite->Size();
    // Uses the sprite's unshrunk border, so a small panel squeezes the whole corner picture
    // instead of cropping it. A border of 16 on a texture 256 wide spans 0.0625.
    const glm::vec4 uvBorder = _sprite->border / glm::vec4(texSize, texSize);

    // Four cut lines on each axis make a three by three grid, counted from the lower left. Corners
    // keep the border size, edges stretch along one axis and the centre along both.
    const float xs[4] = {rect.min.x, rect.min.x + border.x, rect.Max().x - border.z, rect.Max().x};
    const float ys[4] = {rect.min.y, rect.min.y + border.y, rect.Max().y - border.w, rect.Max().y};
    const float us[4] = {uv.x, uv.x + uvBorder.x, uv.z - uvBorder.z, uv.z};
    const float vs[4] = {uv.y, uv.y + uvBorder.y, uv.w - uvBorder.w, uv.w};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !_fillCenter)
                continue;
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0)
                continue;
            painter.Quad(_sprite->texture, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j], us[i + 1], vs[j + 1]},
                         color);
        }
}

void Image::PaintFilled(UiPainter& painter, const UiRect& rect, glm::vec4 color) const {
    if (_fillAmount <= 0)
        return;
    const std::shared_ptr<Texture> texture = _sprite ? _sprite->texture : nullptr;
    const glm::vec4 uv = _sprite ? _sprite->Uv() : glm::vec4(0, 0, 1, 1);
    // Texture coordinates follow the position in the full rectangle, so a partial fill uncovers
    // the picture rather than squeezing it.
    auto uvAt = [&](glm::vec2 local) {
        glm::vec2 t = (local - rect.min) / glm::max(rect.size, glm::vec2(1e-6f));
        return glm::vec2(uv.x + (uv.z - uv.x) * t.x, uv.y + (uv.w - uv.y) * t.y);
    };

    if (_fillMethod != FillMethod::Radial360) {
        const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
        glm::vec2 lo = rect.min, hi = rect.Max();
        // At 0.25 a bar 200 wide covers 0 to 50 from origin 0 and 150 to 200 from origin 1. Any
        // origin other than 1 fills from the left or bottom.
        const float length = rect.size[axis] * _fillAmount;
        if (_fillOrigin == 1)
            lo[axis] = hi[axis] - length;
        else
            hi[axis] = lo[axis] + length;
        glm::vec2 a = uvAt(lo), b = uvAt(hi);
        painter.Quad(texture, lo, hi, {a.x, a.y, b.x, b.y}, color);
        return;
    }

    // Radial: a fan from the centre, swept from the origin's direction, in a square space mapped onto the
    // rectangle so that a quarter of the amount is always a quarter of the rectangle.
    static constexpr float OriginAngles[4] = {-90, 0, 90, 180};
    const float start = OriginAngles[std::clamp(_fillOrigin, 0, 3)];
    const float direction = _fillClockwise ? -1.0f : 1.0f;
    const float end = start + direction * 360.0f * _fillAmount;
    // Pushes a direction out to the border of the square from -1 to 1 by making its larger
    // component 1: 30 degrees gives about (1, 0.58).
    auto edge = [](float degrees) {
        const float r = glm::radians(degrees);
        glm::vec2 d(std::cos(r), std::sin(r));
        return d / std::max(std::abs(d.x), std::abs(d.y));
    };
    // The outline needs each square corner the sweep passes; a straight line between its
    // neighbours would cut that corner off.
    std::vector<glm::vec2> points{edge(start)};
    constexpr float eps = 1e-3f;
    if (direction < 0) {
        // Corners lie at 45 degrees plus multiples of 90, and this finds the first one past the
        // start. From -90 clockwise that is -135; at half fill the end is -270, so -135 and -225
        // are added, making three triangles.
        float corner = std::floor((start - 45) / 90) * 90 + 45;
        if (corner >= start - eps)
            corner -= 90;
        // A corner that falls on the end is left out, because edge(end) adds that point and a
        // second copy would make an empty triangle.
        for (; corner > end + eps; corner -= 90)
            points.push_back(edge(corner));
    } else {
        // The same search upwards: from -90 the first corner is -45, and at a quarter fill the end
        // is 0, giving two triangles.
        float corner = std::ceil((start - 45) / 90) * 90 + 45;
        if (corner <= start + eps)
            corner += 90;
        for (; corner < end - eps; corner += 90)
            points.push_back(edge(corner));
    }
    points.push_back(edge(end));

    auto toLocal = [&](glm::vec2 p) { return rect.min + (p + 1.0f) * 0.5f * rect.size; };
    const glm::vec2 centre = rect.Center();
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        glm::vec2 a = toLocal(points[i]), b = toLocal(points[i + 1]);
        if (direction < 0)
            std::swap(a, b); // counter-clockwise corners
        const glm::vec2 corners[4] = {centre, a, b, b};
        const glm::vec2 uvs[4] = {uvAt(centre), uvAt(a), uvAt(b), uvAt(b)};
        painter.Quad(texture, corners, uvs, color);
    }
}

glm::vec2 RawImage::PreferredSize() const {
    if (!_texture)
        return {0, 0};
    // Only the shown part of the texture counts: a uvRect width of 0.5 on a texture 256 wide
    // prefers 128.
    return {_texture->Width() * _uvRect.z, _texture->Height() * _uvRect.w};
}

void RawImage::Paint(UiPainter& painter) const {
    RectTransform* rt = Rect();
    if (!rt)
        return;
    UiRect rect = rt->LocalRect();
    // The uvRect stores a size where Quad expects the far corner, so x 0.25 with width 0.5 becomes
    // 0.25 to 0.75.
    painter.Quad(_texture, rect.min, rect.Max(), {_uvRect.x, _uvRect.y, _uvRect.x + _uvRect.z, _uvRect.y + _uvRect.w},
                 DrawColor());
}

} // namespace Engine
