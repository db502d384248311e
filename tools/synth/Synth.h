#pragma once
// The game's sound maker: it turns recipe files into WAV files at build time, so that every sound and every
// track of music is a text that can be read and diffed. It runs as `synth recipe.json -o out.wav`.
//
// Every number has a unit: seconds, hertz, semitones, cents, or a level 0..1. Unknown fields are errors.
// The same recipe gives the same file, byte for byte: noise comes from the recipe's own seed.
//
// A VOICE is what both effects and music play:
//   "wave":      "sine" | "square" | "saw" | "triangle" | "noise"
//   "volume":    0..1 (1)
//   "duty":      a square's high share, 0.05..0.95 (0.5)
//   "detune":    [cents, ...]: one oscillator for each, summed (unison pads); ([0])
//   "octave":    whole octaves up or down from the note (0)
//   "frequency": hertz; an effect's pitch, or a drum's in music (440)
//   "sweep":     {"semitones": -12, "time": 0.1}: the pitch glides that far over that many seconds
//   "envelope":  {"attack": s, "decay": s, "sustain": 0..1, "release": s} (0.005, 0.1, 0.7, 0.1)
//   "filter":    {"type": "lowpass" | "highpass" | "bandpass", "cutoff": Hz, "to": Hz, "time": s, "q": 0.5..12}
//                the cutoff glides from cutoff to "to" over "time" from the note's start (no glide without "to")
//   "pan":       -1 left .. 1 right, music only (0)
//
// An EFFECT (data/sounds/NAME.json) is layers of voices, each a voice with two more fields:
//   "start": seconds after the effect begins (0); "length": seconds the voice is held before its release (0.1)
// and at the top: "layers": [...], "peak": the loudest sample, below 1 (0.7), "seed": integer (1),
// "echo": {"delay": s, "feedback": 0..0.9, "mix": 0..1}. An effect is mono, as long as its last release and
// echo, and ends in silence.
//
// A SCORE (data/music/NAME.json) is music that loops:
//   "tempo": beats a minute; a bar is four beats and a step is a sixteenth note
//   "instruments": {"name": voice + "role": "bass" | "chords" | "melody" | "drums"}
//   "sections": {"name": {"bars": n, "parts": {"instrument": notes}}}
//   "form": ["name", ...]: the sections in playing order; the last runs back into the first
//   "peak", "seed", "echo" as for effects (the echo runs round the loop)
// Notes of a melodic part are a string (or a list of strings, joined): tokens "NOTE:STEPS" where NOTE is a
// pitch (A3, C#4, Bb2), a chord of pitches joined by "+" (A3+C4+E4), or "-" for a rest; "|" marks bars and is
// only read as a check that a bar holds sixteen steps. A drum part is one character a step: "x" a hit, "o" a
// soft hit, "." nothing, "|" ignored. A part shorter than its section repeats to fill it; it must divide it.
// A score is stereo, loops without a seam: what rings past its end is heard at its start.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Synth {

constexpr int SampleRate = 44100;

/// A recipe that cannot be made, with its file, the path inside it and what was expected.
class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Sound {
    std::vector<float> samples; // interleaved
    int channels = 1;
    size_t Frames() const { return samples.size() / size_t(channels); }
    float Seconds() const { return float(double(Frames()) / SampleRate); }
};

/// An effect when the recipe has layers, a score when it has sections. name is used in errors.
Sound Render(const nlohmann::json& recipe, std::string_view name);
Sound RenderFile(const std::filesystem::path& path);

/// 16-bit PCM.
std::vector<uint8_t> EncodeWav(const Sound& sound);
void WriteWav(const Sound& sound, const std::filesystem::path& path);

} // namespace Synth
