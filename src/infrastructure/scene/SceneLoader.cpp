#include "infrastructure/scene/SceneLoader.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/inject/SceneContext.h"
#include "engine/render/Portraits.h"
#include "engine/render/Texture.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "infrastructure/helpers/PortraitModels.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/services/IGlobalInputService.h"

#include <algorithm>
#include <cctype>

namespace Quillmoor {

namespace {
// The engine reports a scene as read at this progress; the rest is making its objects.
constexpr float ReadProgress = 0.9f;
// Every kind of enemy has its unit template named for it here.
constexpr std::string_view EnemyTemplateFolder = "units/";
constexpr int PortraitSize = 512; // pixels: the picture stands about that big at 1080p
// Pictures of the whole screen, 1920x1080 each.
constexpr std::string_view ArtFolder = "sprites/art/";

/// The whole-screen pictures that nothing shows any more leave the cache: the title's poster is 8 MB of pixels that
/// a level does not need, and the title decodes it again when the player comes back to it. One that anything still
/// holds (the loading screen's own) stays.
void ReleaseArtNoLongerShown() {
    for (const std::string& key : Engine::Assets::List(ArtFolder, ".svg")) {
        const bool spriteCached = Engine::Assets::IsCached<Engine::Sprite>(key);
        const bool textureCached = Engine::Assets::IsCached<Engine::Texture>(key);
        if ((!spriteCached && !textureCached) || Engine::Assets::HandleCount<Engine::Sprite>(key) > 0 ||
            Engine::Assets::HandleCount<Engine::Texture>(key) > 0)
            continue;
        std::shared_ptr<Engine::Sprite> sprite = spriteCached ? Engine::Assets::Load<Engine::Sprite>(key) : nullptr;
        std::shared_ptr<Engine::Texture> texture = textureCached ? Engine::Assets::Load<Engine::Texture>(key)
                                                   : sprite      ? sprite->texture
                                                                 : nullptr;
        // Held by the cache and here (and the texture by the cached sprite), and by nothing else.
        if (sprite && sprite.use_count() > 2)
            continue;
        const long textureHolders = (textureCached ? 1 : 0) + 1 + (sprite && sprite->texture == texture ? 1 : 0);
        if (texture && texture.use_count() > textureHolders)
            continue;
        Engine::Assets::Release(key);
    }
}

} // namespace

void LoadingScreenData::Describe(Engine::Fields<LoadingScreenData>& fields) {
    fields("Img", &LoadingScreenData::Img);
    fields("Type", &LoadingScreenData::Type);
}

void SceneLoader::Describe(Engine::Fields<SceneLoader>& fields) {
    fields("_loadingScreens", &SceneLoader::_loadingScreens);
    fields("_canvasGroup", &SceneLoader::_canvasGroup);
    fields("_img", &SceneLoader::_img);
    fields("_portrait", &SceneLoader::_portrait);
    fields("_title", &SceneLoader::_title);
    fields("_fullBar", &SceneLoader::_fullBar);
    fields("_emptyBar", &SceneLoader::_emptyBar);
    fields.Inject(&SceneLoader::Construct);
}

void SceneLoader::Construct(LocalizationService& localizationService, IGlobalInputService& globalInputService,
                            Engine::Container& container) {
    _localizationService = &localizationService;
    _globalInputService = &globalInputService;
    _container = &container;
}

void SceneLoader::Awake() {
    ChooseScreen();
}

void SceneLoader::ChooseScreen() {
    if (_loadingScreens.empty())
        return;
    const auto& screen = _loadingScreens[size_t(Engine::Random::Cosmetic().Range(0, int(_loadingScreens.size())))];
    if (_title && _localizationService)
        _title->SetText(
            (*_localizationService)(std::string(LocalizationConst::SPAM) + "/" + UpperNameOf(screen.Type) + " CAPS"));
    if (_img) {
        _img->SetSprite(screen.Img);
        _img->Owner().SetActive(screen.Img != nullptr);
    }
    // A screen without a picture of its own shows the enemy drawn from its model.
    std::shared_ptr<Engine::Texture> drawn;
    if (!screen.Img) {
        const std::string model =
            UnitPortraitModel(std::string(EnemyTemplateFolder) + std::string(NameOf(screen.Type)));
        if (!model.empty() && Engine::Assets::Exists(model))
            drawn = Engine::Portraits::Get(model, PortraitSize);
    }
    if (auto* portrait = _portrait.Get()) {
        portrait->SetTexture(drawn);
        portrait->Owner().SetActive(drawn != nullptr);
    }
}

void SceneLoader::SetBarsShown(bool shown) {
    if (_fullBar)
        _fullBar->Owner().SetActive(shown);
    if (_emptyBar)
        _emptyBar->Owner().SetActive(shown);
}

Engine::SceneHook SceneLoader::Hook() {
    return _container ? Engine::SceneContext::Hook(*_container) : Engine::SceneHook{};
}

void SceneLoader::LoadScene(std::string sceneName, std::function<void()> onLoaded) {
    if (_globalInputService)
        _globalInputService->DisableInput();
    StartCoroutine(Load(std::move(sceneName), std::move(onLoaded)));
}

void SceneLoader::LoadSceneInstantly(LevelID id, std::function<void()> onLoaded) {
    _instantLoad = Engine::SceneLoader::LoadSceneAsync(std::string(NameOf(id)), {}, Hook());
    if (onLoaded)
        onLoaded();
}

Engine::Routine SceneLoader::Load(std::string sceneName, std::function<void()> onLoaded) {
    _loading = true;
    ChooseScreen();
    float elapsed = 0;
    if (_canvasGroup)
        _canvasGroup->SetBlocksRaycasts(true);
    do {
        elapsed += Engine::Time::DeltaTime();
        if (_canvasGroup)
            _canvasGroup->SetAlpha(elapsed); // above 1 shows as opaque
        co_await Engine::NextFrame();
    } while (elapsed < FADE_IN_DURATION);

    SetBarsShown(true);
    auto engineProgress = std::make_shared<float>(0.0f); // the load may outlive this routine
    auto load =
        Engine::SceneLoader::LoadSceneAsync(sceneName, [engineProgress](float p) { *engineProgress = p; }, Hook());
    while (!load.IsDone()) {
        _progress = std::clamp(*engineProgress / ReadProgress, 0.0f, 1.0f);
        if (_fullBar)
            _fullBar->SetFillAmount(_progress);
        co_await Engine::NextFrame();
    }
    // Whatever goes wrong with the scene or with the step that follows it, the screen still clears and the back
    // key comes back, so the player is never left in front of an opaque screen.
    try {
        load.Result();
        ReleaseArtNoLongerShown();
        if (onLoaded)
            onLoaded();
    } catch (const std::exception& e) {
        Engine::Log::Error("loading the scene {} failed: {}", sceneName, e.what());
    }
    SetBarsShown(false);
    _progress = 0;
    if (_fullBar)
        _fullBar->SetFillAmount(0);
    co_await FadeOut();
}

Engine::Routine SceneLoader::FadeOut() {
    float value = float(FADE_OUT_DURATION);
    while (true) {
        value -= Engine::Time::DeltaTime();
        if (_canvasGroup)
            _canvasGroup->SetAlpha(value);
        if (value <= 0)
            break;
        co_await Engine::NextFrame();
    }
    _loading = false;
    OnFadeOutDone();
    if (_canvasGroup)
        _canvasGroup->SetBlocksRaycasts(false);
    if (_globalInputService)
        _globalInputService->EnableInput();
}

} // namespace Quillmoor
