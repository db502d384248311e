#include "toolkit/UiRippleVfx.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/GraphicExtend.h"
#include "toolkit/TextureStaticFactory.h"
#include "toolkit/TweenHandlerStaticFactory.h"
#include "toolkit/UiCanvasHelper.h"

namespace HobrenfelLab {

Engine::Image* UiRippleVfx::Ripple() const {
    return _rippleSprite.Get();
}

void UiRippleVfx::CreateRipple() {
    // The disc hangs under a holder of its own that covers the button, so that the mask clips the disc alone and
    // leaves the button's other children (a red dot over its edge) as they are.
    Engine::SceneObject* holder = GetWorld().CreateObject("RippleMask", &Owner());
    holder->SetLayer(Owner().Layer());
    holder->SetAsFirstSibling(); // behind the button's label and icon, in front of its own picture
    auto* holderRect = holder->AddComponent<Engine::RectTransform>();
    holderRect->Stretch();
    holderRect->Sync();
    auto* shape = holder->AddComponent<Engine::Image>();
    shape->SetRaycastTarget(false);
    shape->SetAlpha(0); // it lends its shape to the mask and draws nothing
    _rippleShape = shape;

    Engine::SceneObject* object = GetWorld().CreateObject("ripple", holder);
    object->SetLayer(Owner().Layer());
    auto* rect = object->AddComponent<Engine::RectTransform>();
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta(glm::vec2(float(_rippleSize)));
    auto* image = object->AddComponent<Engine::Image>();
    image->SetRaycastTarget(false);
    image->SetAlpha(0); // nothing is drawn while it is fully transparent
    _rippleSprite = image;
}

void UiRippleVfx::CopyShape() {
    auto* shape = _rippleShape.Get();
    auto* own = Owner().GetComponent<Engine::Image>();
    if (!shape || !own)
        return;
    shape->SetSprite(own->GetSprite());
    shape->SetType(own->Type());
    shape->SetPreserveAspect(own->PreserveAspect());
    shape->SetFillCenter(own->FillCenter());
    shape->SetFillMethod(own->GetFillMethod());
    shape->SetFillOrigin(own->GetFillOrigin());
    shape->SetFillClockwise(own->FillClockwise());
    shape->SetFillAmount(own->FillAmount());
}

glm::vec2 UiRippleVfx::AnchoredPositionOf(glm::vec2 screenPoint) const {
    auto* ripple = _rippleSprite->Rect();
    auto* parent = ripple ? ripple->ParentRect() : nullptr;
    if (!parent)
        return {0, 0};
    const Engine::UiRect area = parent->LocalRect();
    const glm::vec2 anchor = area.min + area.size * ripple->AnchorMin(); // the ripple's anchors meet in one point
    return parent->ScreenToLocal(screenPoint) - anchor;
}

void UiRippleVfx::OnPointerDown(Engine::PointerEventData& data) {
    if (!IsActiveAndEnabled())
        return;
    if (!_rippleSprite)
        CreateRipple();
    Engine::Image* image = _rippleSprite.Get();

    // A press while the last ripple still runs gives its disc back before taking another.
    TextureStaticFactory::ReturnTextureRGBA32(std::move(_generatedTexture));
    const int size = _rippleSize;
    _generatedTexture =
        TextureStaticFactory::CreateCircleTexture(_rippleColor, size, size, size / 2, size / 2, size / 2);
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->texture = _generatedTexture;
    sprite->rect = {0, 0, float(size), float(size)};
    sprite->pixelsPerUnit = UiCanvasHelper::Instance().PixelsPerUnit();
    sprite->name = _generatedTexture->Name();
    image->SetSprite(std::move(sprite));

    if (_applyMask) {
        // The holder's mask clips to the button's graphic; a button that is no image is clipped by its own.
        Engine::SceneObject& holder = Owner().GetComponent<Engine::Image>() ? _rippleShape->Owner() : Owner();
        CopyShape();
        if (!_mask)
            _mask = holder.GetComponent<Engine::Mask>();
        if (!_mask)
            _mask = holder.AddComponent<Engine::Mask>();
        _mask->SetShowMaskGraphic(true);
    }

    auto* rect = image->Rect();
    rect->SetAnchoredPosition(_customRipplePosition ? _ripplePosition : AnchoredPositionOf(data.position));
    image->GetTransform().SetLocalScale({1, 1, 1});

    if (_fadeTweener)
        _fadeTweener->Kill(false);
    _fadeTweener = TweenHandlerStaticFactory::TweenAlpha(
        image, _alphaFactorMax, _effectDuration, _holdOnPress ? TweenerPlayStyle::Once : TweenerPlayStyle::PingPong);
    if (_scaleTweener)
        _scaleTweener->Kill(false);
    _scaleTweener =
        TweenHandlerStaticFactory::TweenScale2D(rect, glm::vec2(_scaleFactor), _effectDuration, TweenerPlayStyle::Once);
    if (!_holdOnPress)
        ClearWhenFaded();
}

void UiRippleVfx::OnPointerUp(Engine::PointerEventData&) {
    if (!IsActiveAndEnabled() || !_holdOnPress || !_rippleSprite)
        return;
    if (_fadeTweener)
        _fadeTweener->Kill(false);
    _fadeTweener = TweenHandlerStaticFactory::TweenAlpha(_rippleSprite.Get(), _alphaFactorMin, _effectDuration,
                                                         TweenerPlayStyle::Once);
    ClearWhenFaded();
}

void UiRippleVfx::ClearWhenFaded() {
    Engine::Ref<UiRippleVfx> self(this);
    _fadeTweener->OnComplete([self] {
        if (auto* ripple = self.Get())
            ripple->ClearCache();
    });
}

void UiRippleVfx::ClearCache() {
    TextureStaticFactory::ReturnTextureRGBA32(std::move(_generatedTexture));
    _generatedTexture.reset();
    if (auto* image = _rippleSprite.Get()) {
        GraphicExtend::SetAlpha(image, 0);
        image->SetSprite(nullptr);
    }
    if (auto* mask = _mask.Get())
        GetWorld().Destroy(mask);
    _mask = nullptr;
}

void UiRippleVfx::OnDestroy() {
    if (_fadeTweener)
        _fadeTweener->Kill(false);
    if (_scaleTweener)
        _scaleTweener->Kill(false);
    TextureStaticFactory::ReturnTextureRGBA32(std::move(_generatedTexture));
    _generatedTexture.reset();
}

} // namespace HobrenfelLab
