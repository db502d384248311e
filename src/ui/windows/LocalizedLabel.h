#pragma once
// A fixed label of a window in the player's language: it shows the text of its entry when it starts and again the
// moment the language changes, so an open window never keeps the words of the language left behind.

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
        fields("_entry", &LocalizedLabel::_entry);
        fields("_text", &LocalizedLabel::_text);
        fields.Inject(&LocalizedLabel::Construct);
    }

    void Construct(LocalizationService& localizationService);
    /// "TABLE/ENTRY".
    const std::string& Entry() const { return _entry; }
    void SetEntry(std::string entry);
    void Refresh();

protected:
    void Start() override;

private:
    void LocaleChanged(int) { Refresh(); }

    std::string _entry;
    Engine::Ref<Engine::Text> _text; // unset: the text on this object
    LocalizationService* _localizationService = nullptr;
    bool _listening = false;
};

} // namespace Quillmoor
