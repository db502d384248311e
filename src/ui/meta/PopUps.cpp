/*
 * Fades tooltips in and out and lets a collector decide which one is seen. A pointer entering a
 * caller only raises an event; the collector answers by hiding all its tooltips and showing that
 * caller's. Each frame it then measures how far the pointer is from the caller and hides the
 * tooltip beyond the radius. A disabled caller makes the collector gather its list anew.
 */
#include "ui/meta/PopUps.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/localization/LocalizationService.h"

#include <fmt/format.h>

#include <glm/geometric.hpp>

namespace Quillmoor {

// ---- the tooltip ----

void InfoPopUp::Awake() {
    _canvasGroup = Engine::Ref<Engine::CanvasGroup>(Owner().GetComponent<Engine::CanvasGroup>());
}

void InfoPopUp::Show() {
    // A fade-out still running has to stop here, since its end would deactivate the object just
    // shown.
    _fadeTween.Kill();
    Owner().SetActive(true);
    Engine::Ref<Engine::CanvasGroup> canvas = _canvasGroup;
    // Without a canvas group the tooltip appears at once, with no fade.
    if (!canvas)
        return;
    _fadeTween =
        Engine::Tween::To<float>(
            canvas, [canvas] { return canvas->Alpha(); }, [canvas](float v) { canvas->SetAlpha(v); }, 1.0f, _fadeTime)
            .SetRealTime()
            .BindTo(Engine::Ref<Engine::Object>(this));
}

void InfoPopUp::Hide() {
    Engine::Ref<Engine::CanvasGroup> canvas = _canvasGroup;
    // Tooltips already inactive are left alone, so HideAll() starts fades only on those still
    // active.
    if (!canvas || !Owner().ActiveSelf())
        return;
    _fadeTween.Kill();
    // The callback holds a reference instead of a bare pointer and checks it before use, in case
    // the object is gone by then.
    Engine::Ref<Engine::SceneObject> self(&Owner());
    _fadeTween =
        Engine::Tween::To<float>(
            canvas, [canvas] { return canvas->Alpha(); }, [canvas](float v) { canvas->SetAlpha(v); }, 0.0f, _fadeTime)
            .SetRealTime()
            .BindTo(Engine::Ref<Engine::Object>(this))
            .OnComplete([self] {
                if (auto* object = self.Get())
                    object->SetActive(false);
            });
}

void InfoPopUp::SetText(std::string text) {
    if (auto* label = _text.Get())
        label->SetText(std::move(text));
}

// ---- the caller ----

void PopUpCaller::Awake() {
    if (auto* popUp = _popUp.Get())
        popUp->Owner().SetActive(false);
}

void PopUpCaller::OnDisable() {
    // Raised on disabling, not just on destruction. The collector includes inactive callers, so
    // one that still sits below it is attached again.
    OnPopUpDestroy();
}

void PopUpCaller::OnPointerEnter(Engine::PointerEventData&) {
    OnPopUpShow(this);
}

void PopUpCaller::SetText(std::string_view table, std::string_view key) {
    if (!_localizationService)
        return;
    SetText((*_localizationService)(fmt::format("{}/{}", table, key)));
}

void PopUpCaller::SetText(std::string text) {
    if (auto* popUp = _popUp.Get())
        popUp->SetText(std::move(text));
}

void PopUpCaller::SetAvailableAtLevel(int levelIndex) {
    std::string text = _localizationService ? (*_localizationService)("MAP MENU/LEVEL POP UP") : std::string();
    // Level 4 puts " 4" after the localized text; without the service the number stands alone.
    SetText(text + fmt::format(" {0}", levelIndex));
}

void PopUpCaller::Show() {
    if (auto* popUp = _popUp.Get())
        popUp->Show();
}

void PopUpCaller::Hide() {
    if (auto* popUp = _popUp.Get())
        popUp->Hide();
}

// ---- the collector ----

void PopUpCollector::Detach() {
    for (auto& caller : _popUps)
        if (auto* c = caller.Get()) {
            c->OnPopUpShow.RemoveOwner(this);
            c->OnPopUpDestroy.RemoveOwner(this);
        }
    _popUps.clear();
}

void PopUpCollector::CollectPopUps() {
    // Old handlers go first, or a caller collected twice would answer each event twice.
    Detach();
    for (auto* caller : Owner().GetComponentsInChildren<PopUpCaller>(true)) {
        _popUps.emplace_back(caller);
        caller->OnPopUpShow.Add([this](PopUpCaller* shown) { SwitchPopUp(shown); }, this);
        // Collecting again from inside the raise is safe: the raise walks the list as it stood.
        caller->OnPopUpDestroy.Add([this] { CollectPopUps(); }, this);
    }
}

void PopUpCollector::SwitchPopUp(PopUpCaller* caller) {
    _lastActivePopUp = Engine::Ref<PopUpCaller>(caller);
    // Hiding comes before showing because the list includes this caller: its own fade-out is then
    // stopped by Show(), while the reverse order would fade out the tooltip just opened.
    HideAll();
    caller->Show();
}

void PopUpCollector::HideAll() {
    for (auto& caller : _popUps)
        if (auto* c = caller.Get())
            c->Hide();
}

void PopUpCollector::Update() {
    auto* last = _lastActivePopUp.Get();
    if (!last)
        return;
    auto* rect = last->Owner().GetComponent<Engine::RectTransform>();
    if (!rect)
        return;
    // The first touch takes precedence over the mouse.
    glm::vec2 pointer =
        Engine::Input::TouchCount() > 0 ? Engine::Input::GetTouch(0).position : Engine::Input::MousePosition();
    // The distance is taken in the caller's local space: an offset of (60, 40) is about 72 and
    // keeps the tooltip, (60, 50) is about 78 and hides it.
    if (glm::length(rect->ScreenToLocal(pointer)) > POP_UP_HIDE_RADIUS) {
        HideAll();
        _lastActivePopUp = {}; // hidden once; hiding again every frame would restart the fade for ever
    }
}

} // namespace Quillmoor
