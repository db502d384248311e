/*
 * Three components stacked on each other: the container owns the clock, each timer view shows it
 * at one spawn point, and the info view lists what comes out there. Groups and fill amounts go
 * down through Init, UpdateInfo and UpdateImage; double taps come back up through OnTimerClicked,
 * and the container alone decides what a tap earns and when the wave starts. Code outside listens
 * to OnTimerOver.
 */
#pragma once
// The wave timers: one icon on every spawn point that the coming wave uses, a ring that counts down the pause
// between waves, a double tap that calls the wave early, and a small panel listing the wave's enemies there.

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "infrastructure/data/Enums.h"
#include "ui/level/LevelLinks.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class Device;
class Image;
class RectTransform;
class SceneObject;
class Text;
} // namespace Engine

namespace Quillmoor {

class ISoundService;
class LocalizationService;
class IPersistentProgressService;
struct PlayerSettings;
class EnemyGroup;
class EnemySpawnPoint;

// The enemy list of one timer. It creates no rows of its own: it fills the texts found under
// _contentParent and hides the rest, so their number limits how many kinds can be shown.
class WaveInfoView : public Engine::Component {
public:
    struct EnemyInfoRow {
        std::string localizedName;
        int amount = 0;
    };

    static void Describe(Engine::Fields<WaveInfoView>& fields) {
        fields("_contentParent", &WaveInfoView::_contentParent);
    }
    void Init(LocalizationService& localizationService);
    void UpdateInfo(const std::vector<LevelLinks::GroupInfo>& groups);
    /// Rows by enemy kind, in the order they first appear; Ex2 and Ex3 keep rows of their own with Ex1's name.
    static std::vector<EnemyInfoRow> BuildRows(const std::vector<LevelLinks::GroupInfo>& groups,
                                               LocalizationService& localization);
    static std::string RowText(const EnemyInfoRow& row);
    std::vector<std::string> ShownRows() const;

    // Empty until Init; ShowInfoPanel then looks the component up itself.
    Engine::Ref<Engine::RectTransform> RectTransform;

private:
    Engine::Ref<Engine::RectTransform> _contentParent;
    std::vector<Engine::Ref<Engine::Text>> _infoRows;
    bool _rowsTaken = false;
    LocalizationService* _localizationService = nullptr;
};

// One spawn point's icon. It keeps no time of its own for the wave: the ring shows the last value
// passed to UpdateImage, and the view only measures the gap between taps.
class WaveTimerView : public Engine::Component {
public:
    static void Describe(Engine::Fields<WaveTimerView>& fields) {
        fields("_infoView", &WaveTimerView::_infoView);
        fields("_waveCountdownImages", &WaveTimerView::_waveCountdownImages);
        fields("_clickDelay", &WaveTimerView::_clickDelay);
        fields("_xScreenOffset", &WaveTimerView::_xScreenOffset);
        fields("_yScreenOffset", &WaveTimerView::_yScreenOffset);
        fields("_infoViewXOffset", &WaveTimerView::_infoViewXOffset);
        fields.Inject(&WaveTimerView::Construct);
    }
    void Construct(LocalizationService& localizationService, IPersistentProgressService& progressService,
                   Engine::Device& device);

    void Init(Engine::SceneObject* target, const std::vector<LevelLinks::GroupInfo>& enemyGroups);
    void UpdateImage(float fillAmount);
    void ShowInfoPanel();
    void CloseInfoPanel();
    void TryCloseInfoPanel();
    // Raises the event alone, without the vibration or the panel that a real tap brings.
    void NotifyTimerClicked() { OnTimerClicked(); }
    /// A tap on the timer: a second one within the click delay calls the wave.
    void UpdateClick();
    WaveInfoView* InfoView() const;
    float Fill() const;

    Engine::Event<> OnTimerClicked;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Place();

    Engine::Ref<WaveInfoView> _infoView;
    std::vector<Engine::Ref<Engine::Image>> _waveCountdownImages;
    // In real seconds; UpdateClick multiplies it by the time scale.
    float _clickDelay = 0.25f;
    // Margins from the screen edges in canvas units; Place scales them to pixels.
    float _xScreenOffset = 100, _yScreenOffset = 100;
    float _infoViewXOffset = 275;
    Engine::Ref<Engine::SceneObject> _objectToFollow;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::Button> _button;
    // Far enough in the past that the first tap never counts as the second of a pair.
    float _lastClickTime = -1000;
    LocalizationService* _localizationService = nullptr;
    IPersistentProgressService* _progressService = nullptr;
    Engine::Device* _device = nullptr;
};

// Holds the one countdown that all timers share, so every ring shows the same fill and a double
// tap on any of them calls the whole wave.
class WaveTimersContainerView : public Engine::Component {
public:
    static void Describe(Engine::Fields<WaveTimersContainerView>& fields) {
        fields.Inject(&WaveTimersContainerView::Construct);
    }
    void Construct(ISoundService& soundService) { _soundService = &soundService; }

    void Init(float timeBtwWaves);
    void InitTimers(const std::vector<LevelLinks::GroupInfo>& groups,
                    const std::vector<Engine::SceneObject*>& spawnPoints);
    /// groups absent: the wave is called at once, without bonus.
    void StartCountdown(const std::vector<LevelLinks::GroupInfo>* groups,
                        const std::vector<Engine::SceneObject*>& spawnPoints);
    void NotifyTimerOver();
    void CheckEarlyWaveMoney();
    void StopTimer();
    void DisableTimersView();

    const std::vector<Engine::Ref<WaveTimerView>>& Timers() const { return _waveTimerViews; }
    float Countdown() const { return _countdown; }
    bool FirstWaveSummoned() const { return _firstWaveSummoned; }

    // Carries the full pause between waves, even when the wave was called early.
    Engine::Event<float> OnTimerOver;

protected:
    void OnDestroy() override;

private:
    Engine::Routine CountdownRoutine();

    std::vector<Engine::Ref<WaveTimerView>> _waveTimerViews;
    Engine::RoutineRunner::Id _timersCoroutine = 0;
    float _timeBetweenWaves = 15;
    // Seconds left. Full again after each wave call, 0 after StopTimer.
    float _countdown = 0;
    float _currentFillAmount = 0;
    // Set by the first double tap, not by a countdown that runs out; from then on early calls pay
    // money.
    bool _firstWaveSummoned = false;
    ISoundService* _soundService = nullptr;
};

} // namespace Quillmoor
