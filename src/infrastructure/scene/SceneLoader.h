#pragma once
// The scene loader on the project-wide object, with the loading screen it shows, so that the screen survives the
// scene changes it covers. While a load runs the screen blocks touches and the back key is off, so the player
// cannot start a second load.

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "infrastructure/services/ISceneLoader.h"

#include <memory>
#include <vector>

namespace Engine {
class CanvasGroup;
class Container;
class Image;
class RawImage;
class Text;
struct Sprite;
} // namespace Engine

namespace Quillmoor {

class IGlobalInputService;
class LocalizationService;

/// One picture of the loading screen and the enemy it shows, whose name is the title. Without a picture the
/// enemy is drawn from its model.
struct LoadingScreenData {
    static void Describe(Engine::Fields<LoadingScreenData>& fields);
    std::shared_ptr<Engine::Sprite> Img;
    EnemyType Type = EnemyType::Spidey;
};

class SceneLoader : public Engine::Component, public ISceneLoader {
public:
    static void Describe(Engine::Fields<SceneLoader>& fields);

    static constexpr float FADE_IN_DURATION = 1.5f; // seconds of game time
    static constexpr int FADE_OUT_DURATION = 2;     // seconds: opaque for one, clearing over the next

    void Construct(LocalizationService& localizationService, IGlobalInputService& globalInputService,
                   Engine::Container& container);

    void LoadScene(std::string sceneName, std::function<void()> onLoaded = {}) override;
    void LoadSceneInstantly(LevelID id, std::function<void()> onLoaded = {}) override;

    /// True from the start of a load behind the screen until it has faded out.
    bool Loading() const { return _loading; }
    /// The load's progress as the bar shows it, 0 to 1.
    float Progress() const { return _progress; }

protected:
    void Awake() override;

private:
    Engine::Routine Load(std::string sceneName, std::function<void()> onLoaded);
    Engine::Routine FadeOut();
    void ChooseScreen();
    void SetBarsShown(bool shown);
    Engine::SceneHook Hook();

    std::vector<LoadingScreenData> _loadingScreens;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Image> _img;
    Engine::Ref<Engine::RawImage> _portrait; // the enemy drawn from its model, for a screen without a picture
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Image> _fullBar;
    Engine::Ref<Engine::Image> _emptyBar;

    LocalizationService* _localizationService = nullptr; // services outlive every scene
    IGlobalInputService* _globalInputService = nullptr;
    Engine::Container* _container = nullptr;
    Engine::Task<void> _instantLoad;
    bool _loading = false;
    float _progress = 0;
};

} // namespace Quillmoor
