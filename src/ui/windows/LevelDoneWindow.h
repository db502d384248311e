/*
 * Declares a base window with the shared services, the fade and the counter, and a subclass for
 * each outcome. The base's click handlers call the virtual Restart and LoadLevelSelectMenu, so a
 * subclass changes what the buttons do by overriding these. An override of Initialize or Cleanup
 * has to call the base, or the fade and the button handlers are not set up or taken down. The
 * services are kept as plain pointers and have to outlive the window.
 */
#pragma once
// The two windows that end a level. Both fade in, count the dopamine collected in the level up from zero and
// offer a replay and the way back to the map. The passed one shows the stars won and, after a first win, a button
// to read the new message, which pays a reward and opens the chat; the lost one counts the messages that got
// through and goes back to the map on the back key. Everything runs on real time.

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "ui/windows/WindowBase.h"

#include <glm/vec4.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class SceneObject;
class Text;
struct Sprite;
} // namespace Engine

namespace Quillmoor {

class IStaticDataService;
class IUIFactory;

class LevelDoneWindow : public WindowBase {
public:
    // Share of the whole amount added per second, not a number of points.
    static constexpr float INCREASE_DOPAMINE_RATIO = 0.75f;
    static constexpr float FADE_DURATION = 0.25f;
    // Real seconds the final amount stands before onComplete runs.
    static constexpr float ROUTINE_END_DELAY = 0.4f;

    static void Describe(Engine::Fields<LevelDoneWindow>& fields) {
        fields.Base<WindowBase>();
        fields("_dopamineEarnedText", &LevelDoneWindow::_dopamineEarnedText);
        fields("_restartButton", &LevelDoneWindow::_restartButton);
        fields("_continueButton", &LevelDoneWindow::_continueButton);
        fields.Inject(&LevelDoneWindow::ConstructDone);
    }
    void ConstructDone(SystemActions& systemActions, IPersistentProgressService& progressService,
                       IWindowService& windowService, ISaveLoadService& saveLoadService,
                       IStaticDataService& staticDataService);

    virtual void Restart();
    virtual void LoadLevelSelectMenu();
    // Replaces a count already running; onComplete may be empty and otherwise runs after the
    // closing pause.
    void StartDopamineRoutine(int endValue, std::function<void()> onComplete);
    // The full amount, known from Initialize on, even while the text is still counting.
    int EarnedDopamine() const { return _earnedDopamine; }

protected:
    void Initialize() override;
    void Cleanup() override;
    bool Served() const;

    Engine::Ref<Engine::Text> _dopamineEarnedText;
    Engine::Ref<Engine::Button> _restartButton, _continueButton;
    IPersistentProgressService* _progressService = nullptr;
    SystemActions* _systemActions = nullptr;
    IWindowService* _windowService = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
    IStaticDataService* _staticDataService = nullptr;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    // Kept so that Cleanup can stop the fade before its end starts the counter.
    Engine::Tween _fadeTween;
    Engine::RoutineRunner::Id _dopamineRisingRoutine = 0;
    int _earnedDopamine = 0;

private:
    Engine::Routine DopamineRising(int endValue, std::function<void()> onComplete);
    void ShowDopamine(int amount);
    void RestartClicked() { Restart(); }
    void ContinueClicked() { LoadLevelSelectMenu(); }
};

class LevelPassedWindow : public LevelDoneWindow {
public:
    static void Describe(Engine::Fields<LevelPassedWindow>& fields) {
        fields.Base<LevelDoneWindow>();
        fields("_starsParent", &LevelPassedWindow::_starsParent);
        fields("_fullStarImage", &LevelPassedWindow::_fullStarImage);
        fields("_readMessageButton", &LevelPassedWindow::_readMessageButton);
        fields("_newMessageText", &LevelPassedWindow::_newMessageText);
        fields.Inject(&LevelPassedWindow::ConstructPassed);
    }
    void ConstructPassed(IUIFactory& uiFactory) { _uiFactory = &uiFactory; }
    // Until this has run there are no stars to show and the reward is zero; running it again
    // rebuilds the star list.
    void Init(int starsAmount, bool levelCompletedFirstTime);
    void GiveExtraDopamine();
    int DopamineReward() const { return _dopamineReward; }

protected:
    void Cleanup() override;

private:
    Engine::Task<void> OpenChat();
    void ReadClicked() { GiveExtraDopamine(); }

    Engine::Ref<Engine::SceneObject> _starsParent;
    std::shared_ptr<Engine::Sprite> _fullStarImage;
    Engine::Ref<Engine::Button> _readMessageButton;
    Engine::Ref<Engine::SceneObject> _newMessageText;
    // Filled by Init in the order the children are found, which is also the order in which won
    // stars are lit.
    std::vector<Engine::Ref<Engine::Image>> _stars;
    IUIFactory* _uiFactory = nullptr;
    Engine::Ref<Engine::Text> _readMessageText;
    glm::vec4 _starColor{1};
    // Stays zero when Init finds no static data service.
    int _dopamineReward = 0;
    // Set while ReadClicked is attached, so that Init adds it once and Cleanup removes it only if
    // it was added.
    bool _readSubscribed = false;
};

class LevelLostWindow : public LevelDoneWindow {
public:
    static constexpr float INCREASE_MESSAGES_RATIO = 250; // per second
    // Bounds for the random target; at 250 a second the count lasts between about 1.2 and 2
    // seconds.
    static constexpr int MESSAGES_MIN = 299;
    static constexpr int MESSAGES_MAX = 500;

    static void Describe(Engine::Fields<LevelLostWindow>& fields) {
        fields.Base<LevelDoneWindow>();
        fields("_newMessagesText", &LevelLostWindow::_newMessagesText);
    }
    void Restart() override;
    void LoadLevelSelectMenu() override;
    int MessagesTarget() const { return _messagesTarget; }

protected:
    void Initialize() override;
    void SubscribeUpdates() override;
    void Cleanup() override;

private:
    Engine::Routine MessagesRising(int target);
    void Unsubscribe();
    // Goes through the virtual call, so the key and the continue button take the same way out.
    void EscapePressed() { LoadLevelSelectMenu(); }

    Engine::Ref<Engine::Text> _newMessagesText;
    int _messagesTarget = 0;
    bool _escapeSubscribed = false;
};

} // namespace Quillmoor
