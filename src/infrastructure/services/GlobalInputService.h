#pragma once
// The back-key service of the run. It polls the back key through the update hub while input is enabled (the
// scene loader turns it off behind the loading screen) and keeps the stack of one-shot closing actions that the
// map's windows push when they open.

#include "engine/core/Object.h"
#include "engine/scene/SceneObject.h"
#include "infrastructure/services/IGlobalInputService.h"

#include <optional>
#include <vector>

namespace Quillmoor {

class IUpdateBehaviourService;

class GlobalInputService : public IGlobalInputService {
public:
    /// A stacked action with its window: the action is dropped unseen while the window is gone or hidden.
    struct StackedAction {
        std::function<void()> action;
        Engine::Ref<Engine::SceneObject> window; // none: no window to check
        bool hasWindow = false;
    };

    explicit GlobalInputService(IUpdateBehaviourService& updateBehaviourService);

    void Init() override;
    void EnableInput() override;
    void DisableInput() override;
    void AddActionToStack(std::function<void()> action) override;
    /// An action that closes a window; it runs only while that window is still there and shown.
    void AddActionToStack(std::function<void()> action, Engine::SceneObject& window) override;

    size_t StackedCount() const { return _actions.size(); }

private:
    void Poll();

    IUpdateBehaviourService& _updateBehaviourService;
    std::vector<StackedAction> _actions;    // the newest last
    std::optional<Engine::HandlerId> _poll; // while the input is enabled
};

} // namespace Quillmoor
