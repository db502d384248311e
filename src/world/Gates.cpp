#include "world/Gates.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "world/collectors/UnitCollector.h"

#include <glm/geometric.hpp>

namespace Quillmoor {

namespace {
const int Open = Engine::Animator::StringToHash("Open");
}

void Gates::Describe(Engine::Fields<Gates>& fields) {
    fields("_gatesOpen", &Gates::_gatesOpen);
    fields("_gatesClosed", &Gates::_gatesClosed);
    fields("_detectRange", &Gates::_detectRange);
    fields.Inject(&Gates::Construct);
}

void Gates::Construct(ISoundService& soundService, IUpdateBehaviourService& updateBehaviourService) {
    _soundService = &soundService;
    _updateBehaviourService = &updateBehaviourService;
}

void Gates::OnEnable() {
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
}

bool Gates::HasEnemiesInRange() const {
    if (_detector)
        return _detector();
    const glm::vec3 gate = GetTransform().Position();
    for (size_t i = 0; i < UnitCollector::AliveEnemies().size(); ++i)
        if (auto at = UnitCollector::EnemyPosition(i); at && glm::distance(*at, gate) <= _detectRange)
            return true;
    return false;
}

void Gates::Tick() {
    if (!HasEnemiesInRange())
        return;
    _openTimeLeft = GatesOpenTime;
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

void Gates::SetOpen(bool open) {
    if (_soundService)
        _soundService->PlaySound(open ? _gatesOpen : _gatesClosed);
    if (auto* anim = _anim.Get())
        anim->SetBool(Open, open);
    _open = open;
}

void Gates::OpenUnscaled() {
    if (!_anim.Get())
        _anim = Owner().GetComponentInChildren<Engine::Animator>(true);
    if (auto* anim = _anim.Get())
        anim->SetRealTime(true);
    SetOpen(true);
}

} // namespace Quillmoor
