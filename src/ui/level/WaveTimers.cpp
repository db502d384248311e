/*
 * Splits the coming wave's groups by spawn point, gives each share to one timer and its info
 * panel, and counts the pause down on all their rings together. Time running out, a double tap and
 * absent groups all end in NotifyTimerOver, which refills the countdown, hides the timers and
 * raises OnTimerOver. StopTimer ends a countdown without that event. The container's Init has to
 * run before a countdown, because it collects the timers and sets the length of the pause.
 */
#include "ui/level/WaveTimers.h"

#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISoundService.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "world/Stats.h"

namespace Quillmoor {

namespace {

std::string EnemyKey(EnemyType type) {
    // The three tempers of the ex share one name.
    if (type == EnemyType::Ex2 || type == EnemyType::Ex3)
        type = EnemyType::Ex1;
    return "SPAM/" + UpperNameOf(type);
}

} // namespace

// ---- the info panel ----

void WaveInfoView::Init(LocalizationService& localizationService) {
    _localizationService = &localizationService;
    // A timer calls this each time it is set up, so the text slots are collected once; collecting
    // again would append the same texts and let later rows overwrite earlier ones.
    if (!_rowsTaken) {
        _rowsTaken = true;
        if (auto* parent = _contentParent.Get())
            for (auto* text : parent->Owner().GetComponentsInChildren<Engine::Text>(true))
                _infoRows.emplace_back(text);
    }
    RectTransform = Engine::Ref<Engine::RectTransform>(Owner().GetComponent<Engine::RectTransform>());
}

std::vector<WaveInfoView::EnemyInfoRow> WaveInfoView::BuildRows(const std::vector<LevelLinks::GroupInfo>& groups,
                                                                LocalizationService& localization) {
    std::vector<EnemyInfoRow> rows;
    // Grows in step with rows, so a kind's index is also its row's index. Groups of 3 Ex1, 2 Ex2
    // and 4 Ex1 give two rows, with amounts 7 and 2, under the same name.
    std::vector<EnemyType> kinds;
    for (const auto& group : groups) {
        auto at = std::find(kinds.begin(), kinds.end(), group.enemyType);
        if (at != kinds.end()) {
            rows[size_t(at - kinds.begin())].amount += group.amount;
            continue;
        }
        kinds.push_back(group.enemyType);
        rows.push_back({localization(EnemyKey(group.enemyType)), group.amount});
    }
    return rows;
}

std::string WaveInfoView::RowText(const EnemyInfoRow& row) {
    return fmt::format("{0} <b><color=#07FCFD>X{1}</color></b>", row.localizedName, row.amount);
}

void WaveInfoView::UpdateInfo(const std::vector<LevelLinks::GroupInfo>& groups) {
    // Hide every slot first, or a wave with fewer kinds than the one before would still show the
    // old rows below its own.
    for (const auto& row : _infoRows)
        if (auto* text = row.Get())
            if (auto* parent = text->Owner().Parent())
                parent->SetActive(false);
    if (!_localizationService)
        return;
    std::vector<EnemyInfoRow> rows = BuildRows(groups, *_localizationService);
    // Kinds beyond the number of slots are not shown.
    for (size_t i = 0; i < rows.size() && i < _infoRows.size(); ++i) {
        auto* text = _infoRows[i].Get();
        if (!text)
            continue;
        text->SetText(RowText(rows[i]));
        if (auto* parent = text->Owner().Parent())
            parent->SetActive(true);
    }
}

std::vector<std::string> WaveInfoView::ShownRows() const {
    std::vector<std::string> shown;
    for (const auto& row : _infoRows)
        if (auto* text = row.Get())
            if (text->Owner().ActiveInHierarchy())
                shown.push_back(text->GetText());
    return shown;
}

// ---- one timer ----

void WaveTimerView::Construct(LocalizationService& localizationService, IPersistentProgressService& progressService,
                              Engine::Device& device) {
    _localizationService = &localizationService;
    _progressService = &progressService;
    _device = &device;
}

WaveInfoView* WaveTimerView::InfoView() const {
    return _infoView.Get();
}

void WaveTimerView::Awake() {
    _button = Engine::Ref<Engine::Button>(Owner().GetComponentInChildren<Engine::Button>(true));
    if (auto* button = _button.Get())
        button->OnClick.Add(this, &WaveTimerView::UpdateClick);
    _rectTransform = Engine::Ref<Engine::RectTransform>(Owner().GetComponent<Engine::RectTransform>());
}

void WaveTimerView::OnDestroy() {
    if (auto* button = _button.Get())
        button->OnClick.Remove(this, &WaveTimerView::UpdateClick);
}

void WaveTimerView::Init(Engine::SceneObject* target, const std::vector<LevelLinks::GroupInfo>& enemyGroups) {
    _objectToFollow = Engine::Ref<Engine::SceneObject>(target);
    // The container calls Init before it activates the timer, so Awake may not have stored the
    // rect yet.
    if (!_rectTransform)
        _rectTransform = Engine::Ref<Engine::RectTransform>(Owner().GetComponent<Engine::RectTransform>());
    if (auto* info = _infoView.Get()) {
        if (_localizationService)
            info->Init(*_localizationService);
        info->UpdateInfo(enemyGroups);
    }
    // UpdateClick opens the panel even after the tap that calls the wave, so a timer that is used
    // again has to start with it closed.
    CloseInfoPanel();
}

void WaveTimerView::UpdateImage(float fillAmount) {
    for (const auto& image : _waveCountdownImages)
        if (auto* target = image.Get())
            target->SetFillAmount(fillAmount);
}

float WaveTimerView::Fill() const {
    for (const auto& image : _waveCountdownImages)
        if (auto* target = image.Get())
            return target->FillAmount();
    return 0;
}

void WaveTimerView::UpdateClick() {
    const float now = float(Engine::Time::GameTime());
    // Taps are stamped in game time, so the delay is scaled to keep the window the same in real
    // time: at double speed 0.25 becomes 0.5 game seconds, still a quarter of a real second. At
    // time scale 0 the window is empty and each tap only opens the panel.
    if (now < _lastClickTime + _clickDelay * Engine::Time::TimeScale()) {
        OnTimerClicked();
        if (_device && _progressService && _progressService->Progress().PlayerSettings.vibro)
            _device->Vibrate();
    }
    ShowInfoPanel();
    _lastClickTime = now;
}

void WaveTimerView::ShowInfoPanel() {
    auto* info = _infoView.Get();
    if (!info)
        return;
    auto* panel = info->RectTransform.Get();
    // WaveInfoView::Init stores the rect but is skipped when there is no localization service, so
    // look it up directly.
    if (!panel)
        panel = info->Owner().GetComponent<Engine::RectTransform>();
    if (panel) {
        panel->SetAnchoredPosition({0, 0});
        const float width = panel->Size().x;
        const float x = _rectTransform ? _rectTransform->ScreenRect().Center().x : 0;
        const auto* canvas = panel->Owner().GetComponentInParent<Engine::Canvas>();
        const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
        // The panel goes right of the timer only if its right edge stays on screen, otherwise left
        // by the same offset. Offset and width are in canvas units and x is in pixels, hence the
        // scale. With offset 275, width 400, scale 1 and a screen 1080 wide, the edge lies at x +
        // 475, so timers left of 605 open to the right.
        const bool right = (_infoViewXOffset + width / 2) * scale + x < Engine::Input::ScreenSize().x;
        panel->SetAnchoredPosition({right ? _infoViewXOffset : -_infoViewXOffset, 0});
    }
    info->Owner().SetActive(true);
}

void WaveTimerView::CloseInfoPanel() {
    if (auto* info = _infoView.Get())
        info->Owner().SetActive(false);
}

void WaveTimerView::TryCloseInfoPanel() {
    if (Engine::Input::GetMouseButtonDown(Engine::MouseButton::Left))
        CloseInfoPanel();
}

void WaveTimerView::LateUpdate() {
    Place();
    TryCloseInfoPanel();
}

void WaveTimerView::Place() {
    auto* target = _objectToFollow.Get();
    auto* rect = _rectTransform.Get();
    Engine::Camera* camera = Engine::Camera::Main();
    if (!target || !rect || !camera)
        return;
    const glm::vec3 screen = camera->WorldToScreenPoint(target->GetTransform().Position());
    const glm::vec2 size = Engine::Input::ScreenSize();
    // The margins are laid out on the interface's own scale, so a timer clears the stats bar on any screen.
    const auto* canvas = rect->Owner().GetComponentInParent<Engine::Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    const float xOffset = _xScreenOffset * scale, yOffset = _yScreenOffset * scale;
    // The upper bound is never let below the lower one, which std::clamp requires. On a screen 150
    // wide with a margin of 100 the bounds would be 100 and 50; max makes both 100.
    const float x = std::clamp(screen.x, xOffset, std::max(xOffset, size.x - xOffset));
    const float y = std::clamp(screen.y, yOffset, std::max(yOffset, size.y - yOffset));
    if (auto* parent = rect->ParentRect())
        rect->SetAnchoredPosition(parent->ScreenToLocal({x, y}));
}

// ---- the timers ----

void WaveTimersContainerView::Init(float timeBtwWaves) {
    _timeBetweenWaves = timeBtwWaves;
    _waveTimerViews.clear();
    for (auto* timer : Owner().GetComponentsInChildren<WaveTimerView>(true)) {
        _waveTimerViews.emplace_back(timer);
        timer->OnTimerClicked.Add(this, &WaveTimersContainerView::CheckEarlyWaveMoney);
    }
    DisableTimersView();
}

void WaveTimersContainerView::OnDestroy() {
    for (const auto& timer : _waveTimerViews)
        if (auto* view = timer.Get())
            view->OnTimerClicked.Remove(this, &WaveTimersContainerView::CheckEarlyWaveMoney);
}

void WaveTimersContainerView::InitTimers(const std::vector<LevelLinks::GroupInfo>& groups,
                                         const std::vector<Engine::SceneObject*>& spawnPoints) {
    // One timer per spawn point the wave uses, in the order of each spawn point's first group.
    std::vector<int> points;
    // Runs parallel to points. Groups at spawn points 2, 0, 2 give points {2, 0}: the first timer
    // gets the first and third group, the second timer the other one.
    std::vector<std::vector<LevelLinks::GroupInfo>> byPoint;
    for (const auto& group : groups) {
        auto at = std::find(points.begin(), points.end(), group.spawnPoint);
        if (at == points.end()) {
            points.push_back(group.spawnPoint);
            byPoint.emplace_back();
            // push_back may have moved the storage, so the iterator is taken anew.
            at = points.end() - 1;
        }
        byPoint[size_t(at - points.begin())].push_back(group);
    }
    for (size_t i = 0; i < points.size() && i < _waveTimerViews.size(); ++i) {
        auto* timer = _waveTimerViews[i].Get();
        if (!timer)
            continue;
        // The cast turns a negative index into a huge one, so a single comparison rejects both
        // ends. With no target the timer still appears, but Place leaves it where it is.
        Engine::SceneObject* target =
            size_t(points[i]) < spawnPoints.size() ? spawnPoints.at(size_t(points[i])) : nullptr;
        timer->Init(target, byPoint[i]);
        timer->Owner().SetActive(true);
    }
}

void WaveTimersContainerView::StartCountdown(const std::vector<LevelLinks::GroupInfo>* groups,
                                             const std::vector<Engine::SceneObject*>& spawnPoints) {
    if (!groups) {
        NotifyTimerOver();
        return;
    }
    InitTimers(*groups, spawnPoints);
    Engine::RoutineRunner::Stop(_timersCoroutine);
    _timersCoroutine = StartCoroutine(CountdownRoutine());
}

Engine::Routine WaveTimersContainerView::CountdownRoutine() {
    // Continues from whatever _countdown holds; NotifyTimerOver refills it for the next wave. With
    // a pause of 15 and 6 seconds left the rings show 0.4.
    while (_countdown > 0) {
        _countdown = std::max(0.0f, _countdown - Engine::Time::DeltaTime());
        _currentFillAmount = _timeBetweenWaves > 0 ? _countdown / _timeBetweenWaves : 0;
        for (const auto& timer : _waveTimerViews)
            if (auto* view = timer.Get())
                view->UpdateImage(_currentFillAmount);
        co_await Engine::NextFrame();
    }
    NotifyTimerOver();
}

void WaveTimersContainerView::NotifyTimerOver() {
    Engine::RoutineRunner::Stop(_timersCoroutine);
    _timersCoroutine = 0;
    // Refilled before the event, so listeners receive the full pause and not the time left: a wave
    // called with 4 of 15 seconds to go still reports 15.
    _countdown = _timeBetweenWaves;
    DisableTimersView();
    // Raised last, so a listener can start the next countdown from here; hiding the timers
    // afterwards would switch off the ones it had just set up.
    OnTimerOver(_countdown);
}

void WaveTimersContainerView::CheckEarlyWaveMoney() {
    if (_firstWaveSummoned) {
        if (_soundService)
            _soundService->PlayExtraMoneySound();
        Stats::IncreaseMoney(Stats::MoneyForEarlyWave());
        NotifyTimerOver();
        return;
    }
    // The first tapped call pays nothing and only sets the flag. It is set after the event, so
    // listeners of that call still read FirstWaveSummoned() as false.
    NotifyTimerOver();
    _firstWaveSummoned = true;
}

void WaveTimersContainerView::StopTimer() {
    Engine::RoutineRunner::Stop(_timersCoroutine);
    _timersCoroutine = 0;
    _countdown = 0;
    DisableTimersView();
}

void WaveTimersContainerView::DisableTimersView() {
    for (const auto& timer : _waveTimerViews)
        if (auto* view = timer.Get()) {
            // The panel has its own active flag and would otherwise reappear open together with
            // the timer.
            view->CloseInfoPanel();
            view->Owner().SetActive(false);
        }
}

} // namespace Quillmoor
