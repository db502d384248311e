#pragma once
// The placement of an interface object inside its parent's rectangle: anchors (fractions of the parent),
// a pivot (a fraction of its own rectangle), an anchored position and a size delta, in canvas units.
// It writes the object's local position, so that tweens of the transform and of the anchored position agree.

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <glm/glm.hpp>

#include <array>

namespace Engine {

class SceneObject;

/// An axis-aligned rectangle: x, y of the lower left corner, width, height.
struct UiRect {
    glm::vec2 min{0};
    glm::vec2 size{0};

    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    bool Overlaps(const UiRect& o) const {
        return min.x < o.min.x + o.size.x && o.min.x < min.x + size.x && min.y < o.min.y + o.size.y &&
               o.min.y < min.y + size.y;
    }
    UiRect Intersect(const UiRect& o) const;
    glm::vec4 AsVec4() const { return {min.x, min.y, size.x, size.y}; }
};

enum class RectAxis { Horizontal, Vertical };

class RectTransform : public Component {
public:
    static void Describe(Fields<RectTransform>& fields) {
        fields("anchorMin", &RectTransform::_anchorMin);
        fields("anchorMax", &RectTransform::_anchorMax);
        fields("pivot", &RectTransform::_pivot);
        fields("anchoredPosition", &RectTransform::_anchoredPosition);
        fields("sizeDelta", &RectTransform::_sizeDelta);
    }

    glm::vec2 AnchorMin() const { return _anchorMin; }
    glm::vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMin(glm::vec2 v) { SetAnchors(v, _anchorMax); }
    void SetAnchorMax(glm::vec2 v) { SetAnchors(_anchorMin, v); }
    /// Keeps the anchored position.
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    glm::vec2 Pivot() const { return _pivot; }
    void SetPivot(glm::vec2 v);
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 v);
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(glm::vec2 v);
    /// Makes the rectangle this wide or tall, whatever its anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    /// Anchors and size delta that stretch it over the whole parent.
    void Stretch();

    /// The size of the rectangle in canvas units.
    glm::vec2 Size() const;
    /// The rectangle in its own local space (the pivot is the origin).
    UiRect LocalRect() const;
    /// Corners in screen pixels: lower left, upper left, upper right, lower right.
    std::array<glm::vec2, 4> WorldCorners() const;
    /// The screen-pixel bounds of the corners.
    UiRect ScreenRect() const;
    /// A screen point in this rectangle's local space; nullopt-free because the transform is invertible
    /// unless scaled to 0, which gives a point far away.
    glm::vec2 ScreenToLocal(glm::vec2 screen) const;
    bool ContainsScreenPoint(glm::vec2 screen) const { return LocalRect().Contains(ScreenToLocal(screen)); }

    RectTransform* ParentRect() const;
    /// Moves under parent. keepWorld keeps the screen placement, otherwise the anchored position is kept.
    void SetParent(SceneObject* parent, bool keepWorld = false);

    /// Writes the local position from the anchored position against the parent as it is now. The layout pass
    /// calls this every frame; a move of the transform since the last call becomes the new anchored position.
    void Sync();

protected:
    void Awake() override { Sync(); }

private:
    glm::vec2 Reference() const;

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _anchoredPosition{0};
    glm::vec2 _sizeDelta{100};
    glm::vec2 _reference{0}; // the anchor point in the parent at the last sync
    glm::vec2 _written{0};   // the local position written then
    bool _synced = false;
};

} // namespace Engine
