/*
 * Tests sound from clip to output without a sound card. Most tests play clips of one constant
 * value, render the mixer into a buffer and read the gain straight from the samples; others count
 * voices while a world steps its frames, or build WAV files byte by byte and load them. Tests on
 * the fixture share the global mixer, which is reset before and after each, while the plain mixer
 * tests make their own.
 */
#include "support/TestWorld.h"

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Decibels.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <unistd.h>

using namespace Engine;

namespace {
constexpr int Rate = AudioMixer::DefaultSampleRate;

// Makes a mono clip whose samples all have one value. What comes out of the mixer is then that
// value times the gain, so one sample is enough to check a level.
std::shared_ptr<AudioClip> Constant(float value, float seconds, std::string name = "constant") {
    return std::make_shared<AudioClip>(std::vector<float>(size_t(seconds * Rate), value), 1, Rate, std::move(name));
}

/// The last left sample after rendering enough for every glide to settle.
float Settled(AudioMixer& mixer) {
    // Stereo samples alternate left and right, so of the 4096 floats the second to last, index
    // 4094, is the last left one. The clip must outlast the 2048 frames of each call, or silence
    // is read instead.
    std::vector<float> out(2048 * 2);
    mixer.Render(out.data(), 2048);
    return out[out.size() - 2];
}

// Builds a WAV file with the plain 44-byte header. The tests for broken files rely on its layout:
// the format chunk starts at byte 12, the data chunk at 36, and the data size at 40.
std::vector<uint8_t> Wav(uint16_t format, uint16_t channels, uint16_t bits, std::vector<uint8_t> data) {
    std::vector<uint8_t> w;
    auto put = [&](uint32_t v, int bytes) {
        // WAV numbers are little endian, so the lowest byte goes first: 0x0102 in two bytes is
        // written as 02 01.
        for (int i = 0; i < bytes; ++i)
            w.push_back(uint8_t(v >> (8 * i)));
    };
    auto tag = [&](const char* t) { w.insert(w.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size counts what follows its own field: 36 more header bytes and the data.
    put(uint32_t(36 + data.size()), 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(format, 2);
    put(channels, 2);
    put(Rate, 4);
    // Bytes per second, then bytes per frame: 16-bit stereo takes 2 * 16 / 8 = 4 bytes a frame.
    put(Rate * channels * bits / 8, 4);
    put(channels * bits / 8, 2);
    put(bits, 2);
    tag("data");
    put(uint32_t(data.size()), 4);
    w.insert(w.end(), data.begin(), data.end());
    return w;
}

// Starts each test from an empty global mixer with two groups, and resets it again so that no
// voice or group leaks into the next test.
class AudioTest : public testing::Test {
protected:
    void SetUp() override {
        Audio::Reset();
        Audio::Mixer().AddGroup("Music", "BackgroundVolume");
        Audio::Mixer().AddGroup("Effects", "InGameSoundVolume");
    }
    void TearDown() override { Audio::Reset(); }
};
} // namespace

TEST(Decibels, AmplitudesMapToDecibelsClampedToTheAudibleRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Amplitudes from 0.0001 to 1 follow 20 * log10, so 0.5 gives -6.0206. Lower, negative and NaN
    // values end at -80, and values above 1 at 0.
    for (auto [amplitude, decibels] : {std::pair{1.0f, 0.0f},
                                       {0.5f, -6.0206f},
                                       {0.1f, -20.0f},
                                       {0.0001f, -80.0f},
                                       {0.0f, -80.0f},
                                       {-1.0f, -80.0f},
                                       {2.0f, 0.0f},
                                       {nan, -80.0f}}) {
        EXPECT_NEAR(Decibels::FromAmplitude(amplitude), decibels, 1e-3f) << "amplitude " << amplitude;
        // Clamped amplitudes cannot be recovered from their decibels, so the way back is checked
        // only within the range.
        if (amplitude >= Decibels::MinAmplitude && amplitude <= 1)
            EXPECT_NEAR(Decibels::ToAmplitude(decibels), amplitude, 1e-4f);
    }
}

TEST(AudioMixer, GroupsScaleTheirVoicesByTheirParameterInDecibels) {
    // The expected level is 0.5 * 10^(dB / 20): at -20 dB that is 0.5 * 0.1 = 0.05.
    for (auto [decibels, level] : {std::pair{0.0f, 0.5f}, {-6.0206f, 0.25f}, {-20.0f, 0.05f}, {-80.0f, 0.00005f}}) {
        TestWorld world; // a fresh frame count: each row starts its clip
        AudioMixer mixer;
        const int music = mixer.AddGroup("Music", "BackgroundVolume");
        mixer.AddGroup("Effects", "InGameSoundVolume");
        mixer.Start({Constant(0.5f, 1), 1, 1, false, music});
        EXPECT_TRUE(mixer.SetFloat("BackgroundVolume", decibels));
        EXPECT_FLOAT_EQ(*mixer.GetFloat("BackgroundVolume"), decibels);
        EXPECT_FLOAT_EQ(*mixer.GetFloat("InGameSoundVolume"), 0); // the other group keeps its level
        EXPECT_NEAR(Settled(mixer), level, 1e-5f) << decibels << " dB";
    }
    AudioMixer mixer;
    mixer.AddGroup("Music", "BackgroundVolume");
    // SetFloat answers false for an unknown parameter and for a value that is not a number, and
    // GetFloat returns an empty result for an unknown one.
    EXPECT_FALSE(mixer.SetFloat("NoSuchVolume", 0));
    EXPECT_FALSE(mixer.GetFloat("NoSuchVolume"));
    EXPECT_FALSE(mixer.SetFloat("BackgroundVolume", std::numeric_limits<float>::quiet_NaN()));
}

TEST(AudioMixer, LevelChangesGlideInsteadOfClicking) {
    TestWorld world;
    AudioMixer mixer;
    const int music = mixer.AddGroup("Music", "BackgroundVolume");
    mixer.Start({Constant(0.5f, 1), 1, 1, false, music});
    // Lets the voice reach its full level first, so the drop starts from a steady 0.5.
    Settled(mixer);
    mixer.SetFloat("BackgroundVolume", Decibels::Silence);
    std::vector<float> out(64 * 2);
    mixer.Render(out.data(), 64);
    // Compares each left sample with the left one before it. A sudden cut would show as a step of
    // almost 0.5.
    for (size_t i = 2; i < out.size(); i += 2)
        EXPECT_LT(std::fabs(out[i] - out[i - 2]), 0.01f);
}

TEST(AudioMixer, TheLimiterKeepsACrowdUnderFullScale) {
    TestWorld world;
    AudioMixer mixer;
    // Twenty sounds of 0.3 add up to 6.0, far above full scale. Each gets a clip of its own,
    // because the same clip starts at most once a frame.
    for (int i = 0; i < 20; ++i)
        mixer.Start({Constant(0.3f, 1, "hit " + std::to_string(i))});
    std::vector<float> out(4096 * 2);
    mixer.Render(out.data(), 4096);
    float peak = 0;
    for (float s : out)
        peak = std::max(peak, std::fabs(s));
    EXPECT_LE(peak, AudioMixer::LimiterCeiling + 1e-6f);

    AudioMixer quiet; // a single soft sound passes untouched
    quiet.Start({Constant(0.3f, 1)});
    EXPECT_FLOAT_EQ(Settled(quiet), 0.3f);
}

TEST(AudioMixer, MixerFilesNameTheirMistakes) {
    AudioMixer mixer;
    mixer.LoadGroups(R"({"groups": [{"name": "Music", "parameter": "BackgroundVolume", "decibels": -6}]})",
                     "sounds/mixer.json");
    EXPECT_FLOAT_EQ(*mixer.GetFloat("BackgroundVolume"), -6);
    // Each row breaks one rule, and its message must point to the exact entry. The mixer already
    // holds a valid group, which shows at the end that a rejected file changes nothing.
    for (auto [text, message] : {
             std::pair{"{", "sounds/mixer.json: (file): not valid JSON"},
             {R"({"groups": 3})", "sounds/mixer.json: groups: expected a list of groups"},
             {R"({"groups": [{"parameter": "X"}]})", "groups[0].name: expected a name"},
             {R"({"groups": [{"name": "A"}, {"name": "A"}]})", "groups[1].name: a second group named 'A'"},
             {R"({"groups": [{"name": "A", "decibels": "loud"}]})", "groups[0].decibels: expected a number"},
             {R"({"groups": [{"name": "A", "volume": 1}]})", "groups[0].volume: unknown field"},
         }) {
        try {
            mixer.LoadGroups(text, "sounds/mixer.json");
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(mixer.GroupCount(), 1u); // a broken file leaves the groups as they were
}

TEST_F(AudioTest, TheSameClipStartsAtMostOnceAFrame) {
    TestWorld world;
    auto* source = world.Make<AudioSource>();
    auto hit = Constant(0.1f, 1, "hit"), shot = Constant(0.1f, 1, "shot");
    // The second hit in this frame is dropped and the shot is another clip, so two voices run. The
    // clips last a second and outlive the few frames of the test, so the count only grows.
    source->PlayOneShot(hit);
    source->PlayOneShot(hit);
    source->PlayOneShot(shot);
    EXPECT_EQ(Audio::Mixer().ActiveVoiceCount(), 2u);
    world.Frames(1);
    source->PlayOneShot(hit);
    EXPECT_EQ(Audio::Mixer().ActiveVoiceCount(), 3u);

    source->SetClip(hit); // the clip of the source counts as well
    source->Play();
    // Play was refused because the one-shot above already started the same clip in this frame.
    EXPECT_FALSE(source->IsPlaying());
    world.Frames(1);
    source->Play();
    source->Play(); // a second Play in its frame keeps the first start
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(Audio::Mixer().ActiveVoiceCount(), 4u);
}

TEST_F(AudioTest, SourcesPlayPauseLoopAndFallSilentWithTheirObject) {
    TestWorld world;
    auto clip = Constant(0.2f, 0.5f);
    SceneObject* object = world.CreateObject("Speaker");
    auto* source = object->AddComponent<AudioSource>();
    EXPECT_FALSE(source->IsPlaying()); // no clip yet: play on awake had nothing to play

    source->SetClip(clip);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // Half of the 0.5 s clip is played. After the pause 0.2 s more leaves it running with 0.05 s
    // to go, and another 0.1 s takes it past the end.
    world.Run(0.25f);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    world.Run(1);
    source->UnPause(); // a pause holds the place: a quarter second is left
    EXPECT_TRUE(source->IsPlaying());
    world.Run(0.2f);
    EXPECT_TRUE(source->IsPlaying());
    world.Run(0.1f);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->Play();
    // Two seconds are four times the clip's length, so only a loop can still be playing.
    world.Run(2);
    EXPECT_TRUE(source->IsPlaying());
    source->PlayOneShot(Constant(0.2f, 5, "long"));
    object->SetActive(false); // silences the loop and its one-shots alike
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Audio::Mixer().ActiveVoiceCount(), 0u);

    // With play on awake off, enabling the object again must not bring back the loop that was
    // silenced.
    source->SetPlayOnAwake(false);
    object->SetActive(true);
    EXPECT_FALSE(source->IsPlaying());
    object->SetActive(false);
    source->SetPlayOnAwake(true);
    world.Frames(1);
    object->SetActive(true); // play on awake starts the clip at every enable
    EXPECT_TRUE(source->IsPlaying());
    // The reference does not keep the source alive: it turns empty once the destroyed object is
    // gone after the next frame.
    Ref<AudioSource> ref(source);
    world.Destroy(object);
    world.Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Audio::Mixer().ActiveVoiceCount(), 0u);
}

TEST_F(AudioTest, SourcesFeedTheirGroupAndFollowItsLevel) {
    TestWorld world;
    auto* source = world.Make<AudioSource>();
    source->SetOutput("Music");
    source->SetClip(Constant(0.5f, 1));
    source->Play();
    // The group was changed after the voice had started, and the voice follows: 0.5 * 0.5 = 0.25.
    // The source volume then halves that to 0.125.
    Audio::Mixer().SetFloat("BackgroundVolume", -6.0206f);
    EXPECT_NEAR(Settled(Audio::Mixer()), 0.25f, 1e-4f);
    source->SetVolume(0.5f);
    EXPECT_NEAR(Settled(Audio::Mixer()), 0.125f, 1e-4f);
    // Moving a playing source to Effects, still at 0 dB, removes the Music group's cut and leaves
    // 0.5 * 0.5 = 0.25.
    source->SetOutput("Effects");
    EXPECT_NEAR(Settled(Audio::Mixer()), 0.25f, 1e-4f);

    // An unknown group is logged as an error, and the voice plays on without a group's gain.
    Log::ExpectError("there is no mixer group 'Musik'");
    source->SetOutput("Musik");
    EXPECT_NEAR(Settled(Audio::Mixer()), 0.25f, 1e-4f); // straight to the output
}

TEST_F(AudioTest, ClipsLoadFromWavFilesInDataOrAmongGeneratedSounds) {
    const auto root = std::filesystem::temp_directory_path() / ("quillmoor-audio-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "data/sounds");
    std::filesystem::create_directories(root / "generated/sounds");
    auto write = [](const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    };
    // Two stereo frames of little-endian 16-bit samples, divided by 32768: 00 40 is 16384 and
    // gives 0.5, 00 C0 gives -0.5, and 00 80 is the lowest value, -1.
    write(root / "data/sounds/here.wav", Wav(1, 2, 16, {0x00, 0x40, 0x00, 0xC0, 0xFF, 0x7F, 0x00, 0x80}));
    write(root / "generated/sounds/made.wav", Wav(1, 1, 8, {128, 255, 0}));
    const auto oldRoot = Assets::Root();
    // The asset root and the generated root are global, so both are set back at the end, after the
    // clips loaded from here have left the cache.
    Assets::SetRoot(root / "data");
    Audio::SetGeneratedRoot(root / "generated");
    Audio::RegisterLoaders();

    auto here = Assets::Load<AudioClip>("sounds/here.wav");
    EXPECT_EQ(here->Channels(), 2);
    EXPECT_EQ(here->Frames(), 2u);
    EXPECT_EQ(here->Samples(), (std::vector<float>{0.5f, -0.5f, 32767 / 32768.0f, -1.0f}));
    // This file exists only under the generated root, yet loads by the same kind of key as one in
    // data.
    auto made = Assets::Load<AudioClip>("sounds/made.wav");
    EXPECT_EQ(made->Frames(), 3u);
    EXPECT_NEAR(made->Length(), 3.0f / Rate, 1e-9f);
    EXPECT_THROW(Assets::Load<AudioClip>("sounds/none.wav"), std::runtime_error);
    // A key may not climb out of the root, even to a file that exists; that is a wrong argument,
    // not a missing file.
    EXPECT_THROW(Assets::Load<AudioClip>("../generated/sounds/made.wav"), std::invalid_argument);

    Assets::ReleaseAll();
    Assets::SetRoot(oldRoot);
    Audio::SetGeneratedRoot({});
    std::filesystem::remove_all(root);
}

TEST(AudioClip, ALongFilePlaysFromDiskExactlyAsItWouldFromMemory) {
    // Stereo, long enough to be streamed, with a ramp on each side so that any misread frame shows.
    const size_t frames = AudioClip::StreamBytes / 4 + 3 * AudioMixer::StreamFrames + 17;
    std::vector<uint8_t> data(frames * 4);
    for (size_t i = 0; i < frames; ++i) {
        // The left side climbs by 7 a frame and wraps at 60000, which keeps it between -30000 and
        // 29999, inside 16 bits. Frame 0 holds -30000 and 15000.
        const auto left = int16_t(int(i * 7 % 60000) - 30000), right = int16_t(-left / 2);
        data[i * 4] = uint8_t(left), data[i * 4 + 1] = uint8_t(uint16_t(left) >> 8);
        data[i * 4 + 2] = uint8_t(right), data[i * 4 + 3] = uint8_t(uint16_t(right) >> 8);
    }
    const auto bytes = Wav(1, 2, 16, data);
    const auto path =
        std::filesystem::temp_directory_path() / ("quillmoor-stream-" + std::to_string(getpid()) + ".wav");
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());

    // The same bytes are opened twice: from the file, which is long enough to be streamed, and
    // from memory as the reference. The file must stay until playing is over.
    const auto streamed = AudioClip::OpenWav(path, "music/long.wav");
    const auto held = AudioClip::FromWav(bytes, "music/long.wav");
    ASSERT_TRUE(streamed->Streamed());
    EXPECT_FALSE(held->Streamed());
    EXPECT_EQ(streamed->Frames(), frames);
    EXPECT_EQ(streamed->Channels(), 2);
    // Reads the very last frame, which lies in the short remainder after the last full stretch.
    EXPECT_EQ(streamed->Sample(frames - 1, 1), held->Sample(frames - 1, 1));
    // A small file is read whole as before.
    const auto small = std::filesystem::path(path).replace_extension(".small.wav");
    const auto shortBytes = Wav(1, 1, 16, {0x00, 0x40});
    std::ofstream(small, std::ios::binary).write(reinterpret_cast<const char*>(shortBytes.data()), shortBytes.size());
    EXPECT_FALSE(AudioClip::OpenWav(small, "small")->Streamed());
    EXPECT_EQ(AudioClip::OpenWav(small, "small")->Samples(), (std::vector<float>{0.5f}));
    EXPECT_THROW(AudioClip::OpenWav(path.string() + ".none", "none"), std::runtime_error);

    // At pitch 1 the mixer steps frame by frame; at 1.37 it reads between frames and crosses the
    // streamed stretches at uneven places.
    for (const float pitch : {1.0f, 1.37f}) {
        AudioMixer a, b;
        a.Start({streamed, 0.5f, pitch, true});
        b.Start({held, 0.5f, pitch, true});
        std::vector<float> outA(4096 * 2), outB(4096 * 2);
        // Past the end and around the loop's seam more than once.
        for (size_t done = 0; done < 2 * frames + 5000; done += 4096) {
            a.Render(outA.data(), 4096);
            b.Render(outB.data(), 4096);
            // The buffers must match exactly, without tolerance, since both clips go through the
            // same mixing. The first difference stops the test and names its position.
            ASSERT_EQ(outA, outB) << "pitch " << pitch << " at frame " << done;
        }
    }
    std::filesystem::remove(path);
    std::filesystem::remove(small);
}

TEST(AudioClip, BrokenWavFilesAreRefusedWithTheReason) {
    auto pcm = Wav(1, 1, 16, {0, 0, 0, 0});
    auto cut = pcm;
    // The body of the format chunk covers bytes 20 to 35, so a file of 30 bytes ends inside it.
    cut.resize(30);
    auto noData = Wav(1, 1, 16, {});
    // Cutting at 36 removes the data chunk with its header, while the format chunk stays whole.
    noData.resize(36);
    for (auto [bytes, reason] : {
             std::pair{std::vector<uint8_t>{'R', 'I', 'F', 'F'}, "not a RIFF WAVE file"},
             {cut, "format chunk is cut short"},
             {noData, "no data chunk"},
             {Wav(2, 1, 16, {0, 0}), "neither PCM nor float"},
             {Wav(1, 1, 12, {0, 0}), "12-bit samples"},
             {Wav(3, 1, 16, {0, 0}), "16-bit samples"},
             {Wav(1, 3, 16, {0, 0, 0, 0, 0, 0}), "3 channels"},
         }) {
        // Caught by hand instead of with EXPECT_THROW, so that the text can be checked for both
        // the reason and the name of the file.
        try {
            AudioClip::FromWav(bytes, "sounds/bad.wav");
            ADD_FAILURE() << "accepted a file that should fail with " << reason;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("sounds/bad.wav"), std::string::npos);
        }
    }
    // A data chunk that claims more than the file holds is read as far as it goes.
    auto longer = Wav(1, 1, 16, {0, 0x40, 0, 0x40});
    // Byte 40 is the lowest byte of the data size, so the chunk now claims 255 bytes instead of 4.
    // The 4 that are there still give two frames.
    longer[40] = 0xFF;
    EXPECT_EQ(AudioClip::FromWav(longer, "long")->Frames(), 2u);
    // Non-numbers in a float file are silence, not poison for the whole mix.
    float values[2] = {std::numeric_limits<float>::quiet_NaN(), 0.25f};
    // The eight bytes are the two floats as they lie in memory, which the 32-bit float format
    // takes as they are.
    std::vector<uint8_t> data(reinterpret_cast<uint8_t*>(values), reinterpret_cast<uint8_t*>(values) + 8);
    EXPECT_EQ(AudioClip::FromWav(Wav(3, 1, 32, data), "float")->Samples(), (std::vector<float>{0, 0.25f}));
}

TEST_F(AudioTest, TheGameMixerExposesItsThreeVolumes) {
    const auto oldRoot = Assets::Root();
    // The game's own data folder is needed only while the mixer file loads, so the old root
    // returns at once.
    Assets::SetRoot(QUILLMOOR_DATA_DIR);
    Audio::LoadMixer("sounds/mixer.json");
    Assets::SetRoot(oldRoot);
    // GetFloat returns an optional, so a missing parameter fails the comparison as well as one
    // that does not start at 0 dB.
    for (const char* parameter : {"BackgroundVolume", "InGameSoundVolume", "GeneralSoundVolume"})
        EXPECT_EQ(Audio::Mixer().GetFloat(parameter), 0.0f) << parameter;
}
