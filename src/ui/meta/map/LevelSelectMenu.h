#pragma once
// The map between levels: the day's twelve levels over four parts of the day, the stars and dopamine, the buttons
// of the five meta windows and the settings. It stands in the map scene; the map state sets it up once the meta
// windows exist. After the last level it opens the finale once, and after the third it may ask for a rating.

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "ui/windows/WindowBase.h"

namespace Engine {
class Device;
class SceneObject;
} // namespace Engine

namespace Quillmoor {

class INotificationService;
class IStaticDataService;
class IGameStateMachine;
class IUIFactory;
class LevelsContainerView;
class WindowButtonsContainerView;

namespace Map {
class CurrencyContainerView;
}

class LevelSelectMenu : public Menu {
public:
    static void Describe(Engine::Fields<LevelSelectMenu>& fields) {
        fields.Base<Menu>();
        fields("_levelsContainer", &LevelSelectMenu::_levelsContainer);
        fields("_currencyContainerView", &LevelSelectMenu::_currencyContainerView);
        fields("_windowButtonsContainerView", &LevelSelectMenu::_windowButtonsContainerView);
        fields("_settingsButton", &LevelSelectMenu::_settingsButton);
        fields("_rateAppWindow", &LevelSelectMenu::_rateAppWindow);
        fields.Inject(&LevelSelectMenu::ConstructMap);
        fields.Action("OpenSettingsMenu", &LevelSelectMenu::OpenSettingsMenu);
    }

    void ConstructMap(Engine::Device& device) { _device = &device; }

    /// Once per map load, after the meta windows were made.
    void Init(INotificationService& notificationService, IStaticDataService& staticDataService,
              IGameStateMachine& gameStateMachine, IUIFactory& uiFactory);
    /// Opens the map's settings, unless the ones opened before are still there.
    void OpenSettingsMenu();

    Engine::Ref<Engine::SceneObject> SettingsWindow() const { return _settingsWindow; }

protected:
    void SubscribeUpdates() override;
    void Cleanup() override;

private:
    Engine::Task<void> OpenSettings();
    void UpdateCurrency();

    Engine::Ref<LevelsContainerView> _levelsContainer;
    Engine::Ref<Map::CurrencyContainerView> _currencyContainerView;
    Engine::Ref<WindowButtonsContainerView> _windowButtonsContainerView;
    Engine::Ref<Engine::Button> _settingsButton;
    Engine::Ref<Engine::SceneObject> _rateAppWindow; // inactive until the prompt is due; none in a build without it
    IStaticDataService* _staticDataService = nullptr;
    IGameStateMachine* _gameStateMachine = nullptr;
    IUIFactory* _uiFactory = nullptr;
    Engine::Device* _device = nullptr;
    Engine::Ref<Engine::SceneObject> _settingsWindow;
    bool _settingsOpening = false; // a second press while the window is being made makes no other
};

} // namespace Quillmoor
