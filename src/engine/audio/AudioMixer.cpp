/*
 * Keeps the groups and the voices behind one mutex and mixes them into limited stereo. Start
 * appends a voice; the setters and stops change only its settings or flags, and the next Render
 * acts on them: it adds each voice into the buffer through RenderVoice, drops the finished ones
 * and runs the limiter. A stopped voice therefore fades only while something keeps rendering. Ids
 * count up from 1 and are not reused, so a stale id finds nothing. Find, GroupGain and RenderVoice
 * take no lock themselves and expect the caller to hold it.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Decibels.h"
#include "engine/core/Time.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

// The index returned is what voices store. Names are not checked for duplicates here; FindGroup
// answers the first match.
int AudioMixer::AddGroup(std::string name, std::string parameter, float decibels) {
    std::lock_guard lock(_mutex);
    _groups.push_back(Group{std::move(name), std::move(parameter), decibels});
    return int(_groups.size()) - 1;
}

std::optional<int> AudioMixer::FindGroup(std::string_view name) const {
    std::lock_guard lock(_mutex);
    for (size_t i = 0; i < _groups.size(); ++i)
        if (_groups[i].name == name)
            return int(i);
    return std::nullopt;
}

size_t AudioMixer::GroupCount() const {
    std::lock_guard lock(_mutex);
    return _groups.size();
}

// Builds the new list aside and swaps it in at the end, so a throw leaves the old groups as they
// were. Parsing runs outside the lock and does not hold up rendering.
void AudioMixer::LoadGroups(std::string_view text, std::string_view key) {
    auto fail = [&](std::string_view where, std::string_view what) {
        return std::runtime_error(fmt::format("{}: {}: {}", key, where, what));
    };
    // The false turns parse exceptions off: bad text gives a discarded value, reported below with
    // the key like the other errors.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded())
        throw fail("(file)", "not valid JSON");
    if (!json.is_object() || !json.contains("groups") || !json["groups"].is_array())
        throw fail("groups", "expected a list of groups");
    std::vector<Group> groups;
    for (size_t i = 0; i < json["groups"].size(); ++i) {
        const auto& g = json["groups"][i];
        const std::string where = fmt::format("groups[{}]", i);
        if (!g.is_object() || !g.contains("name") || !g["name"].is_string())
            throw fail(where + ".name", "expected a name");
        Group group{g["name"].get<std::string>(), {}, 0};
        for (const auto& other : groups)
            if (other.name == group.name)
                throw fail(where + ".name", fmt::format("a second group named '{}'", group.name));
        if (g.contains("parameter")) {
            if (!g["parameter"].is_string())
                throw fail(where + ".parameter", "expected a parameter name");
            group.parameter = g["parameter"].get<std::string>();
        }
        if (g.contains("decibels")) {
            if (!g["decibels"].is_number())
                throw fail(where + ".decibels", "expected a number of decibels");
            group.decibels = g["decibels"].get<float>();
        }
        // A misspelt field such as "decibel" is refused here; otherwise the group would quietly
        // stay at 0 dB.
        for (const auto& [field, value] : g.items())
            if (field != "name" && field != "parameter" && field != "decibels")
                throw fail(where + "." + field, "unknown field; expected name, parameter or decibels");
        groups.push_back(std::move(group));
    }
    std::lock_guard lock(_mutex);
    _groups = std::move(groups);
    // Voices hold an index, not a name. After loading two groups, a voice on index 2 falls back to
    // -1, while one on index 1 plays through whichever group now stands there.
    for (auto& voice : _voices)
        if (voice.settings.group >= int(_groups.size()))
            voice.settings.group = -1;
}

// Voices are dropped at once, without the fade a stop gives them.
void AudioMixer::Clear() {
    std::lock_guard lock(_mutex);
    _groups.clear();
    _voices.clear();
    _startedThisFrame.clear();
    _limiterGain = 1;
}

// Sets each group that shares the parameter, whereas GetFloat answers the first. A group with no
// parameter name is not reachable here, even by an empty string.
bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    if (std::isnan(decibels))
        return false;
    std::lock_guard lock(_mutex);
    bool found = false;
    for (auto& group : _groups)
        if (!group.parameter.empty() && group.parameter == parameter) {
            group.decibels = decibels;
            found = true;
        }
    return found;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    std::lock_guard lock(_mutex);
    for (const auto& group : _groups)
        if (!group.parameter.empty() && group.parameter == parameter)
            return group.decibels;
    return std::nullopt;
}

AudioMixer::VoiceId AudioMixer::Start(const VoiceSettings& settings) {
    if (!settings.clip || settings.clip->Frames() == 0)
        return 0;
    std::lock_guard lock(_mutex);
    // The first start in a new frame empties the list of clips started in the last one.
    if (Time::FrameCount() != _startFrame) {
        _startFrame = Time::FrameCount();
        _startedThisFrame.clear();
    }
    // Clips are compared by pointer, so two clip objects with equal samples may both start in one
    // frame.
    if (std::find(_startedThisFrame.begin(), _startedThisFrame.end(), settings.clip) != _startedThisFrame.end())
        return 0;
    _startedThisFrame.push_back(settings.clip);

    std::erase_if(_voices, [](const Voice& v) { return v.done; });
    // With 64 voices held, the oldest one that does not loop is cut off without a fade. If all 64
    // loop, the new sound is refused instead.
    if (_voices.size() >= MaxVoices) {
        // Voices are kept in starting order: the first one-shot is the oldest.
        auto oldest = std::find_if(_voices.begin(), _voices.end(), [](const Voice& v) { return !v.settings.loop; });
        if (oldest == _voices.end())
            return 0;
        _voices.erase(oldest);
    }
    Voice voice;
    voice.id = _nextVoice++;
    voice.settings = settings;
    // A negative pitch would walk the position back below frame 0; at pitch 0 the voice stays on
    // one frame.
    voice.settings.pitch = std::max(0.0f, settings.pitch);
    if (voice.settings.group >= int(_groups.size()))
        voice.settings.group = -1;
    _voices.push_back(std::move(voice));
    return _voices.back().id;
}

// The pointer holds only until _voices next changes, so use it under the same lock that covered
// the search.
AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
    for (auto& voice : _voices)
        if (voice.id == id && !voice.done)
            return &voice;
    return nullptr;
}
const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const {
    return const_cast<AudioMixer*>(this)->Find(id);
}

// Only raises a flag; RenderVoice glides the gain to zero and then marks the voice done. An
// unknown id, 0 included, does nothing.
void AudioMixer::Stop(VoiceId id) {
    std::lock_guard lock(_mutex);
    if (Voice* voice = Find(id))
        voice->stopping = true;
}

void AudioMixer::StopOwnedBy(uint64_t owner) {
    std::lock_guard lock(_mutex);
    for (auto& voice : _voices)
        if (voice.settings.owner == owner)
            voice.stopping = true;
}

void AudioMixer::StopAll() {
    std::lock_guard lock(_mutex);
    for (auto& voice : _voices)
        voice.stopping = true;
}

void AudioMixer::SetPaused(VoiceId id, bool paused) {
    std::lock_guard lock(_mutex);
    if (Voice* voice = Find(id))
        voice->paused = paused;
}
void AudioMixer::SetVolume(VoiceId id, float volume) {
    std::lock_guard lock(_mutex);
    if (Voice* voice = Find(id))
        voice->settings.volume = volume;
}
void AudioMixer::SetPitch(VoiceId id, float pitch) {
    std::lock_guard lock(_mutex);
    if (Voice* voice = Find(id))
        voice->settings.pitch = std::max(0.0f, pitch);
}
void AudioMixer::SetLoop(VoiceId id, bool loop) {
    std::lock_guard lock(_mutex);
    if (Voice* voice = Find(id))
        voice->settings.loop = loop;
}
void AudioMixer::SetGroup(VoiceId id, int group) {
    std::lock_guard lock(_mutex);
    if (Voice* voice = Find(id))
        voice->settings.group = group < int(_groups.size()) ? group : -1;
}

// A voice that is still fading out after a stop already counts as inactive.
bool AudioMixer::IsActive(VoiceId id) const {
    std::lock_guard lock(_mutex);
    const Voice* voice = Find(id);
    return voice && !voice->stopping;
}

size_t AudioMixer::ActiveVoiceCount() const {
    std::lock_guard lock(_mutex);
    return size_t(std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return !v.done && !v.stopping; }));
}

// A rate of zero or less is ignored, since rendering divides by it. A new rate applies from the
// next Render.
void AudioMixer::SetSampleRate(int sampleRate) {
    std::lock_guard lock(_mutex);
    if (sampleRate > 0)
        _sampleRate = sampleRate;
}
int AudioMixer::SampleRate() const {
    std::lock_guard lock(_mutex);
    return _sampleRate;
}

float AudioMixer::GroupGain(int group) const {
    if (group < 0 || group >= int(_groups.size()))
        return 1;
    return Decibels::ToAmplitude(_groups[size_t(group)].decibels);
}

// Adds the voice to what out already holds, resampling by linear interpolation, and marks it done
// once it has run out or faded after a stop.
void AudioMixer::RenderVoice(Voice& voice, float* out, int frames) {
    const AudioClip& clip = *voice.settings.clip;
    const size_t length = clip.Frames();
    const bool stereo = clip.Channels() == 2;
    // A 16-bit clip is read as it is held, each sample made a float as it is mixed; a streamed one through the
    // voice's window on its file.
    const int16_t* pcm = clip.Pcm16().empty() ? nullptr : clip.Pcm16().data();
    // Samples() would build a float copy of a 16-bit or streamed clip, so it is asked only when
    // the clip already holds floats.
    const float* floats = pcm || clip.Streamed() ? nullptr : clip.Samples().data();
    const int channels = stereo ? 2 : 1;
    auto at = [&](size_t frame, int channel) -> float {
        if (pcm)
            return AudioClip::FromPcm16(pcm[frame * channels + channel]);
        if (floats)
            return floats[frame * channels + channel];
        // Any frame outside the window, before or after it, refills it from that frame: with
        // frames 0 to 4095 held, asking for 4096 reads on from there. A failed read leaves
        // windowFrames at 0, so the next request tries again.
        if (frame < voice.windowStart || frame >= voice.windowStart + voice.windowFrames) {
            voice.window.resize(StreamFrames * channels);
            voice.windowStart = frame;
            voice.windowFrames = clip.ReadPcm16(frame, StreamFrames, voice.window.data());
            if (voice.windowFrames == 0)
                return 0.0f; // the file could not be read: silence rather than noise
        }
        return AudioClip::FromPcm16(voice.window[(frame - voice.windowStart) * channels + channel]);
    };
    // Stop and pause simply want a gain of zero, so they share the glide used for volume and group
    // changes.
    const float wanted =
        voice.stopping || voice.paused ? 0.0f : std::max(0.0f, voice.settings.volume) * GroupGain(voice.settings.group);
    if (voice.gain < 0)
        voice.gain = wanted; // a sound starts at its level: its own attack shapes it
    if (voice.gain == 0 && wanted == 0) {
        voice.done = voice.stopping; // silent already: a stop ends it, a pause holds it where it is
        return;
    }
    // Each output frame moves the gain by at most 1/256: from 1 to silence takes 256 frames, about
    // 6 ms at 44100 Hz, and from 0.5 it takes 128.
    const float slew = 1.0f / RampFrames;
    // Clip frames per output frame: a 22050 Hz clip on a 44100 Hz output at pitch 2 gives 0.5 * 2
    // = 1.
    const double step = double(clip.SampleRate()) / _sampleRate * voice.settings.pitch;

    for (int i = 0; i < frames; ++i) {
        if (voice.position >= double(length)) {
            if (!voice.settings.loop) {
                voice.done = true;
                return;
            }
            // Keeps the overshoot so a loop stays in time: at length 1000, position 1000.5 becomes
            // 0.5. It also copes with a step longer than the clip.
            voice.position = std::fmod(voice.position, double(length));
        }
        // Position 10.25 mixes three quarters of frame 10 with one quarter of frame 11.
        const size_t i0 = size_t(voice.position);
        const float t = float(voice.position - double(i0));
        size_t i1 = i0 + 1;
        const bool past = i1 >= length;
        if (past)
            i1 = voice.settings.loop ? 0 : i0; // a loop reads across its seam
        const float left0 = at(i0, 0), left1 = at(i1, 0);
        const float left = left0 + (left1 - left0) * t;
        float right = left;
        if (stereo) {
            const float right0 = at(i0, 1), right1 = at(i1, 1);
            right = right0 + (right1 - right0) * t;
        }
        // The last step is the exact remainder, so the gain lands on zero and the equality test
        // below can succeed.
        voice.gain += std::clamp(wanted - voice.gain, -slew, slew);
        out[i * 2] += left * voice.gain;
        out[i * 2 + 1] += right * voice.gain;
        // A pausing voice fades on the spot, so it resumes from the position where it was paused.
        if (!voice.paused)
            voice.position += step;
        if (voice.gain == 0 && (voice.stopping || voice.paused)) {
            voice.done = voice.stopping;
            return;
        }
    }
}

void AudioMixer::Render(float* out, int frames) {
    // Voices add to the buffer, so it has to start as zeros; with no voices the device still gets
    // silence.
    std::fill(out, out + size_t(std::max(frames, 0)) * 2, 0.0f);
    if (frames <= 0)
        return;
    std::lock_guard lock(_mutex);
    for (auto& voice : _voices)
        if (!voice.done)
            RenderVoice(voice, out, frames);
    std::erase_if(_voices, [](const Voice& v) { return v.done; });

    // Peak limiter: the gain drops at once to keep the loudest channel under the ceiling and recovers slowly.
    const float release = 1.0f - std::exp(-1.0f / (LimiterReleaseSeconds * float(_sampleRate)));
    for (int i = 0; i < frames; ++i) {
        const float peak = std::max(std::fabs(out[i * 2]), std::fabs(out[i * 2 + 1]));
        // Recovery comes before the test, so the raised gain is checked too. A peak of 1.9 pulls
        // the gain to 0.95 / 1.9 = 0.5. Both channels share it, which keeps the stereo balance,
        // and it carries over between calls.
        _limiterGain += (1.0f - _limiterGain) * release;
        if (peak * _limiterGain > LimiterCeiling)
            _limiterGain = LimiterCeiling / peak;
        out[i * 2] *= _limiterGain;
        out[i * 2 + 1] *= _limiterGain;
    }
}

} // namespace Engine
