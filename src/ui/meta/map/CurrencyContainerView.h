#pragma once
// The map's currency bar: the stars won out of all the day's stars, and the dopamine held, which it follows while
// the map is shown.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace Engine {
class Text;
}

namespace Quillmoor {
class IPersistentProgressService;
}

namespace Quillmoor::Map {

class CurrencyContainerView : public Engine::Component {
public:
    static void Describe(Engine::Fields<CurrencyContainerView>& fields) {
        fields("_dopamineText", &CurrencyContainerView::_dopamineText);
        fields("_starsText", &CurrencyContainerView::_starsText);
        fields.Inject(&CurrencyContainerView::Construct);
    }

    void Construct(IPersistentProgressService& progressService) { _progressService = &progressService; }

    /// Both numbers from the progress.
    void UpdateInfo();
    void SetDopamineAmount(int amount);
    /// Shows "stars/all".
    void SetStarsAmount(int amount);
    void SetStarsMaxAmount(int amount) { _starsMaxAmount = amount; }
    int StarsMaxAmount() const { return _starsMaxAmount; }

private:
    Engine::Ref<Engine::Text> _dopamineText, _starsText;
    IPersistentProgressService* _progressService = nullptr;
    int _starsMaxAmount = 0;
};

} // namespace Quillmoor::Map
