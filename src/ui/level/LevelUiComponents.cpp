/*
 * Enters the component types of the level's interface in the engine's shared registry, pairing a
 * C++ type with the string that stands for it in templates. A single function makes all the calls,
 * one per type, and holds no state of its own. It has to run before a template that names one of
 * these types is built.
 */
#include "ui/level/LevelUiComponents.h"

#include "engine/audio/AudioClip.h"
#include "engine/device/Device.h"
#include "engine/render/Texture.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/services/IGlobalInputService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISaveLoadService.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "infrastructure/services/IUIFactory.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "infrastructure/services/IWindowService.h"
#include "ui/level/AbilityContainerView.h"
#include "ui/level/ActiveHUDView.h"
#include "ui/level/CircleContainerView.h"
#include "ui/level/DescriptionContainerView.h"
#include "ui/level/LevelEffects.h"
#include "ui/level/NodeActionButtons.h"
#include "ui/level/NodeActionsView.h"
#include "ui/level/NonInteractiveHUDView.h"
#include "ui/level/TowerConstructor.h"
#include "ui/level/WaveTimers.h"
#include "ui/level/abilities/DisconnectAbilityButton.h"
#include "ui/level/abilities/PortalAbilityButton.h"
#include "ui/windows/LevelDoneWindow.h"
#include "world/SystemActions.h"

namespace Quillmoor {

// A new component for the level's interface needs a line here as well as its class. The string
// belongs to the template data: renaming a class can leave it alone, but changing it cuts off the
// templates already written with the old one.
void RegisterLevelUiComponents() {
    // The registry is one shared instance, so the names entered here share a single space with
    // those registered elsewhere and have to be distinct from them.
    auto& registry = Engine::ComponentRegistry::Instance();
    registry.Register<TowerConstructor>("TowerConstructor");
    registry.Register<Shop>("Shop");
    registry.Register<EnemyEffectsContainerView>("EnemyEffectsContainerView");
    registry.Register<ActionMarkerContainerView>("ActionMarkerContainerView");
    registry.Register<ActionMarker>("ActionMarker");
    registry.Register<NodeActionsView>("NodeActionsView");
    registry.Register<CircleContainerView>("CircleContainerView");
    registry.Register<DescriptionContainerView>("DescriptionContainerView");
    registry.Register<DescriptionWindow>("DescriptionWindow");
    registry.Register<ConfirmButton>("ConfirmButton");
    // The four two-step buttons are registered by their concrete types. Their common base
    // NodeActionsButton has pure virtual methods and cannot be created, so it has no entry; its
    // fields are described through the Base call in the derived classes.
    registry.Register<BuildTowerButton>("BuildTowerButton");
    registry.Register<UpgradeTowerButton>("UpgradeTowerButton");
    registry.Register<SellTowerButton>("SellTowerButton");
    registry.Register<ReplaceTowerButton>("ReplaceTowerButton");
    // This button and the totem's derive straight from Component and have no confirm step.
    registry.Register<TowerActionButton>("TowerActionButton");
    registry.Register<TotemActionButton>("TotemActionButton");
    registry.Register<ActiveHUDView>("ActiveHUDView");
    registry.Register<WaveTimersContainerView>("WaveTimersContainerView");
    registry.Register<WaveTimerView>("WaveTimerView");
    registry.Register<WaveInfoView>("WaveInfoView");
    registry.Register<SpeedUpButton>("SpeedUpButton");
    registry.Register<AbilityContainerView>("AbilityContainerView");
    registry.Register<DisconnectAbilityButton>("DisconnectAbilityButton");
    registry.Register<PortalAbilityButton>("PortalAbilityButton");
    registry.Register<SlowDown>("SlowDown");
    registry.Register<WinLoseLevelTestButton>("WinLoseLevelTestButton");
    registry.Register<FPSCounter>("FPSCounter");
    registry.Register<NonInteractiveHUDView>("NonInteractiveHUDView");
    registry.Register<PlayerStatsContainer>("PlayerStatsContainer");
    registry.Register<SpriteAnimationPlayer>("SpriteAnimationPlayer");
    registry.Register<DamageVignette>("DamageVignette");
    // The windows that end a level are registered along with the rest, although their classes live
    // under ui/windows.
    registry.Register<LevelPassedWindow>("LevelPassedWindow");
    registry.Register<LevelLostWindow>("LevelLostWindow");
}

} // namespace Quillmoor
