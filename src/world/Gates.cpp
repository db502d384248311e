/*
 * Runs the gates from a shared update event. Each tick looks for enemies and, if there are some,
 * refills the open time; one coroutine opens the gates, counts that time down and shuts them. Tick
 * and Timer meet in _openTimeLeft and _timerRunning.
 */
#include "world/Gates.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "towers/components/DetectComponent.h"

namespace Quillmoor {

namespace {
const int Open = Engine::Animator::StringToHash("Open");
}

void Gates::Describe(Engine::Fields<Gates>& fields) {
    fields("_gatesOpen", &Gates::_gatesOpen);
    fields("_gatesClosed", &Gates::_gatesClosed);
    fields("_detectComponent", &Gates::_detectComponent);
    fields("_detectRange", &Gates::_detectRange);
    fields("_detectLayers", &Gates::_detectLayers);
    fields.Inject(&Gates::Construct);
}

void Gates::Construct(ISoundService& soundService, IUpdateBehaviourService& updateBehaviourService) {
    _soundService = &soundService;
    _updateBehaviourService = &updateBehaviourService;
}

// Stores the values without passing them on; Start hands over the range and layers, so a call
// after Start changes which detector is asked but not how far it looks.
void Gates::SetDetector(GatesDetectComponent& detector, float range, uint32_t layers) {
    _detectComponent = detector;
    _detectRange = range;
    _detectLayers = layers;
}

void Gates::OnEnable() {
    // The flag keeps a repeated enable from adding a second handler, whose id would overwrite the
    // first.
    if (_updateBehaviourService && !_ticking) {
        _tickHandler = _updateBehaviourService->UpdateEvent.Add([this] { Tick(); }, this);
        _ticking = true;
    }
}

void Gates::OnDisable() {
    if (_updateBehaviourService && _ticking) {
        _updateBehaviourService->UpdateEvent.Remove(_tickHandler);
        _ticking = false;
    }
}

void Gates::Start() {
    _anim = Owner().GetComponentInChildren<Engine::Animator>(true);
    // After the detector has woken with its authored values.
    if (auto* detector = _detectComponent.Get(); detector && _detectRange > 0)
        detector->Construct(_detectRange, _detectLayers);
}

// A function that has been set decides alone, even when it answers false. With neither function
// nor detector there are no enemies.
bool Gates::HasEnemiesInRange() const {
    if (_detector)
        return _detector();
    auto* detector = _detectComponent.Get();
    return detector && detector->HasEnemiesInRange();
}

void Gates::Tick() {
    if (!HasEnemiesInRange())
        return;
    // Refilled on each tick with an enemy near. With steps of 0.5 s, an enemy seen at 0.5 left
    // puts it back to 2.0, and four more steps pass before the gates shut.
    _openTimeLeft = GatesOpenTime;
    // A running timer picks up the refilled time by itself; a second one would count the same time
    // down twice as fast.
    if (!_timerRunning) {
        _timerRunning = true;
        _timerCoroutine = StartCoroutine(Timer());
    }
}

Engine::Routine Gates::Timer() {
    SetOpen(true);
    while (_openTimeLeft > 0) {
        const float step = Engine::Time::DeltaTime();
        _openTimeLeft -= step;
        co_await Engine::Seconds(step);
    }
    SetOpen(false);
    _timerRunning = false;
}

// Does not compare with the current state, so each call plays a sound. Timer calls it once per
// opening and once per closing, not on each tick.
void Gates::SetOpen(bool open) {
    if (_soundService)
        _soundService->PlaySound(open ? _gatesOpen : _gatesClosed);
    if (auto* anim = _anim.Get())
        anim->SetBool(Open, open);
    _open = open;
}

void Gates::OpenUnscaled() {
    // The cut scene may come here before Start has looked for the animator.
    if (!_anim.Get())
        _anim = Owner().GetComponentInChildren<Engine::Animator>(true);
    if (auto* anim = _anim.Get())
        anim->SetRealTime(true);
    SetOpen(true);
}

} // namespace Quillmoor
