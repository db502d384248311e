#pragma once
// The small tooltips that explain locked things on the map and inside its windows ("from level 4"). A caller
// sits on the thing and shows its tooltip when the pointer comes onto it; a collector above several callers keeps
// at most one of their tooltips shown and hides it once the pointer has moved away.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Button;
class CanvasGroup;
class Text;
} // namespace Engine

namespace Quillmoor {

class LocalizationService;

class InfoPopUp : public Engine::Component {
public:
    static void Describe(Engine::Fields<InfoPopUp>& fields) {
        fields("_text", &InfoPopUp::_text);
        fields("_fadeTime", &InfoPopUp::_fadeTime);
        fields.Inject(&InfoPopUp::Construct);
    }

    void Construct(LocalizationService& localizationService) { _localizationService = &localizationService; }

    /// Shows it and fades it in on real time.
    void Show();
    /// Fades it out on real time and hides it at the end; nothing without a canvas group.
    void Hide();
    void SetText(std::string text);

protected:
    void Awake() override;
    void OnDestroy() override { _fadeTween.Kill(); }

private:
    Engine::Ref<Engine::Text> _text;
    float _fadeTime = 0.1f; // seconds of real time
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    LocalizationService* _localizationService = nullptr;
    Engine::Tween _fadeTween;
};

class PopUpCaller : public Engine::Component, public Engine::IPointerEnterHandler {
public:
    static void Describe(Engine::Fields<PopUpCaller>& fields) {
        fields("_popUp", &PopUpCaller::_popUp);
        fields("_button", &PopUpCaller::_button);
        fields.Inject(&PopUpCaller::Construct);
    }

    void Construct(LocalizationService& localizationService) { _localizationService = &localizationService; }

    /// The tooltip reads the entry table/key.
    void SetText(std::string_view table, std::string_view key);
    void SetText(std::string text);
    /// "Available from level" and the number.
    void SetAvailableAtLevel(int levelIndex);
    void Show();
    void Hide();

    void OnPointerEnter(Engine::PointerEventData& data) override;

    Engine::Event<PopUpCaller*> OnPopUpShow;
    Engine::Event<> OnPopUpDestroy;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Engine::Ref<InfoPopUp> _popUp;
    Engine::Ref<Engine::Button> _button;
    LocalizationService* _localizationService = nullptr;
};

class PopUpCollector : public Engine::Component {
public:
    static constexpr float POP_UP_HIDE_RADIUS = 75; // interface units from the caller's centre

    static void Describe(Engine::Fields<PopUpCollector>&) {}

    /// Lets go of the callers it had and attaches to every caller below it, inactive ones included.
    void CollectPopUps();
    const std::vector<Engine::Ref<PopUpCaller>>& PopUps() const { return _popUps; }

protected:
    void Awake() override { CollectPopUps(); }
    void Update() override;
    void OnDestroy() override { Detach(); }

private:
    void Detach();
    void SwitchPopUp(PopUpCaller* caller);
    void HideAll();

    std::vector<Engine::Ref<PopUpCaller>> _popUps;
    Engine::Ref<PopUpCaller> _lastActivePopUp;
};

} // namespace Quillmoor
