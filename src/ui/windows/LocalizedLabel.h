#pragma once
// A text of a screen or window that reads its words from the string tables: it shows the entry named by its key
// in the chosen language, and again whenever the language changes while it is on screen. It fills the first text
// on its object or below it, so that a button carries the key of its own label.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <string>

namespace Engine {
class Text;
}

namespace Quillmoor {

class LocalizationService;

class LocalizedLabel : public Engine::Component {
public:
    static void Describe(Engine::Fields<LocalizedLabel>& fields) {
        fields("_key", &LocalizedLabel::_key);
        fields("_text", &LocalizedLabel::_text); // unset: the first text on this object or below it
        fields.Inject(&LocalizedLabel::Construct);
    }

    void Construct(LocalizationService& localizationService);
    /// "TABLE/ENTRY".
    const std::string& Key() const { return _key; }
    void SetKey(std::string key);
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void LocaleChanged(int) { Refresh(); }

    std::string _key;
    Engine::Ref<Engine::Text> _text;
    LocalizationService* _localizationService = nullptr;
};

} // namespace Quillmoor
