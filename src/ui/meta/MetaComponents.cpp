/*
 * Fills the component registry with the three pop-up types under their class names, then calls the
 * registration function of each group of screens, so that a single call covers them all.
 */
#include "ui/meta/MetaComponents.h"

#include "engine/scene/FieldsImpl.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "infrastructure/localization/LocalizationService.h"
#include "ui/meta/NotificationButton.h"
#include "ui/meta/PopUps.h"

namespace Quillmoor {

void RegisterMetaComponents() {
    auto& registry = Engine::ComponentRegistry::Instance();
    registry.Register<InfoPopUp>("InfoPopUp");
    registry.Register<PopUpCaller>("PopUpCaller");
    registry.Register<PopUpCollector>("PopUpCollector");
    RegisterMapComponents();
    RegisterBriefingComponents();
    RegisterTowerMenuComponents();
    RegisterDevelopmentTreeComponents();
    RegisterStoryComponents();
    RegisterFinaleComponents();
}

} // namespace Quillmoor
