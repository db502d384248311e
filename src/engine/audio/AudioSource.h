#pragma once
// A speaker on a scene object: it plays its clip at its volume and pitch, once or looped, into one group of
// the mixer, and can fire one-shots of other clips over it. Disabling or destroying it silences everything
// it started.

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioClip;

class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields) {
        fields("clip", &AudioSource::_clip);
        fields("volume", &AudioSource::_volume);
        fields("pitch", &AudioSource::_pitch);
        fields("loop", &AudioSource::_loop);
        fields("playOnAwake", &AudioSource::_playOnAwake);
        fields("output", &AudioSource::_output); // a mixer group's name; empty goes straight to the output
        fields.Action("Play", &AudioSource::Play);
        fields.Action("Stop", &AudioSource::Stop);
    }

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    /// Takes effect at the next Play.
    void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    const std::string& Output() const { return _output; }
    void SetOutput(std::string group);

    /// Plays the clip from its start, ending what the source played before. Playing the clip again in the
    /// frame it started keeps the first start.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// Its clip is sounding: started, not stopped, paused or run out. One-shots do not count.
    bool IsPlaying() const;
    /// Plays a clip once over whatever the source plays, at the source's volume times volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int GroupIndex();
    void Silence();

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _playOnAwake = true;
    std::string _output;

    AudioMixer::VoiceId _voice = 0;
    const AudioClip* _voiceClip = nullptr;
    uint64_t _voiceFrame = 0;
    bool _paused = false;
    std::vector<std::pair<AudioMixer::VoiceId, float>> _oneShots; // with their volume scale
    std::string _reportedOutput;                                  // an unknown group is reported once
};

} // namespace Engine
