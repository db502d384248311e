#include "infrastructure/services/GlobalInputService.h"

#include "engine/input/Input.h"
#include "infrastructure/services/IUpdateBehaviourService.h"

namespace Quillmoor {

GlobalInputService::GlobalInputService(IUpdateBehaviourService& updateBehaviourService)
    : _updateBehaviourService(updateBehaviourService) {}

void GlobalInputService::Init() {
    EnableInput();
}

// Enabled once is enabled: the boot and a level's loading screen may both turn the input on, and the key must
// still be polled once a frame, or one press would close a window and act on what lies under it.
void GlobalInputService::EnableInput() {
    if (_poll)
        return;
    _poll = _updateBehaviourService.UpdateEvent.Add([this] { Poll(); });
}

void GlobalInputService::DisableInput() {
    if (!_poll)
        return;
    _updateBehaviourService.UpdateEvent.Remove(*_poll);
    _poll.reset();
}

void GlobalInputService::AddActionToStack(std::function<void()> action) {
    _actions.push_back({std::move(action), {}, false});
}

void GlobalInputService::AddActionToStack(std::function<void()> action, Engine::SceneObject& window) {
    _actions.push_back({std::move(action), Engine::Ref<Engine::SceneObject>(window), true});
}

void GlobalInputService::Poll() {
    if (!Engine::Input::BackPressed())
        return;
    // An action whose window has gone or been hidden meanwhile is dropped, and the same press goes on to the
    // next one, so one press never falls on nothing while a window that can close is still up.
    while (!_actions.empty()) {
        StackedAction top = std::move(_actions.back());
        _actions.pop_back();
        if (top.hasWindow && (!top.window || !top.window->ActiveInHierarchy()))
            continue;
        if (top.action)
            top.action();
        return;
    }
    OnEscapeButtonPressed();
}

} // namespace Quillmoor
