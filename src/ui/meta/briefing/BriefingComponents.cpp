/*
 * Enters the components of the level briefing, from the window down to the single slot and tower
 * icon, into the engine's component registry.
 */
#include "ui/meta/MetaComponents.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/services/IGlobalInputService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISaveLoadService.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "infrastructure/services/IWindowService.h"
#include "ui/meta/PopUps.h"
#include "ui/meta/briefing/LevelBriefing.h"
#include "world/SystemActions.h"

namespace Quillmoor {

// Has to run before anything looks these components up by name.
void RegisterBriefingComponents() {
    auto& registry = Engine::ComponentRegistry::Instance();
    // The string is the key in the registry and is independent of the C++ name. Renaming a class
    // leaves its key as it was, while changing a string breaks whatever refers to the component by
    // the old one.
    registry.Register<LevelBriefingWindow>("LevelBriefingWindow");
    registry.Register<BriefingContainerView>("BriefingContainerView");
    registry.Register<TowersContainerView>("TowersContainerView");
    registry.Register<TowerItemDragDrop>("TowerItemDragDrop");
    registry.Register<ItemSlot>("ItemSlot");
    registry.Register<PlayerSlotsContainerView>("PlayerSlotsContainerView");
}

} // namespace Quillmoor
