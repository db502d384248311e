/*
 * Looks up a key in the string tables and writes the result into a text when the label is enabled,
 * given a new key or told of a language change.
 */
#include "ui/windows/LocalizedLabel.h"

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "infrastructure/localization/LocalizationService.h"

namespace Quillmoor {

void LocalizedLabel::Construct(LocalizationService& localizationService) {
    _localizationService = &localizationService;
}

void LocalizedLabel::SetKey(std::string key) {
    _key = std::move(key);
    Refresh();
}

void LocalizedLabel::Awake() {
    if (!_text)
        _text = Engine::Ref<Engine::Text>(Owner().GetComponentInChildren<Engine::Text>(true));
}

void LocalizedLabel::OnEnable() {
    if (_localizationService)
        _localizationService->Texts().OnLocaleChanged.Add(this, &LocalizedLabel::LocaleChanged);
    // Catches up with a language changed while the label was disabled and not listening.
    Refresh();
}

void LocalizedLabel::OnDisable() {
    if (_localizationService)
        _localizationService->Texts().OnLocaleChanged.Remove(this, &LocalizedLabel::LocaleChanged);
}

void LocalizedLabel::Refresh() {
    auto* text = _text.Get();
    // A key set before injection is only stored, and the next Refresh with a service shows it.
    if (!text || !_localizationService || _key.empty())
        return;
    auto found = _localizationService->Texts().Lookup(_key);
    text->SetText(found.text);
    text->SetKeyMissing(found.missing);
}

} // namespace Quillmoor
