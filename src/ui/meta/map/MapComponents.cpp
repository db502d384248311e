/*
 * Enters the map's component types in the engine's shared registry, each under its own string key.
 * Among them are the menu, the levels container and the button types that the menu and its
 * containers work with at run time. The function only writes to the singleton registry, and it
 * must run before any of these keys is looked up.
 */
#include "ui/meta/MetaComponents.h"

#include "engine/audio/AudioClip.h"
#include "engine/device/Device.h"
#include "engine/render/Texture.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/services/IGlobalInputService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISaveLoadService.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "infrastructure/services/IWindowService.h"
#include "ui/meta/map/CloseByTap.h"
#include "ui/meta/map/CurrencyContainerView.h"
#include "ui/meta/map/LevelButton.h"
#include "ui/meta/map/LevelSelectMenu.h"
#include "ui/meta/map/LevelsContainerView.h"
#include "ui/meta/map/MetaWindowButton.h"
#include "ui/windows/WindowBase.h"
#include "world/SystemActions.h"

namespace Quillmoor {

void RegisterMapComponents() {
    auto& registry = Engine::ComponentRegistry::Instance();
    registry.Register<LevelSelectMenu>("LevelSelectMenu");
    registry.Register<LevelsContainerView>("LevelsContainerView");
    registry.Register<LevelButton>("LevelButton");
    // The key carries the namespace with a dot, unlike the others; it is an ordinary string, so a
    // lookup must use exactly this spelling.
    registry.Register<Map::CurrencyContainerView>("Map.CurrencyContainerView");
    registry.Register<WindowButtonsContainerView>("WindowButtonsContainerView");
    registry.Register<MetaWindowButton>("MetaWindowButton");
    registry.Register<CloseByTap>("CloseByTap");
}

} // namespace Quillmoor
