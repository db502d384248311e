/*
 * Replaces the current scene, either in one call or spread over frames by a coroutine. Both ways
 * finish reading the new scene before UnloadScene, so a read that throws leaves the old one in
 * place.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/scene/World.h"

#include <fmt/format.h>

namespace Engine {

std::string SceneLoader::KeyOf(std::string_view name) {
    if (name.starts_with("scenes/") && name.ends_with(".json"))
        return std::string(name);
    return fmt::format("scenes/{}.json", name);
}

std::vector<SceneObject*> SceneLoader::LoadScene(World& world, std::string_view name, const SceneHook& hook) {
    auto scene = Template::Load(KeyOf(name));
    world.UnloadScene();
    world.SetSceneName(std::string(name));
    return scene->InstantiateScene(world, hook);
}

Task<void> SceneLoader::LoadSceneAsync(std::string name, std::function<void(float)> onProgress, SceneHook hook) {
    auto report = [&onProgress](float progress) {
        if (onProgress)
            onProgress(progress);
    };
    report(0);
    Template::SceneReader reader(KeyOf(name));
    // The extra step stands for making the roots, so reading alone never reports 1: four roots
    // give 0.2, 0.4, 0.6 and 0.8.
    const size_t steps = reader.Count() + 1;
    while (reader.Done() < reader.Count()) {
        co_await NextFrame();
        reader.Next();
        report(float(reader.Done()) / float(steps));
    }
    auto scene = reader.Finish();
    World::Current().UnloadScene();
    co_await NextFrame(); // the old roots are gone
    // Looked up again after the wait, not held across it.
    World& world = World::Current();
    world.SetSceneName(name);
    scene->InstantiateScene(world, hook);
    report(1);
}

} // namespace Engine
