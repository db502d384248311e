/*
 * Sizes are gathered from the children upwards and handed out from the parent downwards.
 * MeasureLayout asks an object's group, whose Measure calls MeasureLayout on the children in turn,
 * so nested groups report through their parents. LayoutTree then walks down, letting a fitter size
 * the object and its group place the children before those are visited. Measures are not stored
 * between calls, so Arrange takes them afresh.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/ClassCache.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Reads the alignment as a cell in rows of three: value 5 gives column 2 and row 1, so {1, 0.5},
// the right edge at middle height. It depends on the enumerators keeping that order.
glm::vec2 AlignmentFraction(TextAlignment alignment) {
    // x from the left, y from the top
    return {float(int(alignment) % 3) * 0.5f, float(int(alignment) / 3) * 0.5f};
}
} // namespace

// Overrides just the values that are zero or more. Zero counts as a real wish, while a negative
// one keeps what the content measured.
void LayoutElement::Apply(LayoutSizes& sizes) const {
    const float mins[2] = {_minWidth, _minHeight};
    const float preferred[2] = {_preferredWidth, _preferredHeight};
    const float flexible[2] = {_flexibleWidth, _flexibleHeight};
    for (int a = 0; a < 2; ++a) {
        if (mins[a] >= 0)
            sizes.min[a] = mins[a];
        if (preferred[a] >= 0)
            sizes.preferred[a] = preferred[a];
        if (flexible[a] >= 0)
            sizes.flexible[a] = flexible[a];
    }
}

// An enabled group speaks for the whole object and its graphics are then ignored. Without one, the
// largest preferred size among enabled graphics counts. The layout element comes last, so it can
// lower a measured size as well as raise it.
LayoutSizes MeasureLayout(const SceneObject& object) {
    LayoutSizes sizes;
    auto* group = object.GetComponent<LayoutGroup>();
    if (group && group->Enabled()) {
        sizes = group->Measure();
    } else {
        for (auto* graphic : object.GetComponents<Graphic>())
            if (graphic->Enabled())
                sizes.preferred = glm::max(sizes.preferred, graphic->PreferredSize());
    }
    if (auto* element = object.GetComponent<LayoutElement>(); element && element->Enabled())
        element->Apply(sizes);
    // Keeps preferred at or above min, which the shrinking in Arrange relies on: min 50 with
    // preferred 20 becomes 50 and 50.
    sizes.preferred = glm::max(sizes.preferred, sizes.min);
    return sizes;
}

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    const SceneObject& owner = Owner();
    for (size_t i = 0; i < owner.ChildCount(); ++i) {
        SceneObject* child = owner.Child(i);
        if (!child->ActiveInHierarchy() || child->IsBeingDestroyed())
            continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (!rect)
            continue;
        // A disabled layout element does not take its child out of the layout.
        if (auto* element = child->GetComponent<LayoutElement>();
            element && element->Enabled() && element->IgnoreLayout())
            continue;
        out.push_back(rect);
    }
    return out;
}

// With both anchors on the parent's upper left corner, the size delta is the size itself. The
// position is that of the pivot with y upwards, hence the minus signs: a 100 by 40 child with a
// centred pivot at (10, 20) gets (60, -40).
void LayoutGroup::Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) {
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    const glm::vec2 pivot = child.Pivot();
    child.SetAnchoredPosition({topLeft.x + pivot.x * size.x, -topLeft.y - (1 - pivot.y) * size.y});
}

// Adds the children up along the group's axis and takes the largest across it. The per-child
// adjustments match those in Arrange and must be changed together, or the group would ask for a
// different size than it fills.
LayoutSizes LinearLayoutGroup::Measure() const {
    const int a = _axis, c = 1 - _axis;
    const bool control[2] = {_controlWidth, _controlHeight};
    const bool expand[2] = {_expandWidth, _expandHeight};
    const glm::vec2 pad{_padding.left + _padding.right, _padding.top + _padding.bottom};
    LayoutSizes total;
    auto children = Children();
    for (RectTransform* child : children) {
        LayoutSizes m = MeasureLayout(child->Owner());
        const glm::vec2 current = child->Size();
        // A size the group does not control is fixed: the child's current size serves as both min
        // and preferred.
        for (int k = 0; k < 2; ++k)
            if (!control[k])
                m.min[k] = m.preferred[k] = current[k];
        const float flexAlong = expand[a] ? std::max(m.flexible[a], 1.0f) : m.flexible[a];
        total.min[a] += m.min[a];
        total.preferred[a] += m.preferred[a];
        total.flexible[a] += flexAlong;
        total.min[c] = std::max(total.min[c], m.min[c]);
        total.preferred[c] = std::max(total.preferred[c], m.preferred[c]);
        total.flexible[c] = std::max(total.flexible[c], m.flexible[c]);
    }
    // Gaps lie between children, so three children with spacing 10 add 20. The empty case is split
    // off because size() - 1 would wrap around at zero.
    const float gaps = children.empty() ? 0 : _spacing * float(children.size() - 1);
    total.min[a] += gaps + pad[a];
    total.preferred[a] += gaps + pad[a];
    total.min[c] += pad[c];
    total.preferred[c] += pad[c];
    return total;
}

void LinearLayoutGroup::Arrange() {
    auto* self = Owner().GetComponent<RectTransform>();
    if (!self)
        return;
    const int a = _axis, c = 1 - _axis;
    const bool control[2] = {_controlWidth, _controlHeight};
    const bool expand[2] = {_expandWidth, _expandHeight};
    const glm::vec2 pad{_padding.left + _padding.right, _padding.top + _padding.bottom};
    const glm::vec2 inner = self->Size() - pad;
    const glm::vec2 align = AlignmentFraction(_childAlignment);

    auto children = Children();
    const size_t n = children.size();
    if (n == 0)
        return;
    std::vector<LayoutSizes> measures(n);
    float totalMin = 0, totalPreferred = 0, totalFlexible = 0;
    for (size_t i = 0; i < n; ++i) {
        LayoutSizes m = MeasureLayout(children[i]->Owner());
        const glm::vec2 current = children[i]->Size();
        for (int k = 0; k < 2; ++k)
            if (!control[k])
                m.min[k] = m.preferred[k] = current[k];
        if (expand[a])
            m.flexible[a] = std::max(m.flexible[a], 1.0f);
        measures[i] = m;
        totalMin += m.min[a];
        totalPreferred += m.preferred[a];
        totalFlexible += m.flexible[a];
    }
    // Space left for the children themselves, after padding and gaps.
    const float available = inner[a] - _spacing * float(n - 1);

    std::vector<float> sizes(n), slots(n);
    for (size_t i = 0; i < n; ++i) {
        const LayoutSizes& m = measures[i];
        float size;
        if (available >= totalPreferred) {
            // Spare space is shared by flexible weight. With 300 available, preferred sizes 100
            // and 50 and weights 1 and 2, the spare 150 splits into 50 and 100, so both end at
            // 150. With no weight at all it stays unused, for the alignment to place.
            const float surplus = totalFlexible > 0 ? (available - totalPreferred) * m.flexible[a] / totalFlexible : 0;
            size = m.preferred[a] + surplus;
            slots[i] = size;
            if (!control[a]) {
                size = m.preferred[a]; // the slot grows, the child keeps its size
            }
        } else {
            // Too little room for the preferred sizes: all controlled children move the same
            // fraction from min to preferred. Two with min 50 and preferred 100 in 150 get t = 0.5
            // and 75 apiece. Below the total min, t stays 0 and the row overflows.
            const float range = totalPreferred - totalMin;
            const float t = range > 0 ? std::clamp((available - totalMin) / range, 0.0f, 1.0f) : 0;
            size = control[a] ? m.min[a] + (m.preferred[a] - m.min[a]) * t : m.preferred[a];
            slots[i] = size;
        }
        sizes[i] = size;
    }
    float used = _spacing * float(n - 1);
    for (float s : slots)
        used += s;
    const glm::vec2 start{_padding.left, _padding.top};
    // Alignment shifts the whole run by the unused space: inner 300, used 200 and a centred
    // alignment start it 50 further in. An overflowing run begins at the padding edge.
    float along = start[a] + std::max(0.0f, inner[a] - used) * align[a];
    for (size_t i = 0; i < n; ++i) {
        const LayoutSizes& m = measures[i];
        float cross;
        // Across the axis a controlled child fills the group if expanded or flexible, and
        // otherwise takes its preferred size up to the inner size. Its min wins over both: inner
        // 80, preferred 120 and min 100 give 100.
        if (control[c])
            cross =
                std::max(m.min[c], (expand[c] || m.flexible[c] > 0) ? inner[c] : std::min(inner[c], m.preferred[c]));
        else
            cross = m.preferred[c];
        glm::vec2 size, topLeft;
        size[a] = sizes[i];
        size[c] = cross;
        // A child smaller than its slot is aligned within it: size 100 in a slot of 150, centred,
        // sits 25 in.
        topLeft[a] = along + (slots[i] - sizes[i]) * align[a];
        // Not held at zero, unlike the start along the axis: a centred child of 100 in an inner
        // size of 80 sticks out by 10 on both sides.
        topLeft[c] = start[c] + (inner[c] - cross) * align[c];
        Place(*children[i], topLeft, size);
        along += slots[i] + _spacing;
    }
}

int GridLayoutGroup::Columns(int count) const {
    count = std::max(count, 1);
    switch (_constraint) {
    case GridConstraint::FixedColumnCount:
        return std::max(1, _constraintCount);
    case GridConstraint::FixedRowCount:
        // Division rounded up: 7 children in 3 rows need 3 columns.
        return std::max(1, (count + std::max(1, _constraintCount) - 1) / std::max(1, _constraintCount));
    case GridConstraint::Flexible:
    default: {
        auto* self = Owner().GetComponent<RectTransform>();
        const float width = (self ? self->Size().x : 0) - _padding.left - _padding.right;
        // The last column has no gap after it, so one spacing is added to the width before
        // dividing: width 320, cells of 100 and spacing 10 give 330 / 110 = 3. The small addition
        // keeps a rounding error from losing a column that just fits.
        const int fit = int(std::floor((width + _spacing.x + 0.001f) / (_cellSize.x + _spacing.x)));
        return std::clamp(fit, 1, count);
    }
    }
}

LayoutSizes GridLayoutGroup::Measure() const {
    const int n = int(Children().size());
    LayoutSizes sizes;
    const glm::vec2 pad{_padding.left + _padding.right, _padding.top + _padding.bottom};
    // A flexible grid prefers a roughly square shape, so 10 children ask for 4 columns, and its
    // min is a single column.
    int preferredColumns =
        _constraint == GridConstraint::Flexible ? int(std::ceil(std::sqrt(float(std::max(n, 1))))) : Columns(n);
    int minColumns = _constraint == GridConstraint::Flexible ? 1 : preferredColumns;
    auto width = [&](int columns) { return pad.x + float(columns) * _cellSize.x + float(columns - 1) * _spacing.x; };
    sizes.min.x = width(minColumns);
    sizes.preferred.x = width(preferredColumns);
    // The height follows the columns that fit the current width, not the preferred columns used
    // for the width above.
    const int columns = Columns(n);
    const int rows = std::max(1, (n + columns - 1) / columns);
    sizes.min.y = sizes.preferred.y = pad.y + float(rows) * _cellSize.y + float(rows - 1) * _spacing.y;
    if (n == 0)
        sizes.min.y = sizes.preferred.y = pad.y;
    return sizes;
}

void GridLayoutGroup::Arrange() {
    auto* self = Owner().GetComponent<RectTransform>();
    if (!self)
        return;
    auto children = Children();
    const int n = int(children.size());
    if (n == 0)
        return;
    // Capped at the child count so that the aligned block has no empty columns: 3 children in a
    // grid of 5 fixed columns are centred as a block of 3.
    const int columns = std::min(Columns(n), n);
    const int rows = (n + columns - 1) / columns;
    const glm::vec2 pad{_padding.left + _padding.right, _padding.top + _padding.bottom};
    const glm::vec2 inner = self->Size() - pad;
    const glm::vec2 block{float(columns) * _cellSize.x + float(columns - 1) * _spacing.x,
                          float(rows) * _cellSize.y + float(rows - 1) * _spacing.y};
    const glm::vec2 origin = glm::vec2(_padding.left, _padding.top) +
                             glm::max(inner - block, glm::vec2(0)) * AlignmentFraction(_childAlignment);
    for (int i = 0; i < n; ++i) {
        // Fills row by row: with 4 columns, child 5 lands in column 1 of row 1. A partly filled
        // last row starts at the block's left edge.
        const glm::vec2 cell{float(i % columns), float(i / columns)};
        Place(*children[size_t(i)], origin + cell * (_cellSize + _spacing), _cellSize);
    }
}

void ContentSizeFitter::Apply() {
    auto* rect = Owner().GetComponent<RectTransform>();
    if (!rect)
        return;
    // Both axes come from one measure, taken before either size is written.
    const LayoutSizes sizes = MeasureLayout(Owner());
    if (_horizontal != FitMode::Unconstrained)
        rect->SetSizeWithCurrentAnchors(RectAxis::Horizontal,
                                        _horizontal == FitMode::MinSize ? sizes.min.x : sizes.preferred.x);
    if (_vertical != FitMode::Unconstrained)
        rect->SetSizeWithCurrentAnchors(RectAxis::Vertical,
                                        _vertical == FitMode::MinSize ? sizes.min.y : sizes.preferred.y);
}

// The order matters: the fitter settles this object's size before its group divides it, and the
// group sizes the children before the recursion lays out their own contents. An inactive object
// ends the walk for its whole subtree.
void LayoutTree(SceneObject& object) {
    if (!object.ActiveInHierarchy())
        return;
    // Most objects have no fitter and no group: found without a cast that fails on every component.
    if (auto* rect = FindComponent<RectTransform>(object))
        rect->Sync();
    if (auto* fitter = FindComponent<ContentSizeFitter>(object); fitter && fitter->Enabled())
        fitter->Apply();
    if (auto* group = FindComponent<LayoutGroup>(object); group && group->Enabled())
        group->Arrange();
    for (size_t i = 0; i < object.ChildCount(); ++i)
        LayoutTree(*object.Child(i));
}

} // namespace Engine
