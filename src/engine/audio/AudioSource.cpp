/*
 * Drives the shared mixer for one component and holds voice ids: _voice for its own clip,
 * _oneShots for the rest. Each voice starts with InstanceId() as its owner, so Silence can stop
 * them all, even those no longer listed here. Setters store the value for later starts and pass it
 * on to voices still sounding; the mixer ignores ids that have ended.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {
namespace {
AudioMixer& Mixer() {
    return Audio::Mixer();
}
} // namespace

void AudioSource::Awake() {
    Audio::Install(GetWorld());
    GroupIndex(); // an unknown group is reported as the source wakes, not at its first sound
}

void AudioSource::OnEnable() {
    if (_playOnAwake && _clip)
        Play();
}

void AudioSource::OnDisable() {
    Silence();
}
void AudioSource::OnDestroy() {
    Silence();
}

void AudioSource::Silence() {
    Mixer().StopOwnedBy(InstanceId());
    _voice = 0;
    _voiceClip = nullptr;
    _paused = false;
    _oneShots.clear();
}

int AudioSource::GroupIndex() {
    if (_output.empty())
        return -1;
    if (auto group = Mixer().FindGroup(_output))
        return *group;
    // Remembers the name, not just that it failed, so switching to another unknown group is
    // reported as well.
    if (_reportedOutput != _output) {
        _reportedOutput = _output;
        Log::Error("{}: there is no mixer group '{}'; it plays straight to the output", DebugName(), _output);
    }
    return -1;
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    Mixer().SetVolume(_voice, _volume);
    // The stored scale keeps a one-shot's proportion: volume 0.8 and scale 0.5 give 0.4.
    for (auto [voice, scale] : _oneShots)
        Mixer().SetVolume(voice, _volume * scale);
}

void AudioSource::SetPitch(float pitch) {
    _pitch = pitch;
    Mixer().SetPitch(_voice, _pitch);
    for (auto [voice, scale] : _oneShots)
        Mixer().SetPitch(voice, _pitch);
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    Mixer().SetLoop(_voice, _loop);
}

void AudioSource::SetOutput(std::string group) {
    _output = std::move(group);
    const int index = GroupIndex();
    Mixer().SetGroup(_voice, index);
    for (auto [voice, scale] : _oneShots)
        Mixer().SetGroup(voice, index);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("{}: a disabled audio source does not play", DebugName());
        return;
    }
    // Without this, a second Play in the frame would stop the first voice, and the mixer would
    // then refuse the same clip, leaving silence.
    if (_voice && _voiceClip == _clip.get() && _voiceFrame == Time::FrameCount() && Mixer().IsActive(_voice))
        return;
    Mixer().Stop(_voice);
    _paused = false;
    _voiceClip = _clip.get();
    _voiceFrame = Time::FrameCount();
    _voice = Mixer().Start({_clip, _volume, _pitch, _loop, GroupIndex(), InstanceId()});
}

void AudioSource::Stop() {
    Mixer().Stop(_voice);
    _voice = 0;
    _voiceClip = nullptr;
    _paused = false;
}

void AudioSource::Pause() {
    if (!IsPlaying())
        return;
    Mixer().SetPaused(_voice, true);
    _paused = true;
}

void AudioSource::UnPause() {
    // IsPlaying is false during a pause, so the flag is what tells a paused voice from none.
    if (!_paused)
        return;
    Mixer().SetPaused(_voice, false);
    _paused = false;
}

bool AudioSource::IsPlaying() const {
    return _voice && !_paused && Mixer().IsActive(_voice);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip)
        return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("{}: a disabled audio source does not play", DebugName());
        return;
    }
    // Drops ended ids so the list does not grow with each shot. A refused start gives 0 and is not
    // listed.
    std::erase_if(_oneShots, [](const auto& shot) { return !Mixer().IsActive(shot.first); });
    if (auto voice = Mixer().Start({clip, _volume * volumeScale, _pitch, false, GroupIndex(), InstanceId()}))
        _oneShots.emplace_back(voice, volumeScale);
}

} // namespace Engine
