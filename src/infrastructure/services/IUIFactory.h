#pragma once
// Makes the interface's root, once for the run, and clears the windows under it between screens.

#include "engine/core/Coroutine.h"

namespace Engine {
class SceneObject;
}

namespace Quillmoor {

class IUIFactory {
public:
    virtual ~IUIFactory() = default;
    /// Destroys the root there is and makes a new one from the empty window's template; faults when the template
    /// cannot be loaded.
    virtual Engine::Task<void> InitUIRoot() = 0;
    /// Destroys every child of the root at the end of the frame; the root stays.
    virtual void ClearUIRoot() = 0;
};

} // namespace Quillmoor
