/*
 * Moves a content rectangle behind a viewport in answer to drags, the wheel, scrollbars and its
 * own velocity. Each of these works out a shift and passes it to MoveContent, which drops disabled
 * axes, writes the anchored position and refreshes the scrollbars. Offset is the shared test for
 * the edges: it returns the correction that would bring the content back, zero when none is
 * needed. LateUpdate runs inertia and the spring, measures the velocity of a drag, and raises
 * OnValueChanged when the normalized position differs from the last one reported.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"

#include <algorithm>
#include <cmath>

namespace Engine {

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = _viewport.Get())
        return v;
    return Owner().GetComponent<RectTransform>();
}

void ScrollRect::SetScrollbars(Scrollbar* horizontal, Scrollbar* vertical) {
    _horizontalScrollbar = Ref<Scrollbar>(horizontal);
    _verticalScrollbar = Ref<Scrollbar>(vertical);
    auto hook = [this](int axis) {
        return [this, axis](float value) {
            if (_settingFromScrollbar)
                return;
            // While the flag is set, UpdateScrollbars returns at once, so the bar that caused the
            // move is not written to from inside its own callback.
            _settingFromScrollbar = true;
            SetAxis(axis, value);
            _settingFromScrollbar = false;
        };
    };
    if (horizontal)
        horizontal->OnValueChanged.AddOwned(this, hook(0));
    if (vertical)
        vertical->OnValueChanged.AddOwned(this, hook(1));
    UpdateScrollbars();
}

UiRect ScrollRect::ContentBounds() const {
    RectTransform* content = _content.Get();
    RectTransform* viewport = Viewport();
    if (!content || !viewport)
        return {};
    // The corners go through screen space into the viewport's space, so scaling or rotation of the
    // content is included. The start values are beyond any real corner, so the first one replaces
    // both.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (glm::vec2 corner : content->WorldCorners()) {
        glm::vec2 p = viewport->ScreenToLocal(corner);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo, hi - lo};
}

glm::vec2 ScrollRect::Offset(glm::vec2 delta) const {
    RectTransform* viewport = Viewport();
    if (!viewport)
        return {0, 0};
    const UiRect view = viewport->LocalRect();
    UiRect bounds = ContentBounds();
    // Tests a move before it is made: the result is the correction needed after the content has
    // shifted by delta.
    bounds.min += delta;
    glm::vec2 offset{0};
    const bool enabled[2] = {_horizontal, _vertical};
    for (int a = 0; a < 2; ++a) {
        if (!enabled[a])
            continue;
        // Content smaller than the view keeps to the view's top or left edge.
        const float excess = bounds.size[a] - view.size[a];
        if (excess <= 0) {
            offset[a] = a == 0 ? view.min[a] - bounds.min[a] : view.Max()[a] - bounds.Max()[a];
            continue;
        }
        // With a view of 0..100 and content at 20..320, the left edge shows a gap of 20 and the
        // offset is -20.
        if (bounds.min[a] > view.min[a])
            offset[a] = view.min[a] - bounds.min[a];
        else if (bounds.Max()[a] < view.Max()[a])
            offset[a] = view.Max()[a] - bounds.Max()[a];
    }
    return offset;
}

// Measures how much of the excess lies before the view's lower edge: content 300 long in a view of
// 100 has an excess of 200, and 50 hidden at the left gives 0.25. The result is not clamped, so
// content pulled past an edge reads below 0 or above 1.
glm::vec2 ScrollRect::NormalizedPosition() const {
    RectTransform* viewport = Viewport();
    if (!viewport || !_content)
        return {0, 0};
    const UiRect view = viewport->LocalRect();
    const UiRect bounds = ContentBounds();
    glm::vec2 out{0};
    for (int a = 0; a < 2; ++a) {
        const float excess = bounds.size[a] - view.size[a];
        if (excess <= 0)
            out[a] = view.min[a] > bounds.min[a] ? 1.0f : 0.0f;
        else
            out[a] = (view.min[a] - bounds.min[a]) / excess;
    }
    return out;
}

void ScrollRect::SetAxis(int axis, float value) {
    RectTransform* viewport = Viewport();
    RectTransform* content = _content.Get();
    if (!viewport || !content)
        return;
    const UiRect view = viewport->LocalRect();
    const UiRect bounds = ContentBounds();
    const float excess = bounds.size[axis] - view.size[axis];
    // The inverse of NormalizedPosition: 0.25 of an excess of 200 puts the content's edge 50
    // before the view's.
    const float wantedMin = view.min[axis] - value * excess;
    glm::vec2 delta{0};
    delta[axis] = wantedMin - bounds.min[axis];
    MoveContent(delta);
    // Otherwise leftover inertia would carry the content away from the position just set.
    _velocity[axis] = 0;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    SetAxis(0, position.x);
    SetAxis(1, position.y);
}

void ScrollRect::MoveContent(glm::vec2 delta) {
    RectTransform* content = _content.Get();
    if (!content || delta == glm::vec2(0))
        return;
    if (!_horizontal)
        delta.x = 0;
    if (!_vertical)
        delta.y = 0;
    content->SetAnchoredPosition(content->AnchoredPosition() + delta);
    UpdateScrollbars();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != MouseButton::Left || !IsActiveAndEnabled() || !_content)
        return;
    _dragging = true;
    _velocity = {0, 0};
    // Both start points stay fixed for the whole drag, and OnDrag derives each position from them.
    _pointerStart = Viewport()->ScreenToLocal(data.position);
    _contentStart = _content->AnchoredPosition();
}

namespace {
// Resistance for pulling past an edge: the result keeps the sign, grows ever more slowly and stays
// below viewSize. A pull of 100 in a view of 100 gives (1 - 1 / 1.55) * 100, about 35.5.
float RubberDelta(float overStretching, float viewSize) {
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}
} // namespace

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!_dragging || data.button != MouseButton::Left || !_content)
        return;
    const glm::vec2 pointer = Viewport()->ScreenToLocal(data.position);
    // Starting from the drag's origin instead of the last position keeps the resistance from being
    // applied again on top of itself with each event.
    glm::vec2 position = _contentStart + (pointer - _pointerStart);
    if (!_horizontal)
        position.x = _content->AnchoredPosition().x;
    if (!_vertical)
        position.y = _content->AnchoredPosition().y;
    const glm::vec2 current = _content->AnchoredPosition();
    glm::vec2 offset = Offset(position - current);
    if (_movement == ScrollMovement::Clamped) {
        position += offset;
    } else if (_movement == ScrollMovement::Elastic) {
        const glm::vec2 view = Viewport()->LocalRect().size;
        // Replaces the raw overshoot by the damped one. If the pointer asks for 100 past the edge
        // in a view of 100, offset is -100 and position goes back by 64.5, leaving 35.5.
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0)
                position[a] -= RubberDelta(offset[a], view[a]) - offset[a];
    }
    MoveContent(position - current);
}

// The velocity is left as measured, and LateUpdate carries on with it as the flick.
void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button == MouseButton::Left)
        _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !_content)
        return;
    glm::vec2 delta = data.scrollDelta;
    delta.y *= -1; // the wheel away from the user shows what is above
    // A view with one direction takes the stronger of the two wheel axes, so (3, 1) scrolls a
    // vertical view by 3.
    if (_vertical && !_horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y))
            delta.y = delta.x;
        delta.x = 0;
    }
    if (_horizontal && !_vertical) {
        if (std::abs(delta.y) > std::abs(delta.x))
            delta.x = delta.y;
        delta.y = 0;
    }
    delta *= _scrollSensitivity;
    // Shortens the step so that it ends at the edge. With elastic movement the step may overshoot,
    // and LateUpdate springs it back.
    if (_movement == ScrollMovement::Clamped)
        delta += Offset(delta);
    MoveContent(delta);
}

void ScrollRect::LateUpdate() {
    RectTransform* content = _content.Get();
    if (!content)
        return;
    const float dt = Time::UnscaledDeltaTime();
    const glm::vec2 offset = Offset({0, 0});
    if (!_dragging && dt > 0 && (offset != glm::vec2(0) || _velocity != glm::vec2(0))) {
        glm::vec2 position = content->AnchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (_movement == ScrollMovement::Elastic && offset[a] != 0) {
                // A critically damped spring back to the edge within about the elasticity's time.
                const float omega = 2 / std::max(_elasticity, 1e-3f);
                // x is the signed distance past the edge, and the spring drives it to 0. The
                // spring works on each axis by itself and also when inertia is off.
                const float x = -offset[a];
                const float temp = (_velocity[a] + omega * x) * dt;
                const float exp = 1 / (1 + omega * dt + 0.48f * omega * omega * dt * dt +
                                       0.235f * omega * omega * omega * dt * dt * dt);
                float next = (x + temp) * exp;
                _velocity[a] = (_velocity[a] - omega * temp) * exp;
                // The spring only approaches its goal, so the last half unit is jumped to land
                // exactly on the edge and come to rest.
                if (std::abs(next) < 0.5f) {
                    next = 0;
                    _velocity[a] = 0;
                }
                position[a] += next - x;
            } else if (_inertia) {
                // The power of dt makes the slowdown independent of the frame rate: at 0.135, a
                // speed of 1000 falls to 135 after one second, whether in 30 steps or 60.
                _velocity[a] *= std::pow(_decelerationRate, dt);
                if (std::abs(_velocity[a]) < 1)
                    _velocity[a] = 0;
                position[a] += _velocity[a] * dt;
            } else {
                _velocity[a] = 0;
            }
        }
        if (_movement == ScrollMovement::Clamped) {
            // Inertia may have carried the position past the edge within this frame, so it is
            // corrected before it is written.
            const glm::vec2 fix = Offset(position - content->AnchoredPosition());
            position += fix;
        }
        MoveContent(position - content->AnchoredPosition());
    }
    if (_dragging && _inertia && dt > 0) {
        const glm::vec2 measured = (content->AnchoredPosition() - _previousContent) / dt;
        // Blends in the new measurement to smooth out jitter: at 60 frames a second it weighs
        // about 1/6, and from 0.1 seconds a frame it replaces the old value.
        _velocity = glm::mix(_velocity, measured, std::min(dt * 10, 1.0f));
    }
    // Stored after the measurement above, and on frames without a drag too, so that the first
    // frame of a drag does not measure older movement.
    _previousContent = content->AnchoredPosition();
    const glm::vec2 normalized = NormalizedPosition();
    // Comparing positions also catches changes that did not pass through MoveContent, such as a
    // resized content or viewport.
    if (normalized != _lastReported) {
        _lastReported = normalized;
        UpdateScrollbars();
        OnValueChanged(normalized);
    }
}

void ScrollRect::UpdateScrollbars() {
    if (_settingFromScrollbar)
        return;
    RectTransform* viewport = Viewport();
    if (!viewport || !_content)
        return;
    const UiRect view = viewport->LocalRect();
    const UiRect bounds = ContentBounds();
    const glm::vec2 normalized = NormalizedPosition();
    Scrollbar* bars[2] = {_horizontalScrollbar.Get(), _verticalScrollbar.Get()};
    _settingFromScrollbar = true;
    for (int a = 0; a < 2; ++a)
        if (bars[a]) {
            // The handle shows the visible share: a view of 100 over content of 400 gives 0.25,
            // and empty content fills the bar.
            bars[a]->SetSize(bounds.size[a] > 0 ? std::clamp(view.size[a] / bounds.size[a], 0.0f, 1.0f) : 1);
            // The position may lie outside 0..1 during an elastic pull, so it is clamped for the
            // bar.
            bars[a]->SetValueWithoutNotify(std::clamp(normalized[a], 0.0f, 1.0f));
        }
    _settingFromScrollbar = false;
}

} // namespace Engine
