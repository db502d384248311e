/*
 * Fills the engine's component registry with the window classes and the smaller parts that sit on
 * their objects, each under a text name. The function keeps no state of its own; everything goes
 * into the one shared registry, so it has to run before a template or scene that uses these names
 * is loaded.
 */
#include "ui/windows/WindowComponents.h"

#include "engine/audio/AudioClip.h"
#include "engine/device/Device.h"
#include "engine/render/Texture.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VideoPlayer.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/services/IAchievementsService.h"
#include "infrastructure/services/IGlobalInputService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISaveLoadService.h"
#include "infrastructure/services/ISceneContextService.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "infrastructure/services/IUIFactory.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "infrastructure/services/IWindowService.h"
#include "ui/windows/AchievementNotificationWindow.h"
#include "ui/windows/BackKeyBlocker.h"
#include "ui/windows/BossWindow.h"
#include "ui/windows/Buttons.h"
#include "ui/windows/EnemyAlertWindow.h"
#include "ui/windows/LocalizedLabel.h"
#include "ui/windows/LoginWindow.h"
#include "ui/windows/MainMenu.h"
#include "ui/windows/NotificationDot.h"
#include "ui/windows/RandomCallWindow.h"
#include "ui/windows/SaveFailureNotice.h"
#include "ui/windows/SettingsWindows.h"
#include "ui/windows/TutorialView.h"
#include "ui/windows/Widgets.h"
#include "ui/windows/WindowBase.h"
#include "world/SystemActions.h"

namespace Quillmoor {

// The names are plain strings that the compiler can't check against the types. Renaming a class
// leaves its string as it was, and changing a string breaks the templates and scenes that use the
// old one. A new component needs both its header included above and a line here.
void RegisterWindowComponents() {
    auto& registry = Engine::ComponentRegistry::Instance();
    // The base is registered as a component in its own right: its setup and cleanup hooks have
    // empty bodies, so a window that needs no more than its close and hide buttons can use it
    // directly.
    registry.Register<WindowBase>("WindowBase");
    // Has its own entry although it derives from WindowBase, since a template picks the exact
    // class by name.
    registry.Register<FadingWindow>("FadingWindow");
    registry.Register<MainMenu>("MainMenu");
    registry.Register<InitialSceneTweener>("InitialSceneTweener");
    registry.Register<GraphicPrefs>("GraphicPrefs");
    registry.Register<ChangeLangDropdown>("ChangeLangDropdown");
    // FadingWindow looks for this component on its own object, so a template has to carry both for
    // the fade to show; with FadingWindow alone the window closes at once.
    registry.Register<WindowFadeComponent>("WindowFadeComponent");
    registry.Register<TwoOptionsPopup>("TwoOptionsPopup");
    registry.Register<DotView>("DotView");
    registry.Register<DropdownWithCustomContentBackground>("DropdownWithCustomContentBackground");
    registry.Register<OpenWindowButton>("OpenWindowButton");
    registry.Register<OpenTutorialButton>("OpenTutorialButton");
    registry.Register<ButtonActionSender>("ButtonActionSender");
    registry.Register<SpriteSwapButton>("SpriteSwapButton");
    registry.Register<PauseMenuLoader>("PauseMenuLoader");
    registry.Register<SettingsViewMain>("SettingsViewMain");
    registry.Register<SettingsViewLevel>("SettingsViewLevel");
    registry.Register<SettingsViewMap>("SettingsViewMap");
    registry.Register<LoginWindow>("LoginWindow");
    registry.Register<LoginPageView>("LoginPageView");
    registry.Register<Avatar>("Avatar");
    registry.Register<SnapScroller>("SnapScroller");
    registry.Register<LocalizedLabel>("LocalizedLabel");
    registry.Register<TutorialView>("TutorialView");
    registry.Register<AchievementNotificationWindow>("AchievementNotificationWindow");
    registry.Register<BossWindow>("BossWindow");
    registry.Register<EnemyAlertWindow>("EnemyAlertWindow");
    registry.Register<StatView>("StatView");
    registry.Register<NotificationDot>("NotificationDot");
    registry.Register<BackKeyBlocker>("BackKeyBlocker");
    registry.Register<RandomCallWindow>("RandomCallWindow");
    registry.Register<SaveFailureNotice>("SaveFailureNotice");
}

} // namespace Quillmoor
