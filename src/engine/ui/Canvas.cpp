/*
 * Keeps a list of the enabled canvases, fits a canvas to the screen and answers questions by
 * walking up the parents: which canvas is the root, and what alpha and input the groups allow.
 * FitToScreen stores the scale that ScaleFactor later reports, so a fit has to come before the
 * factor means anything. Nested canvases read the root's factor and not their own.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/ClassCache.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
std::vector<Ref<Canvas>>& Registry() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}
} // namespace

void Canvas::OnEnable() {
    Registry().push_back(Ref<Canvas>(this));
}

void Canvas::OnDisable() {
    auto& list = Registry();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [this](const Ref<Canvas>& c) { return c.IsNone() || c.Get() == this; }),
               list.end());
}

std::vector<Canvas*> Canvas::Active() {
    std::vector<Canvas*> out;
    auto& list = Registry();
    // Drops canvases that are gone before the loop dereferences them; the order of the rest is
    // kept.
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Canvas>& c) { return c.IsNone(); }), list.end());
    for (const auto& c : list)
        if (c->IsActiveAndEnabled())
            out.push_back(c.Get());
    return out;
}

bool Canvas::IsRootCanvas() const {
    for (SceneObject* p = Owner().Parent(); p; p = p->Parent())
        if (auto* c = FindComponent<Canvas>(*p); c && c->Enabled())
            return false;
    return true;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    // Goes on to the top without stopping, so the highest enabled canvas wins; disabled ones on
    // the way are passed over.
    for (SceneObject* p = Owner().Parent(); p; p = p->Parent())
        if (auto* c = FindComponent<Canvas>(*p); c && c->Enabled())
            root = c;
    return root;
}

float Canvas::ScaleFactor() const {
    return IsRootCanvas() ? _scaleFactor : const_cast<Canvas*>(this)->RootCanvas()->_scaleFactor;
}

RectTransform* Canvas::Rect() const {
    return FindComponent<RectTransform>(Owner());
}

float Canvas::ScaleFor(glm::vec2 screen, glm::vec2 reference, float match) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0)
        return 1;
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    // Blends the logarithms, so doubling and halving weigh the same: 3840x1080 against 1920x1080
    // gives 1 and 0, and a match of 0.5 gives 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void Canvas::FitToScreen(glm::vec2 screenSize) {
    _scaleFactor = _scaleMode == CanvasScaleMode::ScaleWithScreenSize
                       ? ScaleFor(screenSize, _referenceResolution, _matchWidthOrHeight)
                       : std::max(_constantScale, 0.01f);
    RectTransform* rect = Rect();
    if (!rect)
        rect = Owner().AddComponent<RectTransform>();
    // With both anchors in one point the size delta is the whole size. The local scale set below
    // multiplies it back up to the screen's pixels.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(screenSize / _scaleFactor);
    rect->SetAnchoredPosition(screenSize * 0.5f);
    GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    GetTransform().SetLocalScale({_scaleFactor, _scaleFactor, 1});
}

Graphic* Mask::MaskGraphic() const {
    for (auto* graphic : Owner().GetComponents<Graphic>())
        if (graphic->Enabled())
            return graphic;
    return nullptr;
}

GroupState GroupState::Of(const SceneObject& object) {
    GroupState state;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (auto* group : o->GetComponents<CanvasGroup>()) {
            if (!group->Enabled())
                continue;
            state.alpha *= group->Alpha();
            state.interactable = state.interactable && group->Interactable();
            state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
            // A disabled group cannot stop the walk. The other groups on this object still count,
            // since the break comes after the loop: alphas of 0.5 here and 0.5 on the parent give
            // 0.25, or 0.5 if this one ignores its parents.
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop)
            break;
    }
    return state;
}

} // namespace Engine
