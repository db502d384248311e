#pragma once
// Loads a scene by name: behind the loading screen, which fades in, shows a progress bar and a random enemy with
// its title and fades out again, or at once without a screen.

#include "engine/core/Event.h"
#include "infrastructure/data/Enums.h"

#include <functional>
#include <string>

namespace Quillmoor {

class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;

    /// Each time the loading screen has faded out completely.
    Engine::Event<> OnFadeOutDone;

    /// onLoaded runs once the new scene's objects exist and are enabled, while the screen is still up.
    virtual void LoadScene(std::string sceneName, std::function<void()> onLoaded = {}) = 0;
    /// No screen: onLoaded runs at once, before the new scene exists.
    virtual void LoadSceneInstantly(LevelID id, std::function<void()> onLoaded = {}) = 0;
};

} // namespace Quillmoor
