#pragma once
// The display through which the player acts on the level's flow: the wave timers with their countdown and early
// call, the speed toggle, the settings button (and the back key) and the ability bar.

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "infrastructure/data/Enums.h"

#include <glm/vec3.hpp>

#include "world/waves/WaveSpawner.h"

#include <vector>

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
class Text;
} // namespace Engine

namespace Quillmoor {

class AbilityContainerView;
class GameProcess;
class WaveTimersContainerView;
class IPersistentProgressService;
class IStaticDataService;
class IWindowService;
class GameFieldVisual;
class IGameInputStateMachine;
class ISaveLoadService;
class ITalentService;
class SystemActions;
class ISoundService;
class IGlobalInputService;
class EnemyGroup;
class EnemySpawnPoint;

/// Toggles normal and double speed; the pig slides over and a flame lights at double speed.
class SpeedUpButton : public Engine::Component {
public:
    static void Describe(Engine::Fields<SpeedUpButton>& fields) {
        fields("_pig", &SpeedUpButton::_pig);
        fields("_fire", &SpeedUpButton::_fire);
        fields("_animTime", &SpeedUpButton::_animTime);
        fields("_fadeTime", &SpeedUpButton::_fadeTime);
        fields("_levelToOpen", &SpeedUpButton::_levelToOpen);
    }
    void Init(IPersistentProgressService& progressService);
    void CheckTimeScale();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ActiveAnimation();
    void InactiveAnimation();

    Engine::Ref<Engine::Image> _pig, _fire;
    float _animTime = 1;
    float _fadeTime = 0.5f;
    LevelID _levelToOpen = LevelID::Level_1;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::CanvasGroup> _fireCanvasGroup, _pigCanvasGroup;
    Engine::Ref<Engine::RectTransform> _piggyRect;
    glm::vec3 _defaultPigPosition{0}, _activePigPosition{0};
    Engine::Sequence _piggySeq;
    float _piggyAlpha = 1;
};

class ActiveHUDView : public Engine::Component {
public:
    static void Describe(Engine::Fields<ActiveHUDView>& fields);

    void Construct(IPersistentProgressService& progressService, IStaticDataService& staticDataService,
                   IWindowService& windowService, GameFieldVisual& gameFieldVisual,
                   IGameInputStateMachine& gameInputStateMachine, ISaveLoadService& saveLoadService,
                   ITalentService& talentService, SystemActions& systemActions, ISoundService& soundService,
                   IGlobalInputService& globalInput);
    void Init();
    void InitWaveTimers(const std::vector<EnemyGroup>* enemies, const std::vector<EnemySpawnPoint*>& spawnPoints);
    void StartTimers(const std::vector<EnemyGroup>* enemies, const std::vector<EnemySpawnPoint*>& spawnPoints);
    void NotifyTimersOver(float fillAmount);

    WaveTimersContainerView* TimersContainer() const;
    bool EscapeAttached() const { return _escapeAttached; }
    Engine::Ref<Engine::SceneObject> SettingsWindow() const { return _settingsWindow; }

protected:
    void OnDestroy() override;

private:
    void HandleSettingsButtonClicked();
    Engine::Task<void> OpenSettings();
    void HandleEscapePressed();
    void AttachEscape();
    void DetachEscape();

    Engine::Ref<AbilityContainerView> _abilityContainer;
    Engine::Ref<WaveTimersContainerView> _timersContainer;
    Engine::Ref<SpeedUpButton> _speedUpButton;
    Engine::Ref<Engine::Button> _settingsButton;
    IPersistentProgressService* _progressService = nullptr;
    IStaticDataService* _staticDataService = nullptr;
    IWindowService* _windowService = nullptr;
    GameFieldVisual* _gameFieldVisual = nullptr;
    IGameInputStateMachine* _gameInputStateMachine = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
    ITalentService* _talentService = nullptr;
    SystemActions* _systemActions = nullptr;
    ISoundService* _soundService = nullptr;
    IGlobalInputService* _globalInput = nullptr;
    Engine::Ref<Engine::SceneObject> _settingsWindow;
    bool _opening = false;
    bool _escapeAttached = false;
    bool _subscribed = false;
};

class NonInteractiveHUDView;

/// What the wave spawner drives of the two displays: the timers on the active one, the counter on the other.
class HUDWaveDisplay : public IWaveDisplay {
public:
    HUDWaveDisplay(ActiveHUDView& activeHUD, NonInteractiveHUDView& passiveHUD)
        : _activeHUD(activeHUD), _passiveHUD(passiveHUD) {}
    void InitWaveTimers(const std::vector<EnemyGroup>* groups,
                        const std::vector<EnemySpawnPoint*>& spawnPoints) override;
    void StartTimers(const std::vector<EnemyGroup>* groups, const std::vector<EnemySpawnPoint*>& spawnPoints) override;
    void SetLastWave(int wavesCount) override;
    void UpdateCurrentWave(int waveIndex) override;

private:
    Engine::Ref<ActiveHUDView> _activeHUD;
    Engine::Ref<NonInteractiveHUDView> _passiveHUD;
};

/// Debug aids bound to buttons of a test scene.
class SlowDown : public Engine::Component {
public:
    static void Describe(Engine::Fields<SlowDown>&) {}
    void DecreaseGameSpeed();
    void DefaultGameSpeed();

protected:
    void Awake() override;

private:
    void Toggle();
    bool _speedDown = false;
};

/// Ends the level at a click, won when `_win` is set and lost otherwise, and takes no second click.
class WinLoseLevelTestButton : public Engine::Component {
public:
    static void Describe(Engine::Fields<WinLoseLevelTestButton>& fields);
    /// What a click does, as a scene's data sets it: win (the default) or lose.
    void SetWin(bool win) { _win = win; }

protected:
    void Start() override;

private:
    void Finish();
    bool _win = true;
    Engine::Ref<GameProcess> _gameProcess;
};

class FPSCounter : public Engine::Component {
public:
    static void Describe(Engine::Fields<FPSCounter>&) {}
    static inline float fps = 0;

protected:
    void Update() override;
};

} // namespace Quillmoor
