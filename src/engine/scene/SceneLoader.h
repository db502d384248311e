#pragma once
// Changing scenes: the main menu, the map, a level. Loading a scene unloads every root that is not
// persistent and makes the roots of data/scenes/<name>.json. The game shows a loading screen meanwhile, so
// loading can also be spread over frames, one root of the file read a frame, with a progress value.

#include "engine/core/Coroutine.h"
#include "engine/scene/Template.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;
class World;

class SceneLoader {
public:
    /// "levels/level_1" -> "scenes/levels/level_1.json".
    static std::string KeyOf(std::string_view name);

    /// At once: the scene is read first (a broken one throws DataError and unloads nothing), then the old roots
    /// are destroyed at the end of this frame and the new ones made. hook sees the new roots before they wake.
    static std::vector<SceneObject*> LoadScene(World& world, std::string_view name, const SceneHook& hook = {});

    /// Over frames: each frame reads one root of the file (with the templates it uses) and reports progress
    /// from 0 to 1; then the old roots are destroyed, and a frame later the new ones are made and enabled and
    /// the task ends. onProgress is called with 1 when the scene is there.
    static Task<void> LoadSceneAsync(std::string name, std::function<void(float)> onProgress = {}, SceneHook hook = {});
};

} // namespace Engine
