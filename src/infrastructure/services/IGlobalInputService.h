#pragma once
// The back key. Once a frame it either runs the newest action that an open window stacked, or, with none
// stacked, tells the windows that listen for it.

#include "engine/core/Event.h"

#include <functional>

namespace Engine {
class SceneObject;
}

namespace Quillmoor {

class IGlobalInputService {
public:
    virtual ~IGlobalInputService() = default;

    Engine::Event<> OnEscapeButtonPressed;

    virtual void Init() = 0;
    virtual void EnableInput() = 0;
    virtual void DisableInput() = 0;
    /// A one-shot action for the next back-key release; the newest runs first.
    virtual void AddActionToStack(std::function<void()> action) = 0;
    /// An action that belongs to a window: it is dropped unrun once that window is gone or hidden.
    virtual void AddActionToStack(std::function<void()> action, Engine::SceneObject& window) = 0;
};

} // namespace Quillmoor
