/*
 * Connects the display shown during a level to the game: settings button, back key, wave timers,
 * ability bar and speed toggle. Construct stores the injected services and has to run before Init,
 * which dereferences them and subscribes to the events; OnDestroy undoes those subscriptions. A
 * back key press is turned into a click on the settings button, so both routes share one guarded
 * way to open the window. A timer running out is announced through EventHub and then credited to
 * the ability bar. HUDWaveDisplay forwards the spawner's calls to the two displays, and a few
 * small debug components close the list.
 */
#include "ui/level/ActiveHUDView.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/render/Texture.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/helpers/DataExtensions.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/EventHub.h"
#include "infrastructure/services/IGlobalInputService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISaveLoadService.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "infrastructure/services/ITalentService.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "infrastructure/services/IWindowService.h"
#include "ui/level/AbilityContainerView.h"
#include "ui/level/LevelLinks.h"
#include "ui/level/NonInteractiveHUDView.h"
#include "ui/level/WaveTimers.h"
#include "world/GameFieldVisual.h"
#include "world/GameProcess.h"
#include "world/SystemActions.h"
#include "world/input/IGameInputStateMachine.h"
#include "world/waves/EnemySpawnPoint.h"

#include "world/Stats.h"

namespace Quillmoor {

namespace {

std::vector<Engine::SceneObject*> SpawnPointObjects(const std::vector<EnemySpawnPoint*>& spawnPoints) {
    std::vector<Engine::SceneObject*> objects;
    // A null point keeps its place as a null entry, so the result lines up index by index with the
    // input: three points with the middle one null give three entries.
    for (auto* point : spawnPoints)
        objects.push_back(point ? &point->Owner() : nullptr);
    return objects;
}

// The lambdas hold their own copy of the Ref, so the tween can outlast the group: reads then give
// 0 and writes are skipped.
Engine::Tween FadeGroup(const Engine::Ref<Engine::CanvasGroup>& group, float alpha, float duration) {
    return Engine::Tween::To<float>(
        group, [group] { return group ? group->Alpha() : 0.0f; },
        [group](float value) {
            if (auto* g = group.Get())
                g->SetAlpha(value);
        },
        alpha, duration);
}

} // namespace

// ---- the speed toggle ----

void SpeedUpButton::Init(IPersistentProgressService& progressService) {
    // The toggle stays hidden until the level that unlocks it has been completed.
    Owner().SetActive(progressService.Progress().LevelsProgress.IsLevelCompleted(_levelToOpen));
}

void SpeedUpButton::Start() {
    _button = Engine::Ref<Engine::Button>(Owner().GetComponent<Engine::Button>());
    if (auto* pig = _pig.Get()) {
        _piggyRect = Engine::Ref<Engine::RectTransform>(pig->Owner().GetComponent<Engine::RectTransform>());
        _pigCanvasGroup = Engine::Ref<Engine::CanvasGroup>(pig->Owner().GetComponent<Engine::CanvasGroup>());
    }
    if (auto* fire = _fire.Get())
        _fireCanvasGroup = Engine::Ref<Engine::CanvasGroup>(fire->Owner().GetComponent<Engine::CanvasGroup>());
    // The alpha set up in the scene serves as the resting value that InactiveAnimation fades back
    // to.
    if (auto* group = _pigCanvasGroup.Get())
        _piggyAlpha = group->Alpha();
    if (auto* button = _button.Get())
        button->OnClick.Add(this, &SpeedUpButton::CheckTimeScale);
    if (auto* rect = _piggyRect.Get()) {
        // The resting place is read from the layout, and the active one is the same height at x 0:
        // a pig at (-120, 40) moves to (0, 40) and back. Both are set before a click can be
        // handled in a later frame.
        const glm::vec2 at = rect->AnchoredPosition();
        _defaultPigPosition = {at.x, at.y, 0};
        _activePigPosition = {0, at.y, 0};
    }
}

void SpeedUpButton::OnDestroy() {
    if (auto* button = _button.Get())
        button->OnClick.Remove(this, &SpeedUpButton::CheckTimeScale);
    // Stops the running sequence along with the component that owns it.
    _piggySeq.Kill();
}

void SpeedUpButton::CheckTimeScale() {
    // The current speed decides the direction, not a flag of the button's own, so the toggle
    // follows a speed changed elsewhere. Anything from 2 upwards goes back to the default.
    if (Stats::CurrentGameSpeed() < 2) {
        ActiveAnimation();
        Stats::SpeedUpGame();
    } else {
        InactiveAnimation();
        Stats::DefaultGameSpeed();
    }
}

namespace {

Engine::Tween MovePig(const Engine::Ref<Engine::RectTransform>& rect, glm::vec3 to, float duration) {
    return Engine::Tween::To<glm::vec2>(
        rect, [rect] { return rect ? rect->AnchoredPosition() : glm::vec2(0); },
        [rect](glm::vec2 value) {
            if (auto* r = rect.Get())
                r->SetAnchoredPosition(value);
        },
        glm::vec2(to), duration);
}

} // namespace

void SpeedUpButton::ActiveAnimation() {
    // A quick second click may arrive in mid-animation. The old sequence has to end first, or two
    // would write the same alpha and position.
    _piggySeq.Kill();
    _piggySeq = Engine::Sequence::Create();
    // The steps run one after another: with a fade time of 0.2 and an animation time of 0.6 the
    // whole takes 0.2 + 0.6 + 0.2 = 1 s.
    _piggySeq.Append(FadeGroup(_pigCanvasGroup, 1, _fadeTime))
        .Append(MovePig(_piggyRect, _activePigPosition, _animTime))
        .Append(FadeGroup(_fireCanvasGroup, 1, _fadeTime));
}

void SpeedUpButton::InactiveAnimation() {
    _piggySeq.Kill();
    _piggySeq = Engine::Sequence::Create();
    // Plays the steps in reverse order with the move at half its time; the same settings give 0.2
    // + 0.3 + 0.2 = 0.7 s.
    _piggySeq.Append(FadeGroup(_fireCanvasGroup, 0, _fadeTime))
        .Append(MovePig(_piggyRect, _defaultPigPosition, _animTime / 2))
        .Append(FadeGroup(_pigCanvasGroup, _piggyAlpha, _fadeTime));
}

// ---- the display ----

void ActiveHUDView::Describe(Engine::Fields<ActiveHUDView>& fields) {
    fields("_abilityContainer", &ActiveHUDView::_abilityContainer);
    fields("_timersContainer", &ActiveHUDView::_timersContainer);
    fields("_speedUpButton", &ActiveHUDView::_speedUpButton);
    fields("_settingsButton", &ActiveHUDView::_settingsButton);
    fields.Inject(&ActiveHUDView::Construct);
}

// Keeps plain pointers and owns none of them. The global input in particular must still exist in
// OnDestroy, where the back key handler is removed.
void ActiveHUDView::Construct(IPersistentProgressService& progressService, IStaticDataService& staticDataService,
                              IWindowService& windowService, GameFieldVisual& gameFieldVisual,
                              IGameInputStateMachine& gameInputStateMachine, ISaveLoadService& saveLoadService,
                              ITalentService& talentService, SystemActions& systemActions, ISoundService& soundService,
                              IGlobalInputService& globalInput) {
    _progressService = &progressService;
    _staticDataService = &staticDataService;
    _windowService = &windowService;
    _gameFieldVisual = &gameFieldVisual;
    _gameInputStateMachine = &gameInputStateMachine;
    _saveLoadService = &saveLoadService;
    _talentService = &talentService;
    _systemActions = &systemActions;
    _soundService = &soundService;
    _globalInput = &globalInput;
}

WaveTimersContainerView* ActiveHUDView::TimersContainer() const {
    return _timersContainer.Get();
}

void ActiveHUDView::Init() {
    if (auto* timers = _timersContainer.Get())
        timers->Init(float(Stats::TimeBtsWaves()));
    if (auto* abilities = _abilityContainer.Get())
        abilities->Init(*_progressService, _gameFieldVisual, _gameInputStateMachine, *_talentService, *_soundService,
                        *_staticDataService);
    if (auto* speed = _speedUpButton.Get())
        speed->Init(*_progressService);
    // Init may run again for a new set-up: the parts above are initialised afresh, while the
    // subscriptions below are made once. Without this check one event would call its handler
    // twice.
    if (_subscribed)
        return;
    _subscribed = true;
    EventHub::OnGamePaused.Add(this, &ActiveHUDView::DetachEscape);
    EventHub::OnGameResumed.Add(this, &ActiveHUDView::AttachEscape);
    if (auto* timers = _timersContainer.Get())
        timers->OnTimerOver.Add(this, &ActiveHUDView::NotifyTimersOver);
    if (auto* button = _settingsButton.Get())
        button->OnClick.Add(this, &ActiveHUDView::HandleSettingsButtonClicked);
    AttachEscape();
}

void ActiveHUDView::OnDestroy() {
    if (!_subscribed)
        return;
    _subscribed = false;
    EventHub::OnGamePaused.Remove(this, &ActiveHUDView::DetachEscape);
    EventHub::OnGameResumed.Remove(this, &ActiveHUDView::AttachEscape);
    if (auto* timers = _timersContainer.Get())
        timers->OnTimerOver.Remove(this, &ActiveHUDView::NotifyTimersOver);
    if (auto* button = _settingsButton.Get())
        button->OnClick.Remove(this, &ActiveHUDView::HandleSettingsButtonClicked);
    // Does nothing if a pause has already detached the handler, so destruction while paused needs
    // no special case.
    DetachEscape();
}

// A resume without a pause before it (a cut scene's, a tutorial page's) must not attach the handler a second
// time: one back key would then open the settings twice over.
void ActiveHUDView::AttachEscape() {
    if (_escapeAttached || !_globalInput)
        return;
    _escapeAttached = true;
    _globalInput->OnEscapeButtonPressed.Add(this, &ActiveHUDView::HandleEscapePressed);
}

void ActiveHUDView::DetachEscape() {
    if (!_escapeAttached || !_globalInput)
        return;
    _escapeAttached = false;
    _globalInput->OnEscapeButtonPressed.Remove(this, &ActiveHUDView::HandleEscapePressed);
}

void ActiveHUDView::InitWaveTimers(const std::vector<EnemyGroup>* enemies,
                                   const std::vector<EnemySpawnPoint*>& spawnPoints) {
    if (auto* timers = _timersContainer.Get(); timers && enemies)
        timers->InitTimers(LevelLinks::Groups(*enemies), SpawnPointObjects(spawnPoints));
}

void ActiveHUDView::StartTimers(const std::vector<EnemyGroup>* enemies,
                                const std::vector<EnemySpawnPoint*>& spawnPoints) {
    auto* timers = _timersContainer.Get();
    if (!timers)
        return;
    // Without enemy groups the countdown still starts, with null in their place; InitWaveTimers,
    // by contrast, does nothing in that case.
    if (!enemies) {
        timers->StartCountdown(nullptr, SpawnPointObjects(spawnPoints));
        return;
    }
    const std::vector<LevelLinks::GroupInfo> groups = LevelLinks::Groups(*enemies);
    // The groups are passed by the address of a local, so the pointer is good only until this
    // function returns.
    timers->StartCountdown(&groups, SpawnPointObjects(spawnPoints));
}

// Listeners to the end of the wave time run first; the ability bar gets its credit after them.
void ActiveHUDView::NotifyTimersOver(float fillAmount) {
    EventHub::WaveTimeOver();
    if (auto* abilities = _abilityContainer.Get())
        abilities->AddTimerTimeAmount(fillAmount);
}

void ActiveHUDView::HandleSettingsButtonClicked() {
    // Two guards for two phases: _opening covers the wait for the window, _settingsWindow the time
    // it exists. Once that reference goes empty, the button works again.
    if (_settingsWindow || _opening)
        return;
    OpenSettings().Forget();
}

Engine::Task<void> ActiveHUDView::OpenSettings() {
    _opening = true;
    // The view may be destroyed while the window is loading. After the wait, members are touched
    // only once this Ref has shown that the view still exists.
    Engine::Ref<ActiveHUDView> self(this);
    Engine::Ref<Engine::SceneObject> window;
    try {
        window = co_await _windowService->OpenAndReturn(WindowID::SettingsLevel);
    } catch (...) {
        // A failed opening must release the flag, or the button would stay dead for the rest of
        // the view's life. The error itself is passed on.
        if (self)
            self->_opening = false;
        throw;
    }
    // With the view gone there is nothing left to record the window in, and the game is not paused
    // from here.
    if (!self)
        co_return;
    _opening = false;
    _settingsWindow = window;
    // No window means no pause, and the next click may try again.
    if (window)
        _systemActions->PauseGame();
}

void ActiveHUDView::HandleEscapePressed() {
    if (!Stats::IsInGameLoop())
        return;
    // Goes through the button instead of opening the window directly, so the guards in
    // HandleSettingsButtonClicked hold for the key as well.
    if (auto* button = _settingsButton.Get())
        button->Click();
}

// ---- the spawner's view of both displays ----

void HUDWaveDisplay::InitWaveTimers(const std::vector<EnemyGroup>* groups,
                                    const std::vector<EnemySpawnPoint*>& spawnPoints) {
    if (auto* hud = _activeHUD.Get())
        hud->InitWaveTimers(groups, spawnPoints);
}

void HUDWaveDisplay::StartTimers(const std::vector<EnemyGroup>* groups,
                                 const std::vector<EnemySpawnPoint*>& spawnPoints) {
    if (auto* hud = _activeHUD.Get())
        hud->StartTimers(groups, spawnPoints);
}

void HUDWaveDisplay::SetLastWave(int wavesCount) {
    if (auto* hud = _passiveHUD.Get())
        hud->SetLastWave(wavesCount);
}

void HUDWaveDisplay::UpdateCurrentWave(int waveIndex) {
    if (auto* hud = _passiveHUD.Get())
        hud->UpdateCurrentWave(waveIndex);
}

// ---- debug aids ----

void SlowDown::Awake() {
    if (auto* button = Owner().GetComponent<Engine::Button>())
        button->OnClick.Add(this, &SlowDown::Toggle);
}

void SlowDown::Toggle() {
    _speedDown = !_speedDown;
    // Writes the engine's time scale directly, while the speed toggle above goes through Stats.
    // Switching back gives 1, whatever scale was set before.
    Engine::Time::SetTimeScale(_speedDown ? 0.5f : 1.0f);
}

void SlowDown::DecreaseGameSpeed() {
    Engine::Time::SetTimeScale(0.5f);
}

void SlowDown::DefaultGameSpeed() {
    Engine::Time::SetTimeScale(1);
}

void WinLoseLevelTestButton::Describe(Engine::Fields<WinLoseLevelTestButton>& fields) {
    fields("_win", &WinLoseLevelTestButton::_win);
}

void WinLoseLevelTestButton::Start() {
    const auto processes = DataExtensions::GetAllObjectsOnlyInScene<GameProcess>();
    // Uses the first process found in the scene. If there is none the reference stays empty, and
    // Finish merely disables the button.
    if (!processes.empty())
        _gameProcess = Engine::Ref<GameProcess>(processes.front());
    if (auto* button = Owner().GetComponent<Engine::Button>())
        button->OnClick.Add(this, &WinLoseLevelTestButton::Finish);
}

void WinLoseLevelTestButton::Finish() {
    // Disabled before the outcome is reported, so a second click cannot end the level again.
    if (auto* button = Owner().GetComponent<Engine::Button>())
        button->SetInteractable(false);
    GameProcess* process = _gameProcess.Get();
    if (!process)
        return;
    if (_win)
        process->WonGame();
    else
        process->LostGame();
}

void FPSCounter::Update() {
    // Unscaled time keeps the reading independent of the game speed. It covers a single frame
    // without averaging: 0.016 s gives 62.5, shown as 62, and a delta of zero shows 0 instead of
    // dividing by it.
    const float delta = Engine::Time::UnscaledDeltaTime();
    fps = delta > 0 ? 1 / delta : 0;
    if (auto* text = Owner().GetComponent<Engine::Text>())
        text->SetText("FPS: " + std::to_string(int(fps)));
}

} // namespace Quillmoor
