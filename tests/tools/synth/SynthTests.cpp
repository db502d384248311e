/*
 * Renders sound recipes and checks the samples, both for the recipe files in the data folder and
 * for small ones written in the tests. The file-based tests collect paths in a fixed order, render
 * each file and measure loudness, length and how well the end joins the start. Others encode a
 * sound and read it back through the engine's own loader, or feed in faulty recipes and compare
 * the error text. The tests share no state beyond the data path, so they can run in any order.
 */
#include "Synth.h"

#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

namespace {
const std::filesystem::path Data = QUILLMOOR_DATA_DIR;

std::vector<std::filesystem::path> Recipes(const char* folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(Data / folder))
        if (entry.path().extension() == ".json" && entry.path().filename() != "mixer.json")
            files.push_back(entry.path());
    // Directory iteration has no defined order, so the paths are sorted to make failures come in
    // the same order everywhere.
    std::sort(files.begin(), files.end());
    return files;
}

float Peak(const Synth::Sound& sound) {
    float peak = 0;
    for (float s : sound.samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

/// The jump from the last frame back to the first, against the steps inside the sound: a click stands out.
void ExpectSeamless(const Synth::Sound& sound, const std::string& name) {
    const size_t frames = sound.Frames();
    for (int c = 0; c < sound.channels; ++c) {
        // Samples are interleaved by channel: in a stereo sound, frame 10 of channel 1 is at 10 ×
        // 2 + 1 = 21.
        auto at = [&](size_t f) { return sound.samples[f * size_t(sound.channels) + size_t(c)]; };
        std::vector<float> steps;
        for (size_t f = 1; f < frames; ++f)
            steps.push_back(std::fabs(at(f) - at(f - 1)));
        // This finds the step that 99.9% of the others do not exceed, without a full sort. With
        // 48000 steps it is index 47952. Taking the largest step instead would let one sharp jump
        // inside the sound excuse a click at the seam. The sound needs at least two frames, or
        // there is no step to pick.
        std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 999 / 1000), steps.end());
        const float typical = steps[steps.size() * 999 / 1000];
        EXPECT_LE(std::fabs(at(0) - at(frames - 1)), typical) << name << " channel " << c;
    }
}

// The argument becomes the second bar of the pad, after a first bar of 16 steps. The section has 2
// bars, so its parts must fit 32 steps; the kick's 16 do so by repeating. The long release makes
// the pad ring on past the section's end.
nlohmann::json Score(const char* lastBar) {
    return nlohmann::json::parse(std::string(R"({
        "tempo": 120,
        "instruments": {
            "pad": {"role": "chords", "wave": "saw", "envelope": {"attack": 0.01, "sustain": 1, "release": 1.5}},
            "kick": {"role": "drums", "frequency": 90, "envelope": {"decay": 0.2, "sustain": 0}}
        },
        "sections": {"a": {"bars": 2, "parts": {"pad": "A2:16 | )") +
                                 lastBar + R"(", "kick": "x...x...x...x..."}}},
        "form": ["a"]
    })");
}
} // namespace

TEST(Synth, EveryRecipeRendersTheSameEachTimeAndNeverClips) {
    for (const char* folder : {"sounds", "music"})
        for (const auto& file : Recipes(folder)) {
            const auto first = Synth::RenderFile(file);
            const auto second = Synth::RenderFile(file);
            // Comparing the encoded bytes demands an exact match, so any randomness in a sound
            // must start from the same state at each render.
            EXPECT_EQ(Synth::EncodeWav(first), Synth::EncodeWav(second)) << file;
            EXPECT_LT(Peak(first), 1.0f) << file;
            // The lower bound catches a recipe that renders without an error but can hardly be
            // heard.
            EXPECT_GT(Peak(first), 0.1f) << file;
            if (first.channels == 1) // an effect ends in silence
                EXPECT_EQ(first.samples.back(), 0.0f) << file;
        }
}

TEST(Synth, EveryTrackLoopsWithoutAClickAndHasWhatATrackNeeds) {
    for (const auto& file : Recipes("music")) {
        const auto sound = Synth::RenderFile(file);
        EXPECT_EQ(sound.channels, 2) << file;
        EXPECT_GE(sound.Seconds(), 45.0f) << file;
        ExpectSeamless(sound, file.string());

        const auto score = nlohmann::json::parse(std::ifstream(file));
        // The form may name a section more than once; the set keeps each name once, so a form of
        // a, b, a counts as two.
        std::set<std::string> roles, sections(score["form"].begin(), score["form"].end());
        // An instrument's role counts only if some section has a part for it, so one that is
        // declared but never plays does not help. The comparison below is exact, and a role
        // outside the four fails as well.
        for (const auto& [name, instrument] : score["instruments"].items())
            for (const auto& [sectionName, section] : score["sections"].items())
                if (section["parts"].contains(name))
                    roles.insert(instrument["role"].get<std::string>());
        EXPECT_EQ(roles, (std::set<std::string>{"bass", "chords", "drums", "melody"})) << file;
        EXPECT_GE(sections.size(), 2u) << file;
    }
    // A chord held into the loop's end rings on at its start, so the seam does not cut it off.
    const auto held = Synth::Render(Score("E2:16"), "held");
    // These are the left channel's first two frames. Two are added because a single sample of a
    // ringing tone may happen to be zero.
    EXPECT_GT(std::fabs(held.samples[0]) + std::fabs(held.samples[2]), 0.0f);
    ExpectSeamless(held, "held");
}

TEST(Synth, WavFilesReadBackAsTheyWereMade) {
    const auto sound = Synth::RenderFile(Data / "sounds" / "ui_click.json");
    const auto bytes = Synth::EncodeWav(sound);
    const auto clip = Engine::AudioClip::FromWav(bytes, "click");
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->SampleRate(), Synth::SampleRate);
    // The sound is mono, so equal frame counts also keep the sample indices below within the clip.
    ASSERT_EQ(clip->Frames(), sound.Frames());
    for (size_t i = 0; i < sound.samples.size(); ++i)
        ASSERT_NEAR(clip->Samples()[i], sound.samples[i], 1.0f / 32767) << i;
}

TEST(Synth, BrokenRecipesNameTheFileThePlaceAndWhatWasExpected) {
    // The text in top is placed directly before the layers field, so it has to end with a comma of
    // its own.
    auto effect = [](const char* layer, const char* top = "") {
        return nlohmann::json::parse(std::string("{") + top + R"("layers": [)" + layer + "]}");
    };
    // Each message needs to appear somewhere in the error text. Score() puts its argument after a
    // bar of 16 steps: "A2:8" gives 16 + 8 = 24, which does not divide 32, while "A2:8 | A2:8"
    // adds up to 32 but has a bar line at step 24. A volume of 0 is within its range and is
    // refused only because the result is silent.
    for (auto [recipe, message] : std::vector<std::pair<nlohmann::json, std::string>>{
             {effect(R"({"wave": "buzz"})"), "t.json: layers[0].wave: expected one of sine"},
             {effect(R"({"wav": "sine"})"), "t.json: layers[0].wav: unknown field"},
             {effect(R"({"volume": 2})"), "t.json: layers[0].volume: 2 is outside 0..1"},
             {effect(R"({"filter": {"type": "notch"}})"), "layers[0].filter.type: expected lowpass"},
             {effect("{}", R"("peak": 1, )"), "t.json: peak: 1 is outside 0.01..0.99"},
             {effect(R"({"volume": 0})"), "t.json: (top): the recipe makes only silence"},
             {nlohmann::json::parse("{}"), "expected an effect with 'layers' or a score with 'sections'"},
             {Score("H2:16"), "sections.a.parts.pad: 'H2' is not a pitch"},
             {Score("A2:8"), "sections.a.parts.pad: lasts 24 steps, which do not divide the section's 32"},
             {Score("A2:8 | A2:8"), "a bar line falls at step 24, inside a bar"},
             {Score("A2"), "'A2' is not NOTE:STEPS"},
         }) {
        try {
            Synth::Render(recipe, "t.json");
            ADD_FAILURE() << "accepted a recipe that should fail with: " << message;
        } catch (const Synth::RecipeError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
    auto unknown = Score("A2:16");
    // The part is valid in itself, but no instrument is called choir.
    unknown["sections"]["a"]["parts"]["choir"] = "A2:16";
    EXPECT_THROW(Synth::Render(unknown, "t.json"), Synth::RecipeError);
}
