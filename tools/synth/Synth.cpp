/*
 * Renders sound recipes written in JSON to samples and encodes them as 16-bit WAV. Render wraps
 * the recipe in a Node, which checks each field as it is read, and picks one of two paths: an
 * effect mixes its layers to mono, a score lays its sections out in steps and mixes them to a
 * stereo loop. Both read voices with ReadVoice, render them with RenderNote, add an echo if one is
 * set, and end in Normalise. A render draws from one seeded Noise, so the order in which notes are
 * rendered is part of the result.
 */
#include "Synth.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>

namespace Synth {
namespace {
using Json = nlohmann::json;
constexpr double Pi = std::numbers::pi;
// RenderScore counts four steps to a beat, so a bar is four beats.
constexpr int StepsPerBar = 16;

/// A place in a recipe: reads its fields with checks, and fails naming the file and the path.
class Node {
public:
    Node(const Json& json, std::string file, std::string path)
        : _json(json), _file(std::move(file)), _path(std::move(path)) {}

    // It never returns, which lets callers use a value straight after the check that guards it. A
    // bad volume in an effect's first layer is reported at layers[0].volume.
    [[noreturn]] void Fail(std::string_view what) const {
        throw RecipeError(fmt::format("{}: {}: {}", _file, _path.empty() ? "(top)" : _path, what));
    }
    const Json& Value() const { return _json; }
    bool Has(const char* key) const { return _json.is_object() && _json.contains(key); }
    // For a missing key nlohmann's at throws its own exception, not a RecipeError. Object, Number
    // and String therefore ask Has first.
    Node At(const char* key) const { return Node(_json.at(key), _file, Join(key)); }
    Node At(size_t index) const { return Node(_json.at(index), _file, fmt::format("{}[{}]", _path, index)); }
    Node Object(const char* key) const {
        if (!Has(key))
            Fail(fmt::format("'{}' is missing", key));
        Node node = At(key);
        if (!node._json.is_object())
            node.Fail("expected an object");
        return node;
    }
    // A missing field gives the fallback as it is, without the range check; a field of the wrong
    // type or out of range fails and is never clamped.
    double Number(const char* key, double fallback, double min, double max) const {
        if (!Has(key))
            return fallback;
        Node node = At(key);
        if (!node._json.is_number())
            node.Fail("expected a number");
        const double v = node._json.get<double>();
        // Written as a negation so that NaN, for which both comparisons are false, is refused too.
        if (!(v >= min && v <= max))
            node.Fail(fmt::format("{} is outside {}..{}", v, min, max));
        return v;
    }
    std::string String(const char* key, std::string fallback) const {
        if (!Has(key))
            return fallback;
        Node node = At(key);
        if (!node._json.is_string())
            node.Fail("expected a string");
        return node._json.get<std::string>();
    }
    // Refuses a misspelt field, which would otherwise be passed over while its default was used in
    // silence. The error names the path of the unknown field, not of the object around it.
    void Only(std::initializer_list<std::string_view> allowed) const {
        if (!_json.is_object())
            Fail("expected an object");
        for (const auto& [key, value] : _json.items())
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
                Node(value, _file, Join(key)).Fail("unknown field");
    }
    const std::string& File() const { return _file; }

private:
    std::string Join(std::string_view key) const {
        return _path.empty() ? std::string(key) : _path + "." + std::string(key);
    }
    // A reference, not a copy: the JSON must outlive every Node made from it.
    const Json& _json;
    std::string _file;
    std::string _path;
};

enum class Wave { Sine, Square, Saw, Triangle, Noise };
enum class FilterType { None, Low, High, Band };

// An instrument of a score or a layer of an effect. Times are in seconds, frequencies and cutoffs
// in hertz, volume and sustain run from 0 to 1.
struct Voice {
    Wave wave = Wave::Sine;
    double volume = 1, duty = 0.5;
    // In cents, one oscillator for each entry. It must not be empty, since RenderNote divides by
    // the root of its size; ReadVoice refuses an empty list.
    std::vector<double> detune{0};
    int octave = 0;
    // The pitch of effect layers and drum hits; other notes of a score bring their own.
    double frequency = 440;
    double sweepSemitones = 0, sweepTime = 0;
    double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.1;
    FilterType filter = FilterType::None;
    // The cutoff glides only when both cutoffTo and cutoffTime are above 0; otherwise it stays at
    // cutoff.
    double cutoff = 1000, cutoffTo = 0, cutoffTime = 0, q = 0.707;
    double pan = 0;
    std::string role;
    double start = 0, length = 0.1; // effect layers only
};

// Left at its zeros, it means no echo.
struct Echo {
    double delay = 0, feedback = 0, mix = 0;
    bool On() const { return delay > 0 && mix > 0; }
};

/// splitmix64: small, fast and the same everywhere.
class Noise {
public:
    explicit Noise(uint64_t seed) : _state(seed) {}
    double Next() {
        uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        // The top 53 bits, as many as a double holds exactly, give a share from 0 up to but not
        // including 1, which is stretched to -1..1. A share of 0.5 gives 0.
        return double(z >> 11) / double(1ull << 53) * 2 - 1;
    }

private:
    uint64_t _state;
};

// Reads a voice for either kind of recipe. The flags widen the list of allowed fields: start and
// length for an effect's layer, pan and role for a score's instrument. Fields the other kind owns
// are refused when present, so reading them further down just yields their defaults.
Voice ReadVoice(const Node& node, bool layer, bool score) {
    std::vector<std::string_view> allowed{"wave",      "volume", "duty",     "detune", "octave",
                                          "frequency", "sweep",  "envelope", "filter"};
    if (layer) {
        allowed.push_back("start");
        allowed.push_back("length");
    }
    if (score) {
        allowed.push_back("pan");
        allowed.push_back("role");
    }
    if (!node.Value().is_object())
        node.Fail("expected an object");
    for (const auto& [key, value] : node.Value().items())
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            node.At(key.c_str()).Fail("unknown field");

    Voice v;
    static const std::map<std::string, Wave> waves{{"sine", Wave::Sine},
                                                   {"square", Wave::Square},
                                                   {"saw", Wave::Saw},
                                                   {"triangle", Wave::Triangle},
                                                   {"noise", Wave::Noise}};
    const std::string wave = node.String("wave", "sine");
    if (!waves.count(wave))
        node.At("wave").Fail("expected one of sine, square, saw, triangle, noise");
    v.wave = waves.at(wave);
    v.volume = node.Number("volume", 1, 0, 1);
    v.duty = node.Number("duty", 0.5, 0.05, 0.95);
    v.octave = int(node.Number("octave", 0, -4, 4));
    v.frequency = node.Number("frequency", 440, 1, 20000);
    if (node.Has("detune")) {
        Node d = node.At("detune");
        if (!d.Value().is_array() || d.Value().empty())
            d.Fail("expected a list of cents");
        // The given list replaces the single undetuned oscillator, so a recipe that wants it kept
        // must list 0 itself.
        v.detune.clear();
        for (size_t i = 0; i < d.Value().size(); ++i) {
            if (!d.Value()[i].is_number())
                d.At(i).Fail("expected cents");
            v.detune.push_back(d.Value()[i].get<double>());
        }
    }
    if (node.Has("sweep")) {
        Node s = node.Object("sweep");
        s.Only({"semitones", "time"});
        v.sweepSemitones = s.Number("semitones", 0, -96, 96);
        v.sweepTime = s.Number("time", 0, 0, 60);
    }
    if (node.Has("envelope")) {
        Node e = node.Object("envelope");
        e.Only({"attack", "decay", "sustain", "release"});
        v.attack = e.Number("attack", v.attack, 0, 60);
        v.decay = e.Number("decay", v.decay, 0, 60);
        v.sustain = e.Number("sustain", v.sustain, 0, 1);
        v.release = e.Number("release", v.release, 0, 60);
    }
    if (node.Has("filter")) {
        Node f = node.Object("filter");
        f.Only({"type", "cutoff", "to", "time", "q"});
        // A filter object without a type is a low-pass, while a voice without a filter object is
        // not filtered at all.
        const std::string type = f.String("type", "lowpass");
        if (type == "lowpass")
            v.filter = FilterType::Low;
        else if (type == "highpass")
            v.filter = FilterType::High;
        else if (type == "bandpass")
            v.filter = FilterType::Band;
        else
            f.At("type").Fail("expected lowpass, highpass or bandpass");
        v.cutoff = f.Number("cutoff", 1000, 20, 20000);
        v.cutoffTo = f.Number("to", 0, 0, 20000);
        v.cutoffTime = f.Number("time", 0, 0, 60);
        v.q = f.Number("q", 0.707, 0.5, 12);
    }
    v.pan = node.Number("pan", 0, -1, 1);
    // The role decides how ParsePart reads the instrument's part: "drums" as single characters,
    // the other three alike as pitched notes.
    if (score) {
        v.role = node.String("role", "");
        if (v.role != "bass" && v.role != "chords" && v.role != "melody" && v.role != "drums")
            node.At("role").Fail("expected bass, chords, melody or drums");
    }
    v.start = node.Number("start", 0, 0, 60);
    v.length = node.Number("length", 0.1, 0, 60);
    return v;
}

// Feedback stops at 0.9, so each repeat is quieter than the one before and the echo dies away. The
// shortest delay is above 0, so an echo object is on unless its mix is 0.
Echo ReadEcho(const Node& top) {
    Echo echo;
    if (top.Has("echo")) {
        Node e = top.Object("echo");
        e.Only({"delay", "feedback", "mix"});
        echo.delay = e.Number("delay", 0.1, 0.001, 4);
        echo.feedback = e.Number("feedback", 0.3, 0, 0.9);
        echo.mix = e.Number("mix", 0.3, 0, 1);
    }
    return echo;
}

// Rounds off the jump of a square or saw over one sample on either side of it, which lowers
// aliasing. t is the phase from 0 to 1 and dt the phase covered by one sample. At t = 0 it gives
// -1, so a saw's raw -1 becomes 0, the middle of its jump; further than dt from the jump it gives
// 0.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// The level at t seconds into a note that is held for gate seconds. The release falls from the
// level reached at the gate, not from sustain, so a note let go during its attack does not jump.
// With attack 0.1, gate 0.05 and release 0.1, the level is 0.5 at the gate and 0.25 at t = 0.1.
double Envelope(const Voice& v, double t, double gate) {
    auto held = [&](double at) {
        // The strict comparisons also keep an attack or decay of 0 from being divided by.
        if (at < v.attack)
            return at / v.attack;
        at -= v.attack;
        if (at < v.decay)
            return 1 - (1 - v.sustain) * at / v.decay;
        return v.sustain;
    };
    if (t < gate)
        return held(t);
    if (v.release <= 0)
        return 0;
    return std::max(0.0, held(gate) * (1 - (t - gate) / v.release));
}

/// One note of a voice, mono, from its start to the end of its release.
std::vector<float> RenderNote(const Voice& v, double frequency, double gate, double velocity, Noise& noise) {
    // The extra frame puts the last sample at or past the end of the release, where the envelope
    // is 0.
    const size_t frames = size_t(std::ceil((gate + v.release) * SampleRate)) + 1;
    std::vector<float> out(frames);
    const size_t oscillators = v.detune.size();
    // With several oscillators the starting phases come from the shared noise, so such a note also
    // shifts what later notes draw from it.
    std::vector<double> phase(oscillators, 0.0);
    if (oscillators > 1) // unison voices start apart, or they would sound as one
        for (auto& p : phase)
            p = (noise.Next() + 1) / 2;
    const double base = frequency * std::pow(2.0, v.octave);
    // Oscillators at unrelated phases add up in power rather than in level, so the sum is divided
    // by the root of their number: four are scaled by 0.5.
    const double norm = 1 / std::sqrt(double(oscillators));
    // ic1 and ic2 are the filter's memory and must last from sample to sample. k is its damping:
    // the higher q, the smaller k and the stronger the resonance.
    double ic1 = 0, ic2 = 0, a1 = 0, a2 = 0, a3 = 0, k = 1 / v.q;

    for (size_t i = 0; i < frames; ++i) {
        const double t = double(i) / SampleRate;
        double sweep = 1;
        // The pitch glides by semitones and then stays. For -12 over 0.2 s the factor is 0.707 at
        // 0.1 s and 0.5 from 0.2 s on. With no time, the whole shift applies from the first
        // sample.
        if (v.sweepSemitones != 0) {
            const double share = v.sweepTime > 0 ? std::min(t / v.sweepTime, 1.0) : 1.0;
            sweep = std::pow(2.0, v.sweepSemitones * share / 12);
        }
        double sample = 0;
        for (size_t o = 0; o < oscillators; ++o) {
            const double f = base * sweep * std::pow(2.0, v.detune[o] / 1200);
            // Capped at half a cycle a sample, the highest pitch that samples can carry. The cap
            // also keeps the two ranges in PolyBlep from overlapping.
            const double dt = std::min(f / SampleRate, 0.5);
            const double p = phase[o];
            switch (v.wave) {
            case Wave::Sine:
                sample += std::sin(2 * Pi * p);
                break;
            case Wave::Square:
                // The wave rises at phase 0 and falls at duty. The second correction shifts the
                // phase so that the fall lies at 0: with duty 0.25, p = 0.25 becomes 0.
                sample += (p < v.duty ? 1.0 : -1.0) + PolyBlep(p, dt) - PolyBlep(std::fmod(p + 1 - v.duty, 1.0), dt);
                break;
            case Wave::Saw:
                sample += 2 * p - 1 - PolyBlep(p, dt);
                break;
            case Wave::Triangle:
                // Starts at 0 and rises like the sine: 1 at a quarter of the cycle, -1 at three
                // quarters. It has no jumps, so it takes no PolyBlep.
                sample += 1 - 4 * std::fabs(std::fmod(p + 0.25, 1.0) - 0.5);
                break;
            case Wave::Noise:
                sample += noise.Next();
                break;
            }
            // The phase is added up step by step, not worked out from t, so a sweep bends the
            // pitch without breaking the wave.
            phase[o] = std::fmod(p + dt, 1.0);
        }
        sample *= norm;

        if (v.filter != FilterType::None) {
            // The first sample sets the coefficients too, so they are never used at their zeros.
            if (i % 8 == 0) { // the cutoff glides slowly enough to be set every eighth sample
                double cutoff = v.cutoff;
                // The glide is even in pitch, not in hertz: from 1000 to 4000 it passes 2000 at
                // half time.
                if (v.cutoffTo > 0 && v.cutoffTime > 0)
                    cutoff = v.cutoff * std::pow(v.cutoffTo / v.cutoff, std::min(t / v.cutoffTime, 1.0));
                // The tangent below grows without bound as the cutoff nears half the sample rate,
                // so the cutoff is held under it.
                cutoff = std::clamp(cutoff, 20.0, 0.45 * SampleRate);
                const double g = std::tan(Pi * cutoff / SampleRate);
                a1 = 1 / (1 + g * (g + k));
                a2 = g * a1;
                a3 = g * a2;
            }
            // A state-variable filter in trapezoidal form: stable at any cutoff and resonance.
            const double v3 = sample - ic2;
            const double v1 = a1 * ic1 + a2 * v3;
            const double v2 = ic2 + a2 * ic1 + a3 * v3;
            ic1 = 2 * v1 - ic1;
            ic2 = 2 * v2 - ic2;
            // One step of the filter yields all three kinds: v2 is the low-pass, v1 the band-pass,
            // and the high-pass is what remains of the input without them.
            sample = v.filter == FilterType::Low ? v2 : v.filter == FilterType::Band ? v1 : sample - k * v1 - v2;
        }
        out[i] = float(sample * Envelope(v, t, gate) * v.volume * velocity);
    }
    return out;
}

// Scales the samples so that the loudest one lands on peak. Volumes in a recipe therefore set the
// balance between voices, not the final loudness. Stereo samples share one gain, which keeps their
// panning.
void Normalise(std::vector<float>& samples, double peak, const Node& top) {
    float loudest = 0;
    for (float s : samples)
        loudest = std::max(loudest, std::fabs(s));
    // Silence has no gain that would bring it to the peak, and dividing by 0 must not be tried.
    if (loudest <= 0)
        top.Fail("the recipe makes only silence");
    const float gain = float(peak / loudest);
    for (float& s : samples)
        s *= gain;
}

// All voices are read before any is rendered, because the length of the mix depends on the one
// that ends last, release included.
Sound RenderEffect(const Node& top) {
    top.Only({"layers", "peak", "seed", "echo"});
    const double peak = top.Number("peak", 0.7, 0.01, 0.99);
    Noise noise(uint64_t(top.Number("seed", 1, 0, 1e15)));
    const Echo echo = ReadEcho(top);
    Node layers = top.At("layers");
    if (!layers.Value().is_array() || layers.Value().empty())
        layers.Fail("expected a list of voices");

    std::vector<Voice> voices;
    double end = 0;
    for (size_t i = 0; i < layers.Value().size(); ++i) {
        voices.push_back(ReadVoice(layers.At(i), true, false));
        end = std::max(end, voices.back().start + voices.back().length + voices.back().release);
    }
    // With feedback 0.5 the logarithms give 9.97, rounded up to 10, so room for 11 delays is
    // added. Without feedback there is a single repeat and one delay is enough.
    if (echo.On()) // until the repeats fall below a thousandth
        end += echo.delay * (echo.feedback > 0 ? std::ceil(std::log(0.001) / std::log(echo.feedback)) + 1 : 1);
    std::vector<float> mono(size_t(std::ceil(end * SampleRate)) + 1, 0.0f);
    for (const Voice& v : voices) {
        auto note = RenderNote(v, v.frequency, v.length, 1, noise);
        const size_t at = size_t(std::llround(v.start * SampleRate));
        // Start and end are rounded separately, so a note's last samples may fall past the mix;
        // the second test drops them.
        for (size_t i = 0; i < note.size() && at + i < mono.size(); ++i)
            mono[at + i] += note[i];
    }
    if (echo.On()) {
        const size_t d = size_t(std::llround(echo.delay * SampleRate));
        // The echo is built in its own line from the dry mix and added afterwards. Mixing it in
        // during the first loop would feed the repeats back twice. A sample of 1 with feedback 0.5
        // and mix 0.3 returns as 0.3, then 0.15.
        std::vector<float> line(mono.size(), 0.0f);
        for (size_t i = d; i < mono.size(); ++i)
            line[i] = mono[i - d] + float(echo.feedback) * line[i - d];
        for (size_t i = 0; i < mono.size(); ++i)
            mono[i] += float(echo.mix) * line[i];
    }
    const size_t fade = std::min<size_t>(256, mono.size()); // the last samples glide to silence: no click at the end
    // Runs backwards from the last sample, which is multiplied by 0.
    for (size_t i = 0; i < fade; ++i)
        mono[mono.size() - 1 - i] *= float(i) / float(fade);
    // Comes after the echo and the fade, since both change which sample is the loudest.
    Normalise(mono, peak, top);
    return Sound{std::move(mono), 1};
}

// A note, chord or drum hit. ParsePart counts step from the start of the part; RenderScore moves
// it to its place in the whole score.
struct NoteEvent {
    int step = 0, steps = 0;
    std::vector<int> pitches; // MIDI numbers; empty for a drum hit
    double velocity = 1;
};

// Gives the MIDI number, with octaves starting at C: A3 is 12 * (3 + 1) + 9 = 57, and Bb2 is 36 +
// 11 - 1 = 46.
int ParsePitch(std::string_view text, const Node& where) {
    static const int offsets[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G')
        where.Fail(fmt::format("'{}' is not a pitch like A3, C#4 or Bb2", text));
    int semitone = offsets[text[0] - 'A'];
    size_t at = 1;
    // The length check above makes this read valid. A text such as "A#" then leaves an empty
    // octave and is refused below.
    if (text[at] == '#' || text[at] == 'b') {
        semitone += text[at] == '#' ? 1 : -1;
        ++at;
    }
    const std::string octave(text.substr(at));
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8')
        where.Fail(fmt::format("'{}' is not a pitch like A3, C#4 or Bb2", text));
    return 12 * (octave[0] - '0' + 1) + semitone;
}

std::string JoinedNotes(const Node& part) {
    if (part.Value().is_string())
        return part.Value().get<std::string>();
    std::string all;
    if (part.Value().is_array())
        for (size_t i = 0; i < part.Value().size(); ++i) {
            if (!part.Value()[i].is_string())
                part.At(i).Fail("expected a string of notes");
            // The space keeps the last note of one string from running into the first of the next;
            // drum parts skip spaces.
            all += part.Value()[i].get<std::string>() + " ";
        }
    else
        part.Fail("expected a string of notes or a list of them");
    return all;
}

// Reads a part into events and sets length to all its steps, rests included. Rests make no event:
// they show only as gaps between steps and in the length, which RenderScore needs to repeat the
// part in time.
std::vector<NoteEvent> ParsePart(const Node& part, bool drums, int& length) {
    std::vector<NoteEvent> events;
    const std::string text = JoinedNotes(part);
    int step = 0;
    // A bar line takes no time. It only checks the count, passing at steps 0, 16, 32 and so on, so
    // that a miscounted bar is caught where it happens.
    auto barLine = [&] {
        if (step % StepsPerBar != 0)
            part.Fail(fmt::format("a bar line falls at step {}, inside a bar", step));
    };
    // Each character is one step: "x.o." gives a full hit at step 0, a softer one at step 2, and a
    // length of 4.
    if (drums) {
        for (char c : text) {
            if (c == '|')
                barLine();
            else if (c == 'x' || c == 'o')
                events.push_back({step++, 1, {}, c == 'x' ? 1.0 : 0.55});
            else if (c == '.')
                ++step;
            else if (c != ' ')
                part.Fail(fmt::format("'{}' is not a drum step: x, o or .", c));
        }
    } else {
        // Tokens follow one another in time. "A3+C4:4 -:4 E4:8" gives a chord at step 0, a rest, a
        // note at step 8, and a length of 16.
        std::istringstream in(text);
        for (std::string token; in >> token;) {
            if (token == "|") {
                barLine();
                continue;
            }
            const size_t colon = token.find(':');
            int steps = 0;
            if (colon == std::string::npos || colon + 1 >= token.size())
                part.Fail(fmt::format("'{}' is not NOTE:STEPS", token));
            try {
                size_t used = 0;
                steps = std::stoi(token.substr(colon + 1), &used);
                // stoi stops quietly at the first character that is no digit, so "4x" would pass
                // as 4. Throwing here sends it to the same error as text that is no number at all.
                if (used != token.size() - colon - 1)
                    throw std::invalid_argument(token);
            } catch (const std::exception&) {
                part.Fail(fmt::format("'{}' is not NOTE:STEPS", token));
            }
            if (steps <= 0)
                part.Fail(fmt::format("'{}' lasts no steps", token));
            const std::string notes = token.substr(0, colon);
            if (notes != "-") {
                NoteEvent event{step, steps, {}, 1};
                // The bound includes the end of the text so that a trailing plus is caught: "A3+"
                // leaves an empty last pitch, which ParsePitch refuses.
                for (size_t from = 0; from <= notes.size();) {
                    size_t plus = notes.find('+', from);
                    if (plus == std::string::npos)
                        plus = notes.size();
                    event.pitches.push_back(ParsePitch(std::string_view(notes).substr(from, plus - from), part));
                    from = plus + 1;
                }
                events.push_back(std::move(event));
            }
            step += steps;
        }
    }
    length = step;
    return events;
}

// Works in three stages: read the instruments, lay out every section of the form as events on one
// line of steps, then render and mix them. The result is a loop, so tails and echoes that pass the
// end are carried round to the start.
Sound RenderScore(const Node& top) {
    top.Only({"tempo", "instruments", "sections", "form", "peak", "seed", "echo"});
    const double tempo = top.Number("tempo", 100, 30, 300);
    const double peak = top.Number("peak", 0.7, 0.01, 0.99);
    Noise noise(uint64_t(top.Number("seed", 1, 0, 1e15)));
    const Echo echo = ReadEcho(top);
    // At tempo 120 a step lasts 0.125 s.
    const double stepSeconds = 60 / tempo / 4;

    std::map<std::string, Voice> instruments;
    Node ins = top.Object("instruments");
    for (const auto& [name, value] : ins.Value().items())
        instruments[name] = ReadVoice(ins.At(name.c_str()), false, true);

    Node sections = top.Object("sections");
    Node form = top.At("form");
    if (!form.Value().is_array() || form.Value().empty())
        form.Fail("expected a list of section names");

    struct Placed {
        std::string instrument;
        NoteEvent event;
    };
    std::vector<Placed> placed;
    // Where the next section begins, and after the loop the length of the score.
    int totalSteps = 0;
    for (size_t f = 0; f < form.Value().size(); ++f) {
        if (!form.Value()[f].is_string() || !sections.Has(form.Value()[f].get<std::string>().c_str()))
            form.At(f).Fail("expected the name of a section");
        Node section = sections.Object(form.Value()[f].get<std::string>().c_str());
        section.Only({"bars", "parts"});
        // A fraction of a bar is dropped: 2.5 bars count as 2.
        const int steps = int(section.Number("bars", 4, 1, 256)) * StepsPerBar;
        Node parts = section.Object("parts");
        for (const auto& [name, value] : parts.Value().items()) {
            Node part = parts.At(name.c_str());
            if (!instruments.count(name))
                part.Fail("no instrument has this name");
            int length = 0;
            auto events = ParsePart(part, instruments[name].role == "drums", length);
            // A shorter part repeats to fill its section: in 4 bars, 64 steps, a part of 16 plays
            // four times and one of 48 is refused. The test for 0 must come first, as the
            // remainder would divide by it.
            if (length == 0 || steps % length != 0)
                part.Fail(fmt::format("lasts {} steps, which do not divide the section's {}", length, steps));
            for (int repeat = 0; repeat < steps / length; ++repeat)
                for (const auto& e : events) {
                    NoteEvent moved = e;
                    moved.step += totalSteps + repeat * length;
                    moved.steps =
                        std::min(moved.steps, steps - (e.step + repeat * length)); // a note ends with its section
                    placed.push_back({name, moved});
                }
        }
        totalSteps += steps;
    }

    // Never 0, as the form has at least one section and a section at least one bar; the remainders
    // by frames below rely on it.
    const size_t frames = size_t(std::llround(totalSteps * stepSeconds * SampleRate));
    // Each position is rounded from the start of the score, so rounding errors do not add up over
    // many steps.
    auto frameOf = [&](int step) { return size_t(std::llround(step * stepSeconds * SampleRate)); };
    std::vector<float> mix(frames * 2, 0.0f);
    std::map<std::string, std::vector<float>> rendered; // the same note sounds the same: render it once
    for (const auto& [name, event] : placed) {
        const Voice& v = instruments[name];
        const double gate = event.steps * stepSeconds;
        std::vector<int> pitches = event.pitches;
        if (pitches.empty())
            pitches.push_back(-1); // a drum: its own frequency
        // The squares of the two gains add up to 1, so a voice keeps its power wherever it is
        // panned. In the middle both are 0.707; at -1 the left is 1 and the right 0.
        const double left = std::cos((v.pan + 1) * Pi / 4), right = std::sin((v.pan + 1) * Pi / 4);
        for (int pitch : pitches) {
            // The key must hold everything that differs between notes of one instrument. A new
            // input to RenderNote that is left out here would make one note sound in place of
            // another.
            const std::string key = fmt::format("{}/{}/{}/{}", name, pitch, event.steps, event.velocity);
            auto found = rendered.find(key);
            if (found == rendered.end()) {
                // MIDI number 69 is A at 440 Hz, and twelve more double it. RenderNote applies the
                // voice's octave on top, for drums as well.
                const double frequency = pitch < 0 ? v.frequency : 440 * std::pow(2.0, (pitch - 69) / 12.0);
                found = rendered.emplace(key, RenderNote(v, frequency, gate, event.velocity, noise)).first;
            }
            const auto& note = found->second;
            const size_t at = frameOf(event.step);
            for (size_t i = 0; i < note.size(); ++i) {
                const size_t f = (at + i) % frames; // what rings past the end is heard at the start
                mix[f * 2] += float(note[i] * left);
                mix[f * 2 + 1] += float(note[i] * right);
            }
        }
    }
    if (echo.On()) {
        // A ping-pong echo, run round the loop twice so that its repeats are already there at the seam.
        const size_t d = std::max<size_t>(1, size_t(std::llround(echo.delay * SampleRate)));
        std::vector<float> line(frames * 2, 0.0f), wet(frames * 2, 0.0f);
        // On the first pass the early frames read parts of line that are still 0. The second pass
        // finds the end of the loop already filled there.
        for (int pass = 0; pass < 2; ++pass)
            for (size_t i = 0; i < frames; ++i) {
                // Two lengths are added before subtracting because the numbers are unsigned and
                // must not fall below 0. With 100 frames, d = 30 and i = 10 this gives 180 % 100 =
                // 80.
                const size_t from = (i + frames * 2 - d % frames) % frames;
                // Each side feeds back from the other, so a sound on the left repeats first on the
                // left, then on the right, and so on.
                const float l = mix[from * 2] + float(echo.feedback) * line[from * 2 + 1];
                const float r = mix[from * 2 + 1] + float(echo.feedback) * line[from * 2];
                line[i * 2] = l;
                line[i * 2 + 1] = r;
            }
        for (size_t i = 0; i < frames * 2; ++i)
            mix[i] += float(echo.mix) * line[i];
    }
    Normalise(mix, peak, top);
    return Sound{std::move(mix), 2};
}
} // namespace

// Layers are looked for first. A recipe with both layers and sections goes to RenderEffect, which
// refuses sections as an unknown field.
Sound Render(const nlohmann::json& recipe, std::string_view name) {
    Node top(recipe, std::string(name), "");
    if (!recipe.is_object())
        top.Fail("expected an object");
    if (recipe.contains("layers"))
        return RenderEffect(top);
    if (recipe.contains("sections"))
        return RenderScore(top);
    top.Fail("expected an effect with 'layers' or a score with 'sections'");
}

Sound RenderFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw RecipeError(fmt::format("{}: cannot be read", path.string()));
    // Parsing with exceptions turned off returns a discarded value on bad JSON, so the failure can
    // be reported as a RecipeError that names the file.
    Json recipe = Json::parse(in, nullptr, false);
    if (recipe.is_discarded())
        throw RecipeError(fmt::format("{}: not valid JSON", path.string()));
    return Render(recipe, path.string());
}

std::vector<uint8_t> EncodeWav(const Sound& sound) {
    // Two bytes a sample. Stereo samples are interleaved, so their count already covers both
    // channels.
    const uint32_t dataBytes = uint32_t(sound.samples.size() * 2);
    std::vector<uint8_t> w;
    w.reserve(44 + dataBytes);
    // Writes the lowest byte first, as WAV wants, whatever the byte order of the machine: 36 in
    // four bytes is 24 00 00 00 in hex.
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            w.push_back(uint8_t(v >> (8 * i)));
    };
    auto tag = [&](const char* t) { w.insert(w.end(), t, t + 4); };
    const uint32_t channels = uint32_t(sound.channels);
    tag("RIFF");
    // The size of all that follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for
    // the data chunk's header, and the samples.
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2); // PCM
    put(channels, 2);
    put(SampleRate, 4);
    // Bytes a second, then bytes a frame, then bits a sample; all three must agree with the 16-bit
    // samples written below.
    put(SampleRate * channels * 2, 4);
    put(channels * 2, 2);
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    // Clamping comes before the conversion, as a value beyond 1 would not fit in 16 bits and would
    // wrap. -1 becomes -32767, so both signs have the same range.
    for (float s : sound.samples)
        put(uint32_t(uint16_t(int16_t(std::lrint(std::clamp(s, -1.0f, 1.0f) * 32767.0f)))), 2);
    return w;
}

void WriteWav(const Sound& sound, const std::filesystem::path& path) {
    // Encoded before the file is opened, because opening it empties what was there.
    const auto bytes = EncodeWav(sound);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // One check covers both steps: a stream that failed to open stays failed through the write.
    if (!out)
        throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
}

} // namespace Synth
