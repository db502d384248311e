#pragma once
// The roots of the interface and the switches that act on whole sub-trees. A Canvas at the top of a tree of
// rect transforms maps it onto the screen: it is laid out at a reference resolution (1920x1080) and scaled to
// the screen, matching its width, its height or a blend. A CanvasGroup fades, disables or lets touches through
// everything below it; a RectMask clips everything below it to its rectangle, a Mask to its own graphic's shape.

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine {

class RectTransform;

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public Component {
public:
    static constexpr glm::vec2 DefaultReferenceResolution{1920, 1080};

    static void Describe(Fields<Canvas>& fields) {
        fields("sortOrder", &Canvas::_sortOrder);
        fields("scaleMode", &Canvas::_scaleMode);
        fields("referenceResolution", &Canvas::_referenceResolution);
        fields("matchWidthOrHeight", &Canvas::_matchWidthOrHeight);
        fields("scaleFactor", &Canvas::_constantScale);
    }

    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }
    CanvasScaleMode ScaleMode() const { return _scaleMode; }
    void SetScaleMode(CanvasScaleMode mode) { _scaleMode = mode; }
    glm::vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(glm::vec2 resolution) { _referenceResolution = resolution; }
    /// 0 matches the width, 1 the height; between, a blend in log space.
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = glm::clamp(match, 0.0f, 1.0f); }

    /// Screen pixels per canvas unit, as of the last fit. A nested canvas reports its root's.
    float ScaleFactor() const;
    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    RectTransform* Rect() const;

    /// Sizes a root canvas to the screen: its rectangle becomes the screen divided by the scale factor.
    void FitToScreen(glm::vec2 screenSize);
    static float ScaleFor(glm::vec2 screenSize, glm::vec2 reference, float match);

    /// Enabled canvases, in the order they were enabled.
    static std::vector<Canvas*> Active();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _sortOrder = 0;
    CanvasScaleMode _scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    glm::vec2 _referenceResolution = DefaultReferenceResolution;
    float _matchWidthOrHeight = 0.5f;
    float _constantScale = 1;
    float _scaleFactor = 1;
};

class CanvasGroup : public Component {
public:
    static void Describe(Fields<CanvasGroup>& fields) {
        fields("alpha", &CanvasGroup::_alpha);
        fields("interactable", &CanvasGroup::_interactable);
        fields("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
        fields("ignoreParentGroups", &CanvasGroup::_ignoreParentGroups);
    }

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = glm::clamp(alpha, 0.0f, 1.0f); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

/// What the groups above an object allow, ignore-parent groups included.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    static GroupState Of(const SceneObject& object);
};

class RectMask : public Component {
public:
    static void Describe(Fields<RectMask>&) {}
};

class Graphic;

/// Clips everything below it to the shape of its object's graphic, rounded corners and all (texels of at least
/// half alpha), and to its rectangle for the pointer. The graphic itself is still drawn unless told otherwise.
class Mask : public Component {
public:
    static void Describe(Fields<Mask>& fields) { fields("showMaskGraphic", &Mask::_showMaskGraphic); }

    bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool show) { _showMaskGraphic = show; }
    /// The first enabled graphic of its object: the shape it clips to. Null when there is none.
    Graphic* MaskGraphic() const;

private:
    bool _showMaskGraphic = true;
};

} // namespace Engine
