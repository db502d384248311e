/*
 * Enters the five finale component types in the engine's shared component registry, each under a
 * string key. The function keeps no state of its own: everything it does lands in the singleton
 * that Instance() returns. It has to run before anything asks the registry for one of these keys.
 */
#include "ui/meta/MetaComponents.h"

#include "engine/audio/AudioClip.h"
#include "engine/device/Device.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/data/MetaStaticData.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/services/ICoroutineRunner.h"
#include "infrastructure/services/IGlobalInputService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISaveLoadService.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/IUIFactory.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "infrastructure/services/IWindowService.h"
#include "ui/meta/finale/Finale.h"
#include "ui/windows/Buttons.h"
#include "world/SystemActions.h"

namespace Quillmoor {

void RegisterFinaleComponents() {
    auto& registry = Engine::ComponentRegistry::Instance();
    // The key is a plain string, separate from the C++ class name: renaming the class leaves the
    // key as it was, and changing the key breaks whatever looks the type up by it.
    registry.Register<FinalSceneWindow>("FinalSceneWindow");
    registry.Register<DialogContainerView>("DialogContainerView");
    registry.Register<FinalMessageBox>("FinalMessageBox");
    registry.Register<CreditsContainer>("CreditsContainer");
    registry.Register<RateAppWindow>("RateAppWindow");
}

} // namespace Quillmoor
