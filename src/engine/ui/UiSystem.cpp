/*
 * Keeps the interface laid out, painted, hit-tested and listed by walking the object trees under
 * the root canvases. The world calls it twice a frame: in the input phase it lays out and then
 * processes events, and at the end of the frame it lays out again and marks the draw list stale.
 * Painting waits until DrawList is asked for. Layout, Draw, Collect and Listing share one
 * recursive walk, which carries opacity, raycast blocking, clip rectangle and stencil depth from
 * parent to child, and Raycast works on what Collect returns.
 */
#include "engine/ui/UiSystem.h"

#include "engine/scene/ClassCache.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

namespace Engine {

namespace {

// Returns a reference to the one static slot, so that the constructor and destructor can assign
// through it as well as read it.
UiSystem*& CurrentSystem() {
    static UiSystem* current = nullptr;
    return current;
}

// Lower sort orders come first and are therefore painted underneath. Canvases enabled in the
// sequence 5, 0, 5 come out as 0, then the earlier 5, then the later 5.
std::vector<Canvas*> RootCanvases() {
    std::vector<std::pair<Canvas*, size_t>> roots; // with the order they were enabled in, which breaks ties
    for (Canvas* c : Canvas::Active())
        if (c->IsRootCanvas())
            roots.emplace_back(c, roots.size());
    // std::sort does not keep equal elements in place, so without the index canvases of equal
    // order could swap places between frames.
    std::sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) {
        return a.first->SortOrder() != b.first->SortOrder() ? a.first->SortOrder() < b.first->SortOrder()
                                                            : a.second < b.second;
    });
    std::vector<Canvas*> out;
    for (auto& [canvas, index] : roots)
        out.push_back(canvas);
    return out;
}

// Passed down by value, so what an object changes reaches its descendants but not its siblings.
// The clip means something only while clipped is true.
struct WalkState {
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool clipped = false;
    UiRect clip;
    uint8_t stencil = 0; // how many shape masks enclose it
};

/// What a component is to the interface's walks, found once for each class. A failed dynamic cast compares class
/// names all the way up the hierarchy, and the walks ask every object of the interface for its groups, masks and
/// graphics several times a frame.
enum PartKind : uint8_t { GroupPart = 1, MaskPart = 2, RectMaskPart = 4, RectPart = 8, GraphicPart = 16 };

// Serves only as a template argument that tells this cache apart, so it needs no body.
struct PartKinds;

// The answer is kept for the whole class, so it may depend on the type alone. Whether a component
// is enabled differs between instances and is left to the callers to test. The bits combine, since
// one class may be several kinds.
uint8_t KindOf(Component& component) {
    return ClassCache<uint8_t, PartKinds>::Get(component, [](const Component& c) {
        uint8_t kind = 0;
        if (dynamic_cast<const CanvasGroup*>(&c))
            kind |= GroupPart;
        if (dynamic_cast<const Mask*>(&c))
            kind |= MaskPart;
        if (dynamic_cast<const RectMask*>(&c))
            kind |= RectMaskPart;
        if (dynamic_cast<const RectTransform*>(&c))
            kind |= RectPart;
        if (dynamic_cast<const Graphic*>(&c))
            kind |= GraphicPart;
        return kind;
    });
}

/// An object's live components as the walks see them, in the object's order: the first mask, rect mask and
/// rect transform, and every group and graphic.
struct Parts {
    // The static casts rely on the bits from KindOf, which were set by a dynamic cast to the same
    // type. The pointers are borrowed, so a Parts should live no longer than the visit to its
    // object.
    explicit Parts(const SceneObject& object) : components(object.GetComponents<Component>()) {
        for (Component* c : components) {
            const uint8_t kind = KindOf(*c);
            kinds |= kind;
            if ((kind & MaskPart) && !mask)
                mask = static_cast<Mask*>(c);
            if ((kind & RectMaskPart) && !rectMask)
                rectMask = static_cast<RectMask*>(c);
            if ((kind & RectPart) && !rect)
                rect = static_cast<RectTransform*>(c);
        }
    }
    // The combined bits let an object without groups skip the loop. Disabled groups are passed on
    // too.
    template <class F>
    void ForEachGroup(F&& f) const {
        if (kinds & GroupPart)
            for (Component* c : components)
                if (KindOf(*c) & GroupPart)
                    f(static_cast<CanvasGroup*>(c));
    }
    template <class F>
    void ForEachGraphic(F&& f) const {
        if (kinds & GraphicPart)
            for (Component* c : components)
                if (KindOf(*c) & GraphicPart)
                    f(static_cast<Graphic*>(c));
    }
    /// The graphic whose shape clips the object's children, or null.
    Graphic* ShapeMask() const { return mask && mask->Enabled() ? mask->MaskGraphic() : nullptr; }

    std::vector<Component*> components;
    uint8_t kinds = 0;
    Mask* mask = nullptr;
    RectMask* rectMask = nullptr;
    RectTransform* rect = nullptr;
};

struct NoLeave {
    void operator()(SceneObject*, const WalkState&, const Parts&) const {}
};

/// visit runs for an object before its children, leave after them, both with the object's own state.
template <class F, class G = NoLeave>
void Walk(SceneObject* object, WalkState state, F& visit, G&& leave = {}) {
    // An inactive object ends the walk for its whole subtree, and neither visit nor leave runs for
    // it.
    if (!object->ActiveInHierarchy())
        return;
    const Parts parts(*object);
    parts.ForEachGroup([&state](CanvasGroup* group) {
        if (!group->Enabled())
            return;
        // Ignoring the parents replaces what has been gathered so far, including from earlier
        // groups on this same object. Under a parent at 0.5, a group at 0.5 gives 0.25, but 0.5 if
        // it ignores its parents.
        if (group->IgnoreParentGroups()) {
            state.alpha = group->Alpha();
            state.blocksRaycasts = group->BlocksRaycasts();
            state.interactable = group->Interactable();
        } else {
            state.alpha *= group->Alpha();
            state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
            state.interactable = state.interactable && group->Interactable();
        }
    });
    const bool shapeMask = parts.ShapeMask() != nullptr;
    // A shape mask also clips to its rectangle, besides the stencil. This happens before visit, so
    // the object's own graphics are clipped as well as its children's. Nested clips intersect and
    // can only shrink.
    if ((parts.rectMask && parts.rectMask->Enabled()) || shapeMask)
        if (parts.rect) {
            UiRect r = parts.rect->ScreenRect();
            state.clip = state.clipped ? state.clip.Intersect(r) : r;
            state.clipped = true;
        }
    visit(object, state, parts);
    WalkState inside = state;
    // Only the children lie inside the shape, so the object itself keeps the outer depth. Counting
    // stops at 255, because one more would wrap the byte to 0 and the content would count as
    // unmasked.
    if (shapeMask && inside.stencil < 255)
        ++inside.stencil;
    for (size_t i = 0; i < object->ChildCount(); ++i)
        Walk(object->Child(i), inside, visit, leave);
    leave(object, state, parts);
}

// Touching the screen is not enough under a mask: the rectangle must overlap the clip as well.
// Rectangles without area are turned away first.
bool OnScreen(const UiRect& rect, const WalkState& state, glm::vec2 screen) {
    if (rect.size.x <= 0 || rect.size.y <= 0)
        return false;
    if (!rect.Overlaps(UiRect{{0, 0}, screen}))
        return false;
    return !state.clipped || rect.Overlaps(state.clip);
}

} // namespace

// The newest system becomes the current one. Both callbacks capture this, so the object must stay
// at its address, and the world must outlive it.
UiSystem::UiSystem(World& world, glm::vec2 screenSize) : _world(world), _screenSize(screenSize) {
    CurrentSystem() = this;
    _inputSystem = world.AddSystem(FramePhase::Input, InputOrder, "interface events", [this] {
        // Layout comes first so that events are tested against where things stand now, not where
        // the previous frame left them.
        Layout();
        _events.Process();
    });
    _frameSystem = world.AddSystem(FramePhase::EndOfFrame, LayoutOrder, "interface layout and drawing", [this] {
        // Laid out again because the rest of the frame may have moved or changed things since the
        // input phase.
        Layout();
        _drawListStale = true;
    });
}

UiSystem::~UiSystem() {
    _world.RemoveSystem(_inputSystem);
    _world.RemoveSystem(_frameSystem);
    // A system created later may have taken the slot, and destroying the older one must not clear
    // it.
    if (CurrentSystem() == this)
        CurrentSystem() = nullptr;
}

UiSystem* UiSystem::Current() {
    return CurrentSystem();
}

// Opacity is recorded but does not filter, so fully transparent graphics are in the result, unlike
// in Draw and Listing.
std::vector<UiSystem::Visible> UiSystem::Collect() const {
    std::vector<Visible> out;
    auto visit = [&out](SceneObject*, const WalkState& state, const Parts& parts) {
        parts.ForEachGraphic([&](Graphic* graphic) {
            if (graphic->Enabled())
                out.push_back({graphic, state.clipped, state.clip, state.alpha, state.blocksRaycasts});
        });
    };
    for (Canvas* canvas : RootCanvases())
        Walk(&canvas->Owner(), WalkState{}, visit);
    return out;
}

void UiSystem::Layout() {
    for (Canvas* canvas : RootCanvases()) {
        // The order matters: the canvas is fitted before its scale is read, and the tree is laid
        // out before graphics prepare themselves for their rectangles. Graphics under zero opacity
        // are not prepared, just as Draw does not paint them.
        canvas->FitToScreen(_screenSize);
        LayoutTree(canvas->Owner());
        const float scale = canvas->ScaleFactor();
        auto prepare = [scale](SceneObject*, const WalkState& state, const Parts& parts) {
            if (state.alpha <= 0)
                return;
            parts.ForEachGraphic([scale](Graphic* graphic) {
                if (graphic->Enabled())
                    graphic->Prepare(scale);
            });
        };
        Walk(&canvas->Owner(), WalkState{}, prepare);
    }
}

const UiDrawList& UiSystem::DrawList() {
    if (_drawListStale)
        Draw();
    return _drawList;
}

void UiSystem::Draw() {
    // Cleared here rather than in DrawList, so that a direct call to Draw also counts as filling
    // the list.
    _drawListStale = false;
    _drawList.Clear();
    _drawList.screenSize = _screenSize;
    auto paint = [this](Graphic* graphic, const WalkState& state, UiStencil stencil) {
        UiPainter painter(_drawList, graphic->GetTransform().LocalToWorld(), state.alpha, state.clipped, state.clip);
        painter.SetStencil(stencil);
        graphic->Paint(painter);
    };
    auto visit = [&paint](SceneObject*, const WalkState& state, const Parts& parts) {
        if (state.alpha <= 0)
            return;
        // For a mask at depth 0, its shape is painted with reference 0 and Increment, its children
        // with reference 1 and Keep, and leave paints the shape with 1 and Decrement. At depth 255
        // there is no room for another level, so the shape is painted as an ordinary graphic.
        Graphic* shape = state.stencil < 255 ? parts.ShapeMask() : nullptr;
        parts.ForEachGraphic([&](Graphic* graphic) {
            if (!graphic->Enabled())
                return;
            if (graphic == shape)
                paint(graphic, state, {state.stencil, UiStencilOp::Increment, parts.mask->ShowMaskGraphic()});
            else
                paint(graphic, state, {state.stencil, UiStencilOp::Keep, true});
        });
    };
    // After its children a mask takes its shape off the stencil again, so that its siblings are not clipped.
    auto leave = [&paint](SceneObject*, const WalkState& state, const Parts& parts) {
        // These tests must mirror the ones in visit. A decrement without its increment, or the
        // reverse, would upset the stencil for whatever is painted next.
        if (state.alpha <= 0 || state.stencil == 255)
            return;
        if (Graphic* shape = parts.ShapeMask())
            paint(shape, state, {uint8_t(state.stencil + 1), UiStencilOp::Decrement, false});
    };
    for (Canvas* canvas : RootCanvases())
        Walk(&canvas->Owner(), WalkState{}, visit, leave);
}

SceneObject* UiSystem::Raycast(glm::vec2 screen) const {
    auto visible = Collect();
    // Collect returns the bottom graphic first, so searching from the back finds the top-most. A
    // graphic that is no target or does not block is passed over, and those beneath it can still
    // be hit.
    for (size_t i = visible.size(); i-- > 0;) {
        const Visible& v = visible[i];
        if (!v.graphic->RaycastTarget() || !v.blocksRaycasts)
            continue;
        if (v.clipped && !v.clip.Contains(screen))
            continue;
        RectTransform* rect = v.graphic->Rect();
        if (rect && rect->ContainsScreenPoint(screen))
            return &v.graphic->Owner();
    }
    return nullptr;
}

UiListing UiSystem::Listing() const {
    UiListing listing;
    const glm::vec2 screen = _screenSize;
    auto visit = [&](SceneObject* object, const WalkState& state, const Parts& parts) {
        if (state.alpha <= 0)
            return;
        auto* rect = parts.rect;
        if (!rect)
            return;
        const UiRect r = rect->ScreenRect();
        if (!OnScreen(r, state, screen))
            return;
        for (auto* control : object->GetComponents<Selectable>())
            if (control->Enabled())
                listing.controls.push_back({object->Path(), r, control->IsInteractable()});
        for (auto* text : object->GetComponents<Text>()) {
            // The walk's opacity covers only the groups, so a text made transparent by its own
            // colour or tint is left out here.
            if (!text->Enabled() || text->Color().a * text->Tint().a <= 0)
                continue;
            std::string plain = text->PlainText();
            if (plain.empty())
                continue;
            listing.texts.push_back({object->Path(), std::move(plain), r, text->IsOverflowing(),
                                     text->HasMissingGlyphs() || text->KeyMissing()});
        }
    };
    for (Canvas* canvas : RootCanvases())
        Walk(&canvas->Owner(), WalkState{}, visit);
    return listing;
}

} // namespace Engine
