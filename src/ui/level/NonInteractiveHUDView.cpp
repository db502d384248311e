/*
 * Keeps the level's figures and effects in step with the game. The window's methods pass each call
 * to one of its parts, if that part is set. Money comes by itself through Stats::OnMoneyChanged,
 * while health takes a longer path: SpawnSpamMessage queues the expected value in _hpHistory, and
 * the text changes when the flying message lands and OnComplete runs. Init has to come first,
 * since it records the maximum health and finds the vignette's canvas group. Tween and message
 * callbacks hold Ref handles and test them, because the target may be gone by the time they run.
 */
#include "ui/level/NonInteractiveHUDView.h"

#include "engine/render/Camera.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "infrastructure/services/ISoundService.h"
#include "ui/level/LevelLinks.h"

#include <fmt/format.h>

#include "world/Stats.h"

namespace Quillmoor {

namespace {

// The tween starts from whatever alpha the text has at that moment, so a caller that wants a full
// fade sets the alpha first, as ShowNote does.
Engine::Tween FadeText(Engine::Text* text, float to, float duration) {
    Engine::Ref<Engine::Text> target(text);
    return Engine::Tween::To<float>(
        target, [target] { return target ? target->Color().a : 0.0f; },
        [target](float alpha) {
            if (auto* t = target.Get()) {
                glm::vec4 color = t->Color();
                color.a = alpha;
                t->SetColor(color);
            }
        },
        to, duration);
}

// A figure that changes pops a little, so that the eye catches it.
void Pop(Engine::Text* text) {
    // The scale jumps to 1.18 and eases back to 1 in 0.3 seconds, so a figure is expected to rest
    // at scale 1. OutBack overshoots its end, which dips the text slightly below 1 before it
    // settles.
    if (!text)
        return;
    Engine::Ref<Engine::SceneObject> object(text->Owner());
    text->Owner().GetTransform().SetLocalScale(glm::vec3(1.18f));
    Engine::Tween::Scale(object, 1.0f, 0.3f).SetEase(Engine::Ease::OutBack);
}

} // namespace

// ---- the figures ----

void PlayerStatsContainer::InitPlayerStatsView() {
    // The maximum is simply the health at this moment, so this has to run before the base takes
    // damage. With 20 points left the text reads "20 | 20".
    _maxHealth = Stats::HealthPoints();
    if (auto* text = _ratingText.Get())
        text->SetText(std::to_string(Stats::Money()));
    if (auto* text = _playerHpText.Get())
        text->SetText(fmt::format("{0} | {1}", Stats::HealthPoints(), _maxHealth));
    for (auto* note : {_ratingNotificator.Get(), _playerHpNotificator.Get()})
        if (note)
            note->Owner().SetActive(false);
}

// The flag keeps the handler registered once, however often the component is enabled, and lets
// OnDisable remove it exactly once.
void PlayerStatsContainer::OnEnable() {
    if (_subscribed)
        return;
    _subscribed = true;
    Stats::OnMoneyChanged.Add(this, &PlayerStatsContainer::OnMoneyUpdate);
}

void PlayerStatsContainer::OnDisable() {
    if (_subscribed) {
        _subscribed = false;
        Stats::OnMoneyChanged.Remove(this, &PlayerStatsContainer::OnMoneyUpdate);
    }
    _moneyTextTween.Kill();
    _hpTextTween.Kill();
}

// OnDisable may already have run by now; the flag stops a second removal.
void PlayerStatsContainer::OnDestroy() {
    OnDisable();
}

// Shows a note at full strength, fades it over NOTIFICATOR_FADE_DURATION and then switches its
// object off. The caller passes the tween that belongs to the note, so money and health notes fade
// independently.
void PlayerStatsContainer::ShowNote(Engine::Text* note, Engine::Tween& fade) {
    if (!note)
        return;
    // A fade still running from the last change would go on lowering the alpha and hide the new
    // note too early.
    fade.Kill();
    glm::vec4 color = note->Color();
    color.a = 1;
    note->SetColor(color);
    note->Owner().SetActive(true);
    Engine::Ref<Engine::SceneObject> object(note->Owner());
    fade = FadeText(note, 0, NOTIFICATOR_FADE_DURATION).OnComplete([object] {
        if (auto* o = object.Get())
            o->SetActive(false);
    });
}

// The total is read afresh from Stats and the change serves just for the note: 5 gives "+5" and -3
// gives "-3", the minus coming from the number itself. A change of 0 refreshes the total without a
// pop or a visible note.
void PlayerStatsContainer::OnMoneyUpdate(int change) {
    if (auto* text = _ratingText.Get()) {
        text->SetText(std::to_string(Stats::Money()));
        if (change != 0)
            Pop(text);
    }
    auto* note = _ratingNotificator.Get();
    if (note)
        note->SetText(change > 0 ? fmt::format("+{0}", change) : fmt::format("{0}", change));
    if (change != 0)
        ShowNote(note, _moneyTextTween);
}

// Stores the total that CurrentWaveUpdate prints after the bar, so it has to be called before the
// first wave update.
void PlayerStatsContainer::SetLastWave(int wavesCount) {
    _lastWave = wavesCount;
    if (auto* text = _wavesText.Get())
        text->SetText(fmt::format("1 | {0}", wavesCount));
}

void PlayerStatsContainer::CurrentWaveUpdate(int wavesCount) {
    if (auto* text = _wavesText.Get()) {
        // The argument counts from zero: 2 with a last wave of 10 is shown as "3 | 10".
        text->SetText(fmt::format("{0} | {1}", wavesCount + 1, _lastWave));
        Pop(text);
    }
}

void PlayerStatsContainer::SpawnSpamMessage(glm::vec3 spawnPosition, int damageToBase) {
    if (_spamMessageVFX)
        Engine::Pool::Spawn(_spamMessageVFX, Engine::Placement{nullptr, spawnPosition, glm::quat(1, 0, 0, 0)});
    // Without a main camera the message starts from the screen's origin. The depth of the
    // projected point is dropped below, as the message flies in the plane of the display.
    glm::vec3 screen{0};
    if (Engine::Camera* camera = Engine::Camera::Main())
        screen = camera->WorldToScreenPoint(spawnPosition);
    // The health as it will be once the caller has lowered it, shown when this message lands.
    _hpHistory.push_back(Stats::HealthPoints() - damageToBase);
    Engine::Ref<PlayerStatsContainer> self(this);
    LevelLinks::SpawnFlyingMessage(_spamMessagePrefab, {screen.x, screen.y, 0}, Owner().Parent(), _hpIconPos.Get(),
                                   [self, damageToBase] {
                                       if (auto* container = self.Get())
                                           container->OnComplete(damageToBase);
                                   });
}

void PlayerStatsContainer::OnComplete(int damage) {
    OnHealthTextUpdate(damage);
    auto* icon = _playerHpIcon.Get();
    if (!icon)
        return;
    // A hit that lands during the previous flash replaces it, so that two sequences don't pull at
    // the same scale and colour. The new tweens set out from the icon's current state.
    _hpIconSequence.Kill();
    Engine::Ref<Engine::SceneObject> object(icon->Owner());
    Engine::Ref<Engine::Image> image(icon);
    auto tint = [image](glm::vec4 to, float duration) {
        return Engine::Tween::To<glm::vec4>(
            image, [image] { return image ? image->Color() : glm::vec4(1); },
            [image](glm::vec4 color) {
                if (auto* i = image.Get())
                    i->SetColor(color);
            },
            to, duration);
    };
    _hpIconSequence = Engine::Sequence::Create();
    // The icon grows and takes the damage colour during the first 0.25 seconds, then returns to
    // scale 1 and white during the next 0.25. Both halves use fixed end values, so an interrupted
    // flash still ends at rest. The sequence runs in real time, apart from the game's time scale.
    _hpIconSequence.Insert(0, Engine::Tween::Scale(object, 1.25f, ICON_TWEEN_DURATION))
        .Insert(0, tint(_hpIconDamageColor, ICON_TWEEN_DURATION))
        .Insert(ICON_TWEEN_DURATION, Engine::Tween::Scale(object, 1.0f, ICON_TWEEN_DURATION))
        .Insert(ICON_TWEEN_DURATION, tint(glm::vec4(1), ICON_TWEEN_DURATION))
        .SetRealTime();
}

void PlayerStatsContainer::OnHealthTextUpdate(int damage) {
    // Takes the oldest queued value, which relies on messages landing in the order they were
    // spawned. With 20 health and a hit of 3, the queue holds 17 and the text shows 17 at landing,
    // even if later hits have already lowered the real health. An empty queue falls back to the
    // current health.
    int health = Stats::HealthPoints();
    if (!_hpHistory.empty()) {
        health = _hpHistory.front();
        _hpHistory.pop_front();
    }
    if (auto* text = _playerHpText.Get())
        text->SetText(fmt::format("{0} | {1}", std::max(health, 0), _maxHealth));
    auto* note = _playerHpNotificator.Get();
    if (note)
        note->SetText(fmt::format("{0}", -damage));
    if (damage != 0)
        ShowNote(note, _hpTextTween);
}

// ---- the magic kick's frames ----

void SpriteAnimationPlayer::Awake() {
    if (auto* image = _animationImage.Get())
        image->Owner().SetActive(false);
}

float SpriteAnimationPlayer::SpriteSwitchInterval() const {
    // One pass over the sprites takes _fullAnimationTime, so 6 sprites in 3 seconds give 0.5
    // seconds each. Without sprites the whole time is one step, which also avoids dividing by
    // zero.
    return _animSprites.empty() ? _fullAnimationTime : _fullAnimationTime / float(_animSprites.size());
}

void SpriteAnimationPlayer::StartAnimation(float duration) {
    // Two routines at once would both advance _currentSpriteIndex and the first to end would hide
    // the image under the other.
    Engine::RoutineRunner::Stop(_animationRoutine);
    _animationRoutine = StartCoroutine(Play(duration));
}

Engine::Routine SpriteAnimationPlayer::Play(float duration) {
    auto* image = _animationImage.Get();
    if (!image)
        co_return;
    image->Owner().SetActive(true);
    float remaining = duration;
    // The body runs at least once, and the show lasts a whole number of steps: with 0.5 second
    // steps, a duration of 1.2 leaves 0.7, 0.2 and -0.3, so three frames take 1.5 seconds.
    do {
        remaining -= SpriteSwitchInterval();
        if (!_animSprites.empty()) {
            // The index survives between plays, so a new animation continues where the last one
            // stopped and wraps at the end of the list.
            if (size_t(_currentSpriteIndex) >= _animSprites.size())
                _currentSpriteIndex = 0;
            image->SetSprite(_animSprites[size_t(_currentSpriteIndex)]);
            ++_currentSpriteIndex;
        }
        co_await Engine::Seconds(SpriteSwitchInterval());
    } while (remaining > 0);
    image->Owner().SetActive(false);
}

// ---- the vignette ----

void DamageVignette::Init() {
    // Show captures this handle when it builds its sequence, so Init has to run before the first
    // hit.
    _fadeImage = Engine::Ref<Engine::CanvasGroup>(Owner().GetComponent<Engine::CanvasGroup>());
    if (auto* group = _fadeImage.Get())
        group->SetAlpha(0);
    Owner().SetActive(false);
}

bool DamageVignette::Playing() const {
    return _fadeSequence.IsPlaying();
}

void DamageVignette::Show() {
    // The sequence is built once and then restarted, which is why it is kept from killing itself
    // below. A hit during a running flash changes nothing.
    if (!_fadeSequence.IsActive()) {
        Engine::Ref<Engine::CanvasGroup> group = _fadeImage;
        Engine::Ref<Engine::SceneObject> object(Owner());
        auto fade = [group](float to, float duration) {
            return Engine::Tween::To<float>(
                group, [group] { return group ? group->Alpha() : 0.0f; },
                [group](float alpha) {
                    if (auto* g = group.Get())
                        g->SetAlpha(alpha);
                },
                to, duration);
        };
        _fadeSequence = Engine::Sequence::Create();
        _fadeSequence.AppendCallback([object] {
            if (auto* o = object.Get())
                o->SetActive(true);
        });
        // With the default 0.6 and 0.2 seconds, the vignette rises for 0.3, falls for 0.3 and
        // stays active but transparent for 0.2 before its object is switched off.
        _fadeSequence.Append(fade(1, _showTime / 2))
            .Append(fade(0, _showTime / 2))
            .AppendInterval(_delay)
            .AppendCallback([object, group] {
                if (auto* o = object.Get())
                    o->SetActive(false);
                if (auto* g = group.Get())
                    g->SetAlpha(0);
            });
        _fadeSequence.SetAutoKill(false);
        if (_soundService)
            _soundService->PlayUnitPassedGates();
    }
    if (!_fadeSequence.IsPlaying())
        _fadeSequence.Restart();
}

// ---- the display ----

PlayerStatsContainer* NonInteractiveHUDView::Stats() const {
    return _playerStatsContainer.Get();
}

void NonInteractiveHUDView::Init() {
    if (auto* stats = _playerStatsContainer.Get())
        stats->InitPlayerStatsView();
    if (auto* vignette = _damageVignette.Get())
        vignette->Init();
}

void NonInteractiveHUDView::SetLastWave(int wavesCount) {
    if (auto* stats = _playerStatsContainer.Get())
        stats->SetLastWave(wavesCount);
}

void NonInteractiveHUDView::UpdateCurrentWave(int wavesCount) {
    if (auto* stats = _playerStatsContainer.Get())
        stats->CurrentWaveUpdate(wavesCount);
}

void NonInteractiveHUDView::SpawnSpamMessage(glm::vec3 spawnPosition, int damageToBase) {
    if (auto* stats = _playerStatsContainer.Get())
        stats->SpawnSpamMessage(spawnPosition, damageToBase);
}

void NonInteractiveHUDView::ShowDamageVignette() {
    if (auto* vignette = _damageVignette.Get())
        vignette->Show();
}

void NonInteractiveHUDView::PlayMagicKickAnimation(float duration) {
    if (auto* player = _magicKickAnimator.Get())
        player->StartAnimation(duration);
}

} // namespace Quillmoor
