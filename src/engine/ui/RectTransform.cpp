/*
 * Computes a rectangle from its parent's rectangle and keeps the object's local position in step
 * with it. Size and Reference look up the parent chain when called, while Sync stores the
 * resulting position in the transform and remembers it in _written. A local position that differs
 * from _written means that something else moved the object, and Sync takes that move over into the
 * anchored position. The anchor, pivot and size setters call Sync before changing their field, so
 * that such a move is measured against the old reference.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/ClassCache.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {

UiRect UiRect::Intersect(const UiRect& o) const {
    glm::vec2 lo = glm::max(min, o.min);
    glm::vec2 hi = glm::min(Max(), o.Max());
    // Disjoint rectangles get size 0: spans 0..10 and 20..30 give lo 20 and hi 10, and the -10 is
    // raised to 0.
    return {lo, glm::max(hi - lo, glm::vec2(0))};
}

RectTransform* RectTransform::ParentRect() const {
    SceneObject* parent = Owner().Parent();
    return parent ? FindComponent<RectTransform>(*parent) : nullptr;
}

glm::vec2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect();
    if (!parent)
        return _sizeDelta;
    // A parent 400 wide, anchors 0.25 and 0.75 and a delta of 20 give 400 * 0.5 + 20 = 220.
    return parent->Size() * (_anchorMax - _anchorMin) + _sizeDelta;
}

UiRect RectTransform::LocalRect() const {
    glm::vec2 size = Size();
    return {-_pivot * size, size};
}

glm::vec2 RectTransform::Reference() const {
    const RectTransform* parent = ParentRect();
    if (!parent)
        return glm::vec2(0);
    UiRect rect = parent->LocalRect();
    // The pivot also picks the point between the two anchors; when they coincide, it drops out
    // here.
    return rect.min + rect.size * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

glm::vec2 RectTransform::AnchoredPosition() const {
    glm::vec2 local = glm::vec2(GetTransform().LocalPosition());
    if (_synced && local != _written)
        return local - _reference; // the transform was moved directly
    return _anchoredPosition;
}

void RectTransform::Sync() {
    Transform& transform = GetTransform();
    glm::vec3 local = transform.LocalPosition();
    if (_synced && glm::vec2(local) != _written)
        _anchoredPosition = glm::vec2(local) - _reference;
    _reference = Reference();
    _written = _reference + _anchoredPosition;
    _synced = true;
    if (glm::vec2(local) != _written)
        transform.SetLocalPosition({_written, local.z});
}

void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    Sync();
    _anchoredPosition = v;
    _synced = false; // the current local position no longer counts as a move
    Sync();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    Sync();
    _anchorMin = min;
    _anchorMax = max;
    SetAnchoredPosition(_anchoredPosition);
}

void RectTransform::SetPivot(glm::vec2 v) {
    Sync();
    _pivot = v;
    SetAnchoredPosition(_anchoredPosition);
}

void RectTransform::SetSizeDelta(glm::vec2 v) {
    Sync();
    _sizeDelta = v;
    // Children hang off this rectangle; they follow at the next layout pass or when they are read.
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const int i = axis == RectAxis::Horizontal ? 0 : 1;
    const RectTransform* parent = ParentRect();
    float parentSize = parent ? parent->Size()[i] : 0;
    glm::vec2 delta = _sizeDelta;
    // Size() solved for the delta: for 300 in a parent of 400 with anchors 0.25 and 0.75, the
    // delta is 300 - 200 = 100.
    delta[i] = size - parentSize * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(delta);
}

void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({0, 0});
    SetAnchoredPosition({0, 0});
}

std::array<glm::vec2, 4> RectTransform::WorldCorners() const {
    UiRect r = LocalRect();
    const glm::mat4& m = GetTransform().LocalToWorld();
    auto at = [&](float x, float y) { return glm::vec2(m * glm::vec4(x, y, 0, 1)); };
    glm::vec2 hi = r.Max();
    return {at(r.min.x, r.min.y), at(r.min.x, hi.y), at(hi.x, hi.y), at(hi.x, r.min.y)};
}

UiRect RectTransform::ScreenRect() const {
    auto corners = WorldCorners();
    glm::vec2 lo = corners[0], hi = corners[0];
    for (glm::vec2 c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return {lo, hi - lo};
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screen) const {
    glm::mat4 inverse = GetTransform().WorldToLocal();
    return glm::vec2(inverse * glm::vec4(screen, 0, 1));
}

void RectTransform::SetParent(SceneObject* parent, bool keepWorld) {
    // Position and size depend on the parent, so both are read before the object is moved under
    // the new one.
    glm::vec2 anchored = AnchoredPosition();
    const glm::vec2 size = Size();
    Owner().SetParent(parent, keepWorld);
    if (keepWorld) {
        // Stretched anchors now span another rectangle: keep the size it had on screen.
        if (RectTransform* parentRect = ParentRect())
            _sizeDelta = size - (_anchorMax - _anchorMin) * parentRect->Size();
        _anchoredPosition = glm::vec2(GetTransform().LocalPosition()) - Reference();
        // Without this, Sync could take the new local position for a move and subtract the old
        // parent's reference from it.
        _synced = false;
        Sync();
    } else {
        SetAnchoredPosition(anchored);
    }
}

} // namespace Engine
