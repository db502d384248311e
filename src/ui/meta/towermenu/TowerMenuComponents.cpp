/*
 * Registers the tower menu's component types with the engine's component registry under text
 * names. The menu's headers only forward-declare many engine and service types, so their full
 * headers are included here.
 */
#include "ui/meta/MetaComponents.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/services/IGlobalInputService.h"
#include "infrastructure/services/INotificationService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISaveLoadService.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "infrastructure/services/IWindowService.h"
#include "ui/meta/PopUps.h"
#include "ui/meta/towermenu/GradeButtons.h"
#include "ui/meta/towermenu/GradeDescriptionContainerView.h"
#include "ui/meta/towermenu/GradeStatsContainerView.h"
#include "ui/meta/towermenu/TowerButtons.h"
#include "ui/meta/towermenu/TowerMenuWindow.h"
#include "world/SystemActions.h"

namespace Quillmoor {

// Each string is spelled exactly like its class, but the compiler does not check that: renaming a
// class leaves the old string in place. A new component of this menu needs its own line here.
void RegisterTowerMenuComponents() {
    auto& registry = Engine::ComponentRegistry::Instance();
    registry.Register<TowerMenuWindow>("TowerMenuWindow");
    registry.Register<TowerButtonsContainer>("TowerButtonsContainer");
    registry.Register<TowerButton>("TowerButton");
    registry.Register<GradeButtonContainerView>("GradeButtonContainerView");
    // The buttons are registered separately from the containers that hold them, as are the upgrade
    // buttons below.
    registry.Register<GradeButton>("GradeButton");
    registry.Register<GradeStatsContainerView>("GradeStatsContainerView");
    registry.Register<UpgradeStatsButton>("UpgradeStatsButton");
    registry.Register<GradeDescriptionContainerView>("GradeDescriptionContainerView");
}

} // namespace Quillmoor
