#pragma once
// A view that scrolls its content by dragging, the wheel or its scrollbars, with inertia after a flick and an
// elastic edge (or a hard one). Its position is also read and set as a fraction: 0 is the left or bottom end.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Scrollbar;

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    static void Describe(Fields<ScrollRect>& fields) {
        fields("content", &ScrollRect::_content);
        fields("viewport", &ScrollRect::_viewport);
        fields("horizontal", &ScrollRect::_horizontal);
        fields("vertical", &ScrollRect::_vertical);
        fields("movementType", &ScrollRect::_movement);
        fields("elasticity", &ScrollRect::_elasticity);
        fields("inertia", &ScrollRect::_inertia);
        fields("decelerationRate", &ScrollRect::_decelerationRate);
        fields("scrollSensitivity", &ScrollRect::_scrollSensitivity);
        fields("horizontalScrollbar", &ScrollRect::_horizontalScrollbar);
        fields("verticalScrollbar", &ScrollRect::_verticalScrollbar);
    }

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = Ref<RectTransform>(content); }
    /// The visible window; its own rectangle when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = Ref<RectTransform>(viewport); }
    void SetDirections(bool horizontal, bool vertical) { _horizontal = horizontal, _vertical = vertical; }
    void SetMovementType(ScrollMovement movement) { _movement = movement; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    void SetScrollbars(Scrollbar* horizontal, Scrollbar* vertical);

    /// 0..1 on each axis: 0 shows the left or bottom end of the content.
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetAxis(0, value); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetAxis(1, value); }
    glm::vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {0, 0}; }
    bool IsDragging() const { return _dragging; }

    Event<glm::vec2> OnValueChanged;

    void OnInitializePotentialDrag(PointerEventData&) override { _velocity = {0, 0}; }
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    void LateUpdate() override;

private:
    /// The content's bounds in the viewport's local space.
    UiRect ContentBounds() const;
    /// How far the content must move to sit within the viewport.
    glm::vec2 Offset(glm::vec2 delta) const;
    void SetAxis(int axis, float value);
    void MoveContent(glm::vec2 delta);
    void UpdateScrollbars();

    Ref<RectTransform> _content, _viewport;
    bool _horizontal = true, _vertical = true;
    ScrollMovement _movement = ScrollMovement::Elastic;
    float _elasticity = 0.1f; // seconds to spring back
    bool _inertia = true;
    float _decelerationRate = 0.135f; // velocity kept after one second
    float _scrollSensitivity = 50;    // canvas units per wheel step
    Ref<Scrollbar> _horizontalScrollbar, _verticalScrollbar;

    glm::vec2 _velocity{0};
    bool _dragging = false;
    glm::vec2 _pointerStart{0}, _contentStart{0};
    glm::vec2 _previousContent{0};
    glm::vec2 _lastReported{-1};
    bool _settingFromScrollbar = false;
};

} // namespace Engine
