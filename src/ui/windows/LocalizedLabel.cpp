#include "ui/windows/LocalizedLabel.h"

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "infrastructure/localization/LocalizationService.h"

namespace Quillmoor {

void LocalizedLabel::Construct(LocalizationService& localizationService) {
    _localizationService = &localizationService;
}

void LocalizedLabel::SetEntry(std::string entry) {
    _entry = std::move(entry);
    Refresh();
}

void LocalizedLabel::Start() {
    if (_localizationService && !_listening) {
        // Dropped by the event itself once this label is gone.
        _localizationService->Texts().OnLocaleChanged.Add(this, &LocalizedLabel::LocaleChanged);
        _listening = true;
    }
    Refresh();
}

void LocalizedLabel::Refresh() {
    if (!_localizationService || _entry.empty())
        return;
    auto* text = _text.Get();
    if (!text)
        text = Owner().GetComponent<Engine::Text>();
    if (text)
        text->SetText((*_localizationService)(_entry));
}

} // namespace Quillmoor
