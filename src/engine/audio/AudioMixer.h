#pragma once
// Mixes every sound that plays into one stereo stream. Voices (a clip playing with its volume, pitch and
// loop) are routed through named groups whose levels are parameters in decibels that the game may set
// ("BackgroundVolume"); a limiter on the output keeps a crowded battle from clipping.
//
// The game calls it on the main thread; the audio device renders from its own thread, so every method locks.
// The same clip starts at most once a frame: a second start in one frame would only make it louder.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AudioClip;

class AudioMixer {
public:
    using VoiceId = uint64_t; // 0 is none
    static constexpr int DefaultSampleRate = 44100;
    static constexpr size_t MaxVoices = 64; // past this the oldest one-shot gives way
    static constexpr int RampFrames = 256;  // a level change or a stop glides over this many frames: no clicks
    static constexpr float LimiterCeiling = 0.95f;
    static constexpr float LimiterReleaseSeconds = 0.15f;
    static constexpr size_t StreamFrames = 4096; // a streamed clip is read this many frames at a time

    struct VoiceSettings {
        std::shared_ptr<const AudioClip> clip;
        float volume = 1;
        float pitch = 1; // 2 is an octave up and twice as fast
        bool loop = false;
        int group = -1;     // a group index, or -1 for straight to the output
        uint64_t owner = 0; // whose voices StopOwnedBy stops (a source's instance id)
    };

    AudioMixer() = default;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    /// Groups. Each may expose its level as a named parameter in decibels.
    int AddGroup(std::string name, std::string parameter = {}, float decibels = 0);
    std::optional<int> FindGroup(std::string_view name) const;
    size_t GroupCount() const;
    /// Replaces the groups with those of a mixer file:
    /// {"groups": [{"name": "Music", "parameter": "BackgroundVolume", "decibels": 0}, ...]}.
    /// Throws std::runtime_error naming the key and what is wrong.
    void LoadGroups(std::string_view text, std::string_view key);
    /// Removes every group and stops every voice.
    void Clear();

    /// False for an unknown parameter or a value that is not a number.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

    /// Starts a voice; 0 when there is no clip, or the clip already started this frame.
    VoiceId Start(const VoiceSettings& settings);
    void Stop(VoiceId voice);
    void StopOwnedBy(uint64_t owner);
    void StopAll();
    void SetPaused(VoiceId voice, bool paused);
    void SetVolume(VoiceId voice, float volume);
    void SetPitch(VoiceId voice, float pitch);
    void SetLoop(VoiceId voice, bool loop);
    void SetGroup(VoiceId voice, int group);
    /// Started and not yet run out or stopped; a paused voice is active.
    bool IsActive(VoiceId voice) const;
    size_t ActiveVoiceCount() const;

    void SetSampleRate(int sampleRate);
    int SampleRate() const;
    /// Mixes the next frames into out, interleaved left and right, and moves every voice on.
    void Render(float* out, int frames);

private:
    struct Group {
        std::string name;
        std::string parameter;
        float decibels = 0;
    };
    struct Voice {
        VoiceId id = 0;
        VoiceSettings settings;
        double position = 0; // in frames of the clip
        float gain = -1;     // the gain now, gliding to the wanted one; below 0 until first rendered
        bool paused = false;
        bool stopping = false;
        bool done = false;
        std::vector<int16_t> window; // a streamed clip's frames from windowStart on, read from its file
        size_t windowStart = 0, windowFrames = 0;
    };
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    float GroupGain(int group) const;
    void RenderVoice(Voice& voice, float* out, int frames);

    mutable std::mutex _mutex;
    std::vector<Group> _groups;
    std::vector<Voice> _voices;
    VoiceId _nextVoice = 1;
    int _sampleRate = DefaultSampleRate;
    float _limiterGain = 1;
    uint64_t _startFrame = ~uint64_t(0);
    std::vector<std::shared_ptr<const AudioClip>> _startedThisFrame;
};

} // namespace Engine
