/*
 * Enters the components of the development tree into the engine's component registry, each C++
 * type under a string name. The window, the talent pages with their buttons, the tabs and the side
 * panels all go in through one call, and nothing is created or wired here. A new component of this
 * feature that is to be found by name needs its own entry in the same function.
 */
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/services/IGlobalInputService.h"
#include "infrastructure/services/INotificationService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISaveLoadService.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "infrastructure/services/ITalentService.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "infrastructure/services/IWindowService.h"
#include "ui/meta/MetaComponents.h"
#include "ui/meta/devtree/DevelopmentTreePanels.h"
#include "ui/meta/devtree/DevelopmentTreeWindow.h"
#include "ui/meta/devtree/TalentTrees.h"
#include "world/SystemActions.h"

namespace Quillmoor {

void RegisterDevelopmentTreeComponents() {
    using namespace DevelopmentTree;
    auto& registry = Engine::ComponentRegistry::Instance();
    // The string is a key of its own, not tied to the C++ name: renaming a class leaves the key as
    // it was, while changing the key breaks any lookup that uses the old one.
    registry.Register<DevelopmentTreeWindow>("DevelopmentTreeWindow");
    registry.Register<TalentButton>("TalentButton");
    registry.Register<TalentTree>("TalentTree");
    registry.Register<TalentTreesContainerView>("TalentTreesContainerView");
    registry.Register<TreeButton>("TreeButton");
    registry.Register<TreeButtonsContainerView>("TreeButtonsContainerView");
    // The map has a currency bar of the same short name.
    registry.Register<CurrencyContainerView>("DevelopmentTree.CurrencyContainerView");
    registry.Register<PurchasePlateContainerView>("PurchasePlateContainerView");
    registry.Register<RollbackContainerView>("RollbackContainerView");
}

} // namespace Quillmoor
