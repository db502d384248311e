/*
 * Plays each sound through the audio source that its type selects and moves the mixer's volume
 * groups with fades. PlaySound is the shared entry for nearly all clips; only the delayed level
 * music and the ringing call drive a source directly. Volume changes go through FadeMixerGroup,
 * which replaces the group's running fade before it starts another. A ringing call changes how the
 * music behaves: _incomingCall holds back music volume changes until StopCallSound restores the
 * stored level. The laser loop is shared by counting its users, so PlaySound and StopSound must be
 * called in pairs for it.
 */
#include "infrastructure/sound/SoundService.h"
#include "engine/assets/Assets.h"
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Decibels.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/scene/FieldsImpl.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/IPersistentProgressService.h"

#include <algorithm>

namespace Quillmoor {

// The result points into the caller's vector, so it is good only while that vector lives and is
// not changed. An empty list gives null.
const SoundClip* AnyClip(const std::vector<SoundClip>& clips) {
    if (clips.empty())
        return nullptr;
    return &clips.at(size_t(Engine::Random::Cosmetic().Range(0, int(clips.size()))));
}

using Engine::Audio;
using Engine::Decibels;

// The parameter name is taken by value because the routine lives on across frames, after the
// caller's string may be gone. Going from 1 to 0 over 2 seconds, the target becomes 0.0001, and
// after 0.5 seconds t is 0.25 and the amplitude about 0.75.
Engine::Routine MixerGroupFader::StartFade(std::string parameter, float duration, float targetVolume) {
    auto& mixer = Audio::Mixer();
    // A parameter the mixer does not know reads as 0 dB, so the glide then starts from full
    // amplitude 1.
    float from = Decibels::ToAmplitude(mixer.GetFloat(parameter).value_or(0));
    // Zero amplitude has no finite decibel value, so silence is held at 0.0001, which is -80 dB.
    float target = std::clamp(targetVolume, MIN_VOLUME, MAX_VOLUME);
    float elapsed = 0;
    while (true) {
        elapsed += Engine::Time::UnscaledDeltaTime();
        // A duration of zero or less jumps straight to the end and keeps the division away from
        // zero.
        float t = duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
        // The last step writes the target itself, so no rounding from the interpolation remains.
        mixer.SetFloat(parameter, Decibels::FromAmplitude(t >= 1 ? target : from + t * (target - from)));
        if (t >= 1)
            co_return;
        co_await Engine::NextFrame();
    }
}

void SoundService::Describe(Engine::Fields<SoundService>& fields) {
    fields("_backgroundSource", &SoundService::_backgroundSource);
    fields("_eventSource", &SoundService::_eventSource);
    fields("_towerSource", &SoundService::_towerSource);
    fields("_enemySource", &SoundService::_enemySource);
    fields("_projectileSource", &SoundService::_projectileSource);
    fields("_spellSource", &SoundService::_spellSource);
    fields("_UISource", &SoundService::_UISource);
    fields("_laserLoopSource", &SoundService::_laserLoopSource);
    fields("_globalEventSource", &SoundService::_globalEventSource);
    fields("_eventWithMuteSource", &SoundService::_eventWithMuteSource);
    fields("_firstWaveClip", &SoundService::_firstWaveClip);
    fields("_newWaveClip", &SoundService::_newWaveClip);
    fields("_beforeWaveMusic", &SoundService::_beforeWaveMusic);
    fields("_mainGameplayClip1", &SoundService::_mainGameplayClip1);
    fields("_mainGameplayClip2", &SoundService::_mainGameplayClip2);
    fields("_mainGameplayClip3", &SoundService::_mainGameplayClip3);
    fields("_mainMenuClip", &SoundService::_mainMenuClip);
    fields("_secretPathClip", &SoundService::_secretPathClip);
    fields("_newPathClip", &SoundService::_newPathClip);
    fields("_towerSpawnClip", &SoundService::_towerSpawnClip);
    fields("_towerSellClip", &SoundService::_towerSellClip);
    fields("_youWinSound", &SoundService::_youWinSound);
    fields("_youLoseSound", &SoundService::_youLoseSound);
    fields("_extraMoney", &SoundService::_extraMoney);
    fields("_alertClip", &SoundService::_alertClip);
    fields("_nodeUIClip", &SoundService::_nodeUIClip);
    fields("_unitPassedGatesClips", &SoundService::_unitPassedGatesClips);
    fields("_buttonSound", &SoundService::_buttonSound);
    fields("_bossMusicClip", &SoundService::_bossMusicClip);
    fields("_magicKickClip", &SoundService::_magicKickClip);
    fields("_callClip", &SoundService::_callClip);
    fields("_upgradedTowerClip", &SoundService::_upgradedTowerClip);
    fields("_finalSceneClip", &SoundService::_finalSceneClip);
    fields("_gameplayMusicDelay", &SoundService::_gameplayMusicDelay);
    fields.Inject(&SoundService::Construct);
}

// Both are borrowed and must outlive this component. The methods that use them test for null
// first: without progress the settings are not loaded and InGameSoundsOn falls back to full
// volume.
void SoundService::Construct(IPersistentProgressService& progressService, Engine::Device& device) {
    _progressService = &progressService;
    _device = &device;
}

void SoundService::Start() {
    LoadSoundSettings();
}

// Gives null for a type that no case names, as well as for a source that is not set; PlaySound
// then ignores the clip.
Engine::AudioSource* SoundService::SourceFor(SoundType type) const {
    switch (type) {
    case SoundType::Background:
        return _backgroundSource.Get();
    case SoundType::Event:
        return _eventSource.Get();
    case SoundType::Tower:
        return _towerSource.Get();
    case SoundType::Enemy:
        return _enemySource.Get();
    case SoundType::Projectile:
        return _projectileSource.Get();
    case SoundType::Spell:
        return _spellSource.Get();
    case SoundType::UI:
        return _UISource.Get();
    case SoundType::LaserLooped:
        return _laserLoopSource.Get();
    case SoundType::GlobalEvent:
        return _globalEventSource.Get();
    case SoundType::EventWithMute:
        return _eventWithMuteSource.Get();
    }
    return nullptr;
}

// ---- volumes ----

void SoundService::FadeMixerGroup(const std::string& parameter, float duration, float target) {
    // The old fade has to stop first, or two routines would write the same parameter each frame.
    // Its entry goes too, since the immediate branch below stores no new one.
    if (auto it = _fades.find(parameter); it != _fades.end()) {
        StopCoroutine(it->second);
        _fades.erase(it);
    }
    if (duration <= 0 || !IsActiveAndEnabled()) {
        // Nothing to glide over (and no frames to glide on before the desk is in a scene).
        Audio::Mixer().SetFloat(parameter, Decibels::FromAmplitude(std::clamp(target, MixerGroupFader::MIN_VOLUME,
                                                                              MixerGroupFader::MAX_VOLUME)));
        return;
    }
    _fades[parameter] = StartCoroutine(MixerGroupFader::StartFade(parameter, duration, target));
}

// With a duration of 0 both volumes are set at once instead of gliding. The music still passes
// through ChangeMusicVolume, so during a call its saved value is only remembered.
void SoundService::LoadSoundSettings() {
    if (!_progressService)
        return;
    const auto& settings = _progressService->Progress().PlayerSettings;
    ChangeSoundVolume(settings.soundVolume, 0);
    ChangeMusicVolume(settings.musicVolume, 0);
}

// One player setting drives two groups. They stay separate so that InGameSoundsOff can silence the
// effects while the interface is still heard.
void SoundService::ChangeSoundVolume(float value, float duration) {
    FadeMixerGroup(EffectsParameter, duration, value);
    FadeMixerGroup(InterfaceParameter, duration, value);
}

void SoundService::ChangeMusicVolume(float value, float duration) {
    // A fade here would bring the music up under the ringing. The duration is dropped, as
    // StopCallSound uses its own.
    if (_incomingCall) {
        _currentBackgroundVolume = value; // applied when the call ends
        return;
    }
    FadeMixerGroup(MusicParameter, duration, value);
}

void SoundService::InGameSoundsOff() {
    FadeMixerGroup(EffectsParameter, DEFAULT_SOUND_FADE_DURATION, 0);
}

// Reads the target from the saved settings rather than from the mixer, which holds the silenced
// level by now.
void SoundService::InGameSoundsOn() {
    float volume = _progressService ? _progressService->Progress().PlayerSettings.soundVolume : 1.0f;
    FadeMixerGroup(EffectsParameter, DEFAULT_SOUND_FADE_DURATION, volume);
}

// ---- playing ----

void SoundService::PlaySound(const SoundClip& clip) {
    auto* source = SourceFor(clip.Type);
    if (!source || !clip.Clip)
        return;
    switch (clip.Type) {
    case SoundType::Background:
        // Asking again for the track the source already holds leaves it running instead of
        // starting it over.
        if (source->Clip() == clip.Clip)
            return;
        if (source->IsPlaying())
            source->Stop();
        source->SetClip(clip.Clip);
        source->Play();
        return;
    case SoundType::LaserLooped:
        // With two lasers the first raises the count to 1 and starts the loop, and the second only
        // raises it to 2. One StopSound brings it back to 1 and the loop goes on; the next reaches
        // 0 and stops it.
        ++_laserLoopedCount;
        if (_laserLoopedCount > 0 && !source->IsPlaying()) {
            source->SetClip(clip.Clip);
            source->Play();
        }
        return;
    default:
        source->PlayOneShot(clip.Clip);
    }
}

void SoundService::StopSound(const SoundClip& sound) {
    // A clip without a sound never counted as a user of the loop, so it takes none away.
    if (sound.Type != SoundType::LaserLooped || !sound.Clip)
        return;
    // An unmatched stop must not push the count below zero: from -1 the next laser would only
    // reach 0, and PlaySound would not start the loop.
    if (_laserLoopedCount > 0)
        --_laserLoopedCount;
    if (_laserLoopedCount == 0)
        if (auto* source = _laserLoopSource.Get())
            source->Stop();
}

void SoundService::PlayYouWin() {
    if (_incomingCall)
        StopCallSound();
    PlaySound(_youWinSound);
}

void SoundService::PlayYouLose() {
    if (_incomingCall)
        StopCallSound();
    PlaySound(_youLoseSound);
}

void SoundService::PlayBossMusic() {
    // The call keeps the music group near silence, so it is ended first to let that group fade
    // back up for the boss track.
    if (_incomingCall)
        StopCallSound();
    PlaySound(_bossMusicClip);
}

void SoundService::StopBossMusic() {
    auto* source = _backgroundSource.Get();
    // Returns to the level's music only while the boss track still holds the background source, so
    // a track that has replaced it is left alone. The null test keeps an unset boss clip from
    // matching an empty source.
    if (source && _bossMusicClip.Clip && source->Clip() == _bossMusicClip.Clip)
        PlaySound(_currentMainGameplayClip);
}

// Only stores the choice; FirstWaveSound and StopBossMusic play it later. Levels up to 4 take the
// first clip, 5 to 8 the second, and 9 onwards the third.
void SoundService::SetMainGameMusic(int levelId) {
    _currentMainGameplayClip = levelId <= 4   ? _mainGameplayClip1
                               : levelId <= 8 ? _mainGameplayClip2
                                              : _mainGameplayClip3;
}

void SoundService::FirstWaveSound() {
    PlaySound(_firstWaveClip);
    // A start still waiting from an earlier call is cancelled, so that only one is pending.
    if (_gameplayMusic)
        StopCoroutine(_gameplayMusic);
    _gameplayMusic = StartCoroutine(PlayGameplayMusicLater());
}

Engine::Routine SoundService::PlayGameplayMusicLater() {
    co_await Engine::Seconds(_gameplayMusicDelay);
    // Cleared as soon as the wait is over, so a later FirstWaveSound does not try to stop a
    // routine that has done its waiting.
    _gameplayMusic = 0;
    auto* source = _backgroundSource.Get();
    if (!source || !_currentMainGameplayClip.Clip)
        co_return;
    // Goes to the source directly because PlaySound would return when the clip is already set.
    source->SetClip(_currentMainGameplayClip.Clip); // always from the start, even when it already plays
    source->Play();
}

float SoundService::FirstWaveSoundLength() const {
    return _firstWaveClip.Clip ? _firstWaveClip.Clip->Length() : 0.0f;
}

void SoundService::PlayUnitPassedGates() {
    if (!_unitPassedGatesClips.empty())
        PlaySound(
            _unitPassedGatesClips[size_t(Engine::Random::Cosmetic().Range(0, int(_unitPassedGatesClips.size())))]);
    // Vibration depends only on the player's setting, so it also happens when there are no clips
    // to play.
    if (_device && _progressService && _progressService->Progress().PlayerSettings.vibro)
        _device->Vibrate();
}

// ---- the ringing call ----

void SoundService::PlayCallSound() {
    // A second ring while one rings keeps the volume from before the first: the music is silent by now.
    if (!_incomingCall)
        _currentBackgroundVolume = Decibels::ToAmplitude(Audio::Mixer().GetFloat(MusicParameter).value_or(0));
    // The level has to be read before this fade begins. With music at 0.6, 0.6 is kept and comes
    // back after the call, unless ChangeMusicVolume stores another value meanwhile.
    FadeMixerGroup(MusicParameter, DEFAULT_SOUND_FADE_DURATION, 0);
    _incomingCall = true;
    if (auto* source = _globalEventSource.Get(); source && _callClip.Clip) {
        source->SetClip(_callClip.Clip);
        source->SetLoop(true);
        source->Play();
    }
}

// Fades to the stored level whether or not a call rings, which is why the callers in this class
// test _incomingCall first.
void SoundService::StopCallSound() {
    _incomingCall = false;
    FadeMixerGroup(MusicParameter, DEFAULT_SOUND_FADE_DURATION, _currentBackgroundVolume);
    if (auto* source = _globalEventSource.Get()) {
        // GlobalEvent sounds share this source, so the ring's clip and its loop flag are both
        // taken off again.
        source->Stop();
        source->SetClip(nullptr);
        source->SetLoop(false);
    }
}

void RegisterSoundComponents() {
    Engine::ComponentRegistry::Instance().Register<SoundService>("SoundService");
    // A sound named by key in configuration: a clip file on its own plays as an event; a small record file
    // ({"Clip": "sounds/x.wav", "Type": 3}) gives it a type of its own.
    Engine::Assets::RegisterLoader<SoundClip>([](std::string_view key) -> std::shared_ptr<SoundClip> {
        // The ending of the key alone decides between the two forms. A missing record throws with
        // the key in the message, and text that is not valid JSON throws from the parser.
        if (key.ends_with(".json")) {
            auto text = Engine::Assets::ReadText(key);
            if (!text)
                throw std::runtime_error(std::string(key) + ": there is no such sound");
            return std::make_shared<SoundClip>(
                Engine::FromJson<SoundClip>(Engine::Json::parse(*text), std::string(key)));
        }
        auto clip = std::make_shared<SoundClip>();
        clip->Clip = Engine::Assets::Load<Engine::AudioClip>(key);
        clip->Type = SoundType::Event;
        return clip;
    });
}

} // namespace Quillmoor
