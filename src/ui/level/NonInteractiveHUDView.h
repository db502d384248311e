/*
 * Declares a window and the three components it hands its work to: the player's figures, a sprite
 * animation and a damage flash. The window holds handles to them and forwards calls, while the
 * figures also listen for money changes on their own between OnEnable and OnDisable. Init on the
 * window prepares the figures and the flash, and belongs before the other calls. Each part keeps
 * its running tweens, sequence or routine as members, so that a new trigger can stop or reuse the
 * earlier one.
 */
#pragma once
// The display that only shows: the rating, the health as current and maximum, the wave counter, a note with each
// change, the message that flies from a breached gate to the health icon, the red vignette of a hit on the base and
// the frames of the magic kick.

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "ui/windows/WindowBase.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <deque>
#include <memory>
#include <vector>

namespace Engine {
class CanvasGroup;
class Image;
class Template;
class Text;
struct Sprite;
} // namespace Engine

namespace Quillmoor {

// Shows money, health and waves. Health text lags behind the real value on purpose: it changes
// when a message reaches the icon, not when the damage is dealt.
class PlayerStatsContainer : public Engine::Component {
public:
    static constexpr float NOTIFICATOR_FADE_DURATION = 0.75f;
    static constexpr float ICON_TWEEN_DURATION = 0.25f;

    static void Describe(Engine::Fields<PlayerStatsContainer>& fields) {
        fields("_ratingText", &PlayerStatsContainer::_ratingText);
        fields("_ratingNotificator", &PlayerStatsContainer::_ratingNotificator);
        fields("_playerHpText", &PlayerStatsContainer::_playerHpText);
        fields("_playerHpNotificator", &PlayerStatsContainer::_playerHpNotificator);
        fields("_wavesText", &PlayerStatsContainer::_wavesText);
        fields("_playerHpIcon", &PlayerStatsContainer::_playerHpIcon);
        fields("_hpIconPos", &PlayerStatsContainer::_hpIconPos);
        fields("_spamMessagePrefab", &PlayerStatsContainer::_spamMessagePrefab);
        fields("_spamMessageVFX", &PlayerStatsContainer::_spamMessageVFX);
        fields("_hpIconDamageColor", &PlayerStatsContainer::_hpIconDamageColor);
    }

    void Init() { InitPlayerStatsView(); }
    void InitPlayerStatsView();
    void SetLastWave(int wavesCount);
    void CurrentWaveUpdate(int wavesCount);
    void SpawnSpamMessage(glm::vec3 spawnPosition, int damageToBase);
    void OnMoneyUpdate(int change);
    // Runs when a flying message lands; it updates the health text and flashes the icon.
    void OnComplete(int damage);
    // One value is queued per message and one is taken per landing, so the queue's length is the
    // number of messages still on their way.
    size_t MessagesInFlight() const { return _hpHistory.size(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnHealthTextUpdate(int damage);
    void ShowNote(Engine::Text* note, Engine::Tween& fade);

    Engine::Ref<Engine::Text> _ratingText, _ratingNotificator, _playerHpText, _playerHpNotificator, _wavesText;
    Engine::Ref<Engine::Image> _playerHpIcon;
    Engine::Ref<Engine::SceneObject> _hpIconPos;
    Engine::AssetKey<Engine::Template> _spamMessagePrefab, _spamMessageVFX;
    // The icon's tint at the peak of a hit, as red, green, blue and alpha from 0 to 1.
    glm::vec4 _hpIconDamageColor{0.99f, 0.41f, 0.70f, 1.0f};
    // One tween per note, kept so that ShowNote can kill the old fade before it starts another.
    Engine::Tween _moneyTextTween, _hpTextTween;
    Engine::Sequence _hpIconSequence;
    // Health at the time of InitPlayerStatsView; it does not follow later changes.
    int _maxHealth = 0;
    int _lastWave = 0;
    // Health expected after each hit whose message has not landed yet, oldest first. Values may be
    // negative and are clamped when shown.
    std::deque<int> _hpHistory;
    bool _subscribed = false;
};

// Loops through a list of sprites on one image for a requested time, and hides the image in
// between.
class SpriteAnimationPlayer : public Engine::Component {
public:
    static void Describe(Engine::Fields<SpriteAnimationPlayer>& fields) {
        fields("_animationImage", &SpriteAnimationPlayer::_animationImage);
        fields("_animSprites", &SpriteAnimationPlayer::_animSprites);
        fields("_fullAnimationTime", &SpriteAnimationPlayer::_fullAnimationTime);
    }
    void StartAnimation(float duration);
    float SpriteSwitchInterval() const;
    int CurrentSpriteIndex() const { return _currentSpriteIndex; }

protected:
    void Awake() override;

private:
    Engine::Routine Play(float duration);

    Engine::Ref<Engine::Image> _animationImage;
    std::vector<std::shared_ptr<Engine::Sprite>> _animSprites;
    // Seconds for one pass over all sprites, not the length of the show, which is the argument of
    // StartAnimation. A longer duration repeats the list, a shorter one cuts it off.
    float _fullAnimationTime = 3;
    Engine::RoutineRunner::Id _animationRoutine = 0;
    int _currentSpriteIndex = 0;
};

// Fades a canvas group in and out on its own object, which is inactive except during a flash.
class DamageVignette : public Engine::Component {
public:
    static void Describe(Engine::Fields<DamageVignette>& fields) {
        fields("_showTime", &DamageVignette::_showTime);
        fields("_delay", &DamageVignette::_delay);
        fields.Inject(&DamageVignette::Construct);
    }
    void Construct(ISoundService& soundService) { _soundService = &soundService; }
    void Init();
    void Show();
    // Stays true through the closing delay as well, when the vignette is already transparent.
    bool Playing() const;

private:
    // Seconds for the rise and fall together, half for each; _delay follows them and holds back
    // the next flash.
    float _showTime = 0.6f;
    float _delay = 0.2f;
    Engine::Sequence _fadeSequence;
    Engine::Ref<Engine::CanvasGroup> _fadeImage;
    // Set through Construct and not owned; Show skips the sound while it is null.
    ISoundService* _soundService = nullptr;
};

// The level's entry point to these displays. A part whose handle is empty is skipped, so its calls
// do nothing.
class NonInteractiveHUDView : public WindowBase {
public:
    static void Describe(Engine::Fields<NonInteractiveHUDView>& fields) {
        fields.Base<WindowBase>();
        fields("_playerStatsContainer", &NonInteractiveHUDView::_playerStatsContainer);
        fields("_damageVignette", &NonInteractiveHUDView::_damageVignette);
        fields("_magicKickAnimator", &NonInteractiveHUDView::_magicKickAnimator);
    }
    void Init();
    void SetLastWave(int wavesCount);
    void UpdateCurrentWave(int wavesCount);
    void SpawnSpamMessage(glm::vec3 spawnPosition, int damageToBase);
    void ShowDamageVignette();
    void PlayMagicKickAnimation(float duration);

    PlayerStatsContainer* Stats() const;

private:
    Engine::Ref<PlayerStatsContainer> _playerStatsContainer;
    Engine::Ref<DamageVignette> _damageVignette;
    Engine::Ref<SpriteAnimationPlayer> _magicKickAnimator;
};

} // namespace Quillmoor
