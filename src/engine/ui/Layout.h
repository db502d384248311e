#pragma once
// Automatic placement of children: rows, columns and grids with padding, spacing and alignment, that may also
// size their children; a fitter that sizes an object to its content; and a layout element that tells a group
// what size a child wants. The layout pass runs them from the canvas down once a frame.

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine {

class SceneObject;
class RectTransform;

/// A child's wishes along both axes.
struct LayoutSizes {
    glm::vec2 min{0};
    glm::vec2 preferred{0};
    glm::vec2 flexible{0};
};

class LayoutElement : public Component {
public:
    static void Describe(Fields<LayoutElement>& fields) {
        fields("ignoreLayout", &LayoutElement::_ignoreLayout);
        fields("minWidth", &LayoutElement::_minWidth);
        fields("minHeight", &LayoutElement::_minHeight);
        fields("preferredWidth", &LayoutElement::_preferredWidth);
        fields("preferredHeight", &LayoutElement::_preferredHeight);
        fields("flexibleWidth", &LayoutElement::_flexibleWidth);
        fields("flexibleHeight", &LayoutElement::_flexibleHeight);
    }

    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool value) { _ignoreLayout = value; }
    /// Negative values leave the size to the content.
    void SetMin(glm::vec2 v) { _minWidth = v.x, _minHeight = v.y; }
    void SetPreferred(glm::vec2 v) { _preferredWidth = v.x, _preferredHeight = v.y; }
    void SetFlexible(glm::vec2 v) { _flexibleWidth = v.x, _flexibleHeight = v.y; }
    void Apply(LayoutSizes& sizes) const;

private:
    bool _ignoreLayout = false;
    float _minWidth = -1, _minHeight = -1;
    float _preferredWidth = -1, _preferredHeight = -1;
    float _flexibleWidth = -1, _flexibleHeight = -1;
};

/// left, right, top, bottom in canvas units.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    static void Describe(Fields<Padding>& fields) {
        fields("left", &Padding::left);
        fields("right", &Padding::right);
        fields("top", &Padding::top);
        fields("bottom", &Padding::bottom);
    }
    bool operator==(const Padding&) const = default;
};

class LayoutGroup : public Component {
public:
    static void Describe(Fields<LayoutGroup>& fields) {
        fields("padding", &LayoutGroup::_padding);
        fields("childAlignment", &LayoutGroup::_childAlignment);
    }

    Padding GetPadding() const { return _padding; }
    void SetPadding(Padding padding) { _padding = padding; }
    TextAlignment ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAlignment alignment) { _childAlignment = alignment; }

    /// The group's own wishes, from its children.
    virtual LayoutSizes Measure() const = 0;
    /// Places and, where asked, sizes the children inside this object's rectangle.
    virtual void Arrange() = 0;

    /// The children that take part: active, with a rect transform, not ignoring layout.
    std::vector<RectTransform*> Children() const;

protected:
    /// Puts a child's rectangle at (x, y) from this rectangle's upper left corner, y downwards.
    static void Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size);

    Padding _padding;
    TextAlignment _childAlignment = TextAlignment::UpperLeft;
};

/// A row (horizontal) or a column (vertical).
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(Fields<LinearLayoutGroup>& fields) {
        fields.Base<LayoutGroup>();
        fields("spacing", &LinearLayoutGroup::_spacing);
        fields("controlChildWidth", &LinearLayoutGroup::_controlWidth);
        fields("controlChildHeight", &LinearLayoutGroup::_controlHeight);
        fields("childForceExpandWidth", &LinearLayoutGroup::_expandWidth);
        fields("childForceExpandHeight", &LinearLayoutGroup::_expandHeight);
    }

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    void SetControlChildSize(bool width, bool height) { _controlWidth = width, _controlHeight = height; }
    void SetChildForceExpand(bool width, bool height) { _expandWidth = width, _expandHeight = height; }

    LayoutSizes Measure() const override;
    void Arrange() override;

protected:
    explicit LinearLayoutGroup(int axis) : _axis(axis) {}

private:
    int _axis; // 0 a row, 1 a column
    float _spacing = 0;
    bool _controlWidth = false, _controlHeight = false;
    bool _expandWidth = true, _expandHeight = true;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
    static void Describe(Fields<HorizontalLayoutGroup>& fields) { fields.Base<LinearLayoutGroup>(); }
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
    static void Describe(Fields<VerticalLayoutGroup>& fields) { fields.Base<LinearLayoutGroup>(); }
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// Cells of one size, row by row from the upper left.
class GridLayoutGroup : public LayoutGroup {
public:
    static void Describe(Fields<GridLayoutGroup>& fields) {
        fields.Base<LayoutGroup>();
        fields("cellSize", &GridLayoutGroup::_cellSize);
        fields("spacing", &GridLayoutGroup::_spacing);
        fields("constraint", &GridLayoutGroup::_constraint);
        fields("constraintCount", &GridLayoutGroup::_constraintCount);
    }

    void SetCellSize(glm::vec2 size) { _cellSize = size; }
    void SetSpacing(glm::vec2 spacing) { _spacing = spacing; }
    void SetConstraint(GridConstraint constraint, int count) { _constraint = constraint, _constraintCount = count; }
    /// Columns for n children at the current width.
    int Columns(int count) const;

    LayoutSizes Measure() const override;
    void Arrange() override;

private:
    glm::vec2 _cellSize{100};
    glm::vec2 _spacing{0};
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component {
public:
    static void Describe(Fields<ContentSizeFitter>& fields) {
        fields("horizontalFit", &ContentSizeFitter::_horizontal);
        fields("verticalFit", &ContentSizeFitter::_vertical);
    }

    void SetFit(FitMode horizontal, FitMode vertical) { _horizontal = horizontal, _vertical = vertical; }
    void Apply();

private:
    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

/// What an object wants: its group's measure or its graphics' preferred size, then its layout element.
LayoutSizes MeasureLayout(const SceneObject& object);
/// Syncs rect transforms and runs fitters and groups from object down.
void LayoutTree(SceneObject& object);

} // namespace Engine
