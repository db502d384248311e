/*
 * Drives the sound service through mixer parameters read in decibels, the state of its speakers
 * and the peak of rendered samples. The first desk is built from an inline template over generated
 * clips, so its tests know the clips and delays they check; the second takes its template, mixer
 * and clips from the project's data. Both work on the static Audio state, which they reset on
 * construction and destruction, so two desks must not be alive together. Mixer groups, component
 * types and clips or loaders have to be in place before a template is instantiated, and the
 * service gets its progress and device before the first frame.
 */
#include "support/TestWorld.h"

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Decibels.h"
#include "engine/device/HeadlessDevice.h"
#include "engine/scene/Template.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/progress/SaveLoadService.h"
#include "infrastructure/sound/SoundService.h"
#include "world/waves/WaveSpawner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

using namespace Quillmoor;
using Engine::Audio;

namespace {

// Makes a mono clip of one constant sample value; the default two seconds come to 88200 samples.
std::shared_ptr<Engine::AudioClip> Clip(const std::string& key, float seconds = 2) {
    auto clip = std::make_shared<Engine::AudioClip>(std::vector<float>(size_t(seconds * 44100), 0.1f), 1, 44100, key);
    // Stored under its key, the clip is found by templates and by Load without a file on disk.
    Engine::Assets::Put(key, clip);
    return clip;
}

/// A sound desk made from a template as the project scene makes it, with a speaker per kind.
struct Desk {
    TestWorld world;
    PersistentProgressService progress;
    Engine::HeadlessDevice device;
    // Both pointers lead into objects made in the world above and own nothing, so they are good
    // only as long as the world is.
    SoundService* sound = nullptr;
    Engine::SceneObject* root = nullptr;

    Desk() {
        Audio::Reset();
        Engine::RegisterAudioComponents();
        RegisterSoundComponents();
        auto& mixer = Audio::Mixer();
        // The second name is the parameter that Db reads back. The speakers in the template name
        // their group in "output", which is why the groups are added first.
        mixer.AddGroup("Music", "BackgroundVolume");
        mixer.AddGroup("Effects", "InGameSoundVolume");
        mixer.AddGroup("Interface", "GeneralSoundVolume");
        for (const char* key : {"sounds/menu.wav", "sounds/level1.wav", "sounds/level2.wav", "sounds/level3.wav",
                                "sounds/boss.wav", "sounds/first.wav", "sounds/laser.wav", "sounds/call.wav"})
            Clip(key);
        // A speaker reference is written as the child's name and the component on it. The music
        // delay of 1.5 seconds is what MusicPicksAndRestarts measures, so that test has to change
        // along with it.
        auto desk = Engine::Template::Parse(R"({
            "name": "Sound",
            "components": { "SoundService": {
                "_backgroundSource": "Background:AudioSource", "_laserLoopSource": "Laser:AudioSource",
                "_globalEventSource": "Global:AudioSource",
                "_mainMenuClip": {"Clip": "sounds/menu.wav", "Type": 0},
                "_mainGameplayClip1": {"Clip": "sounds/level1.wav", "Type": 0},
                "_mainGameplayClip2": {"Clip": "sounds/level2.wav", "Type": 0},
                "_mainGameplayClip3": {"Clip": "sounds/level3.wav", "Type": 0},
                "_bossMusicClip": {"Clip": "sounds/boss.wav", "Type": 0},
                "_firstWaveClip": {"Clip": "sounds/first.wav", "Type": 1},
                "_callClip": {"Clip": "sounds/call.wav", "Type": 8},
                "_gameplayMusicDelay": 1.5 } },
            "children": [
                { "name": "Background", "components": { "AudioSource": { "playOnAwake": false, "loop": true, "output": "Music" } } },
                { "name": "Laser", "components": { "AudioSource": { "playOnAwake": false, "loop": true, "output": "Effects" } } },
                { "name": "Global", "components": { "AudioSource": { "playOnAwake": false, "output": "Effects" } } }
            ] })",
                                            "templates/tests/sound.json");
        // The callback hands the service its progress and device while the template is being made,
        // ahead of the first frame below.
        root = desk->Instantiate(
            world, {}, [&](Engine::SceneObject& r) { r.GetComponent<SoundService>()->Construct(progress, device); });
        sound = root->GetComponent<SoundService>();
        world.Frames(1);
    }
    ~Desk() { Audio::Reset(); }

    // The parameter has to be one that the constructor gave to a group, because the result is
    // dereferenced straight away.
    float Db(const char* parameter) const { return *Audio::Mixer().GetFloat(parameter); }
    Engine::AudioSource* Source(const char* name) const {
        return root->Find(name)->GetComponent<Engine::AudioSource>();
    }
};

// Amplitude 1 gives 0 dB, 0.5 about -6.02 and 0.25 about -12.04. Zero would give minus infinity,
// so the tests compare silence with -80 instead.
float Db(float amplitude) {
    return 20 * std::log10(amplitude);
}

} // namespace

TEST(SoundService, VolumesFadeInAmplitudeAndLandInDecibels) {
    Desk d;
    // The settings are written straight into the progress and no frame runs before the checks, so
    // LoadSoundSettings has to apply them at once. The one sound volume drives both the effects
    // and the interface parameter.
    d.progress.Progress().PlayerSettings.soundVolume = 0.25f;
    d.progress.Progress().PlayerSettings.musicVolume = 0.5f;
    d.sound->LoadSoundSettings();
    EXPECT_NEAR(d.Db("InGameSoundVolume"), Db(0.25f), 1e-3);
    EXPECT_NEAR(d.Db("GeneralSoundVolume"), Db(0.25f), 1e-3);
    EXPECT_NEAR(d.Db("BackgroundVolume"), Db(0.5f), 1e-3);

    // The fade goes from 0.25 to 1, so halfway is 0.25 + 0.75 / 2 = 0.625. A fade in decibels
    // would stand at about -6 dB, or 0.5, which lies outside the tolerance of 0.06. The tolerance
    // leaves room for a frame, which moves the amplitude by about 0.04.
    d.sound->ChangeSoundVolume(1, 0.3f);
    d.world.Run(0.15f); // halfway in amplitude, not in decibels
    EXPECT_NEAR(Engine::Decibels::ToAmplitude(d.Db("InGameSoundVolume")), 0.625f, 0.06f);
    // The first fade is only half done here. The 0.4 seconds that follow outlast both fades, so an
    // old one still writing its values would show up in the final volume. Amplitude 0 has to land
    // on the floor of -80 dB.
    d.sound->ChangeSoundVolume(0, 0.3f); // the newest fade wins
    d.world.Run(0.4f);
    EXPECT_FLOAT_EQ(d.Db("InGameSoundVolume"), -80);
    EXPECT_FLOAT_EQ(d.Db("GeneralSoundVolume"), -80);

    d.world.SetTimeScale(0); // fades run on real time
    // A volume of 3 is cut to 1, which is 0 dB; uncut it would be about +9.5 dB. With the time
    // scale at 0, a fade on scaled time would not move at all.
    d.sound->ChangeMusicVolume(3, 0.3f);
    d.world.Run(0.4f);
    EXPECT_FLOAT_EQ(d.Db("BackgroundVolume"), 0) << "never above 0 dB";
}

// The looped laser type shares one speaker, and the service counts who uses it: each play adds
// one, each stop takes one away, and the speaker falls silent only when the count comes back to
// zero.
TEST(SoundService, OneLaserLoopServesEveryBeam) {
    Desk d;
    SoundClip laser{Engine::Assets::Load<Engine::AudioClip>("sounds/laser.wav"), SoundType::LaserLooped};
    auto* loop = d.Source("Laser");
    d.sound->PlaySound(laser);
    d.sound->PlaySound(laser);
    EXPECT_TRUE(loop->IsPlaying());
    d.sound->StopSound(laser);
    EXPECT_TRUE(loop->IsPlaying()) << "one beam still holds it";
    d.sound->StopSound(laser);
    EXPECT_FALSE(loop->IsPlaying());
    // A third stop after two plays. If the count went to -1, the next play would only bring it
    // back to 0 and the loop would stay silent.
    d.sound->StopSound(laser);
    EXPECT_EQ(d.sound->LaserUsers(), 0);
    d.world.Frames(1); // a clip starts at most once a frame
    d.sound->PlaySound(laser);
    EXPECT_TRUE(loop->IsPlaying()) << "a stray release does not leave the count below zero";
    // A beam whose clip is missing never joined the loop, so its release leaves the others' loop playing.
    SoundClip silent{nullptr, SoundType::LaserLooped};
    d.sound->PlaySound(silent);
    d.sound->StopSound(silent);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_EQ(d.sound->LaserUsers(), 1);
}

TEST(SoundService, MusicChangesDuringACallWaitForItsEnd) {
    Desk d;
    // A fade of zero seconds sets the volume at once, so the call below starts from a known 0.8.
    d.sound->ChangeMusicVolume(0.8f, 0);
    d.sound->PlayCallSound();
    EXPECT_TRUE(d.Source("Global")->IsPlaying());
    d.world.Run(0.4f);
    EXPECT_FLOAT_EQ(d.Db("BackgroundVolume"), -80);
    // During a call the new volume is only remembered, and the music stays muted. It replaces 0.8
    // as the value to bring back.
    d.sound->ChangeMusicVolume(0.5f, 0);
    EXPECT_FLOAT_EQ(d.Db("BackgroundVolume"), -80);
    // Were the current volume saved again on this second ring, the muted level would be restored
    // after the call in place of 0.5.
    d.sound->PlayCallSound(); // rung again: the volume to restore stays
    d.sound->PlayYouWin();    // the jingle ends the call
    EXPECT_FALSE(d.sound->IncomingCall());
    d.world.Run(0.4f);
    // About -6.02 dB, the volume asked for during the call; the one from before it would read
    // about -1.94.
    EXPECT_NEAR(d.Db("BackgroundVolume"), Db(0.5f), 1e-3);
    EXPECT_FALSE(d.Source("Global")->IsPlaying());
    // The template leaves this speaker unlooped, and it has to be so again after a call, or the
    // next sound on it could repeat without end.
    EXPECT_FALSE(d.Source("Global")->Loop());
}

TEST(SoundService, MusicPicksAndRestarts) {
    Desk d;
    auto* background = d.Source("Background");
    // The levels stand on both sides of each switch: 4 and 5 around the first, 8 and 9 around the
    // second.
    for (auto [level, key] : {std::pair{4, "sounds/level1.wav"},
                              {5, "sounds/level2.wav"},
                              {8, "sounds/level2.wav"},
                              {9, "sounds/level3.wav"}}) {
        // This only chooses the clip for later. The background speaker keeps what it plays, as the
        // check for the menu clip further down shows.
        d.sound->SetMainGameMusic(level);
        EXPECT_EQ(d.sound->CurrentMainGameplayClip().Clip->Name(), key) << level;
    }
    d.sound->PlayMenuMusic();
    d.world.Frames(3);
    d.sound->PlayMenuMusic(); // already the background: it goes on
    EXPECT_TRUE(background->IsPlaying());

    d.sound->SetMainGameMusic(1);
    // The level's music follows after the template's delay of 1.5 seconds: at 1.4 the menu clip is
    // still set, and at 1.6 the level's clip has replaced it.
    d.sound->FirstWaveSound();
    d.world.Run(1.4f);
    EXPECT_EQ(background->Clip()->Name(), "sounds/menu.wav");
    d.world.Run(0.2f);
    EXPECT_EQ(background->Clip()->Name(), "sounds/level1.wav");

    d.sound->PlayBossMusic();
    EXPECT_EQ(background->Clip()->Name(), "sounds/boss.wav");
    // Ending the boss music goes back to the clip last chosen by SetMainGameMusic, with no need to
    // choose it again.
    d.sound->StopBossMusic();
    EXPECT_EQ(background->Clip()->Name(), "sounds/level1.wav");
}

namespace {
/// The project's own sound desk, with its authored clips, as rendered by the build.
struct ProjectDesk {
    TestWorld world;
    PersistentProgressService progress;
    Engine::HeadlessDevice device;
    SoundService* sound = nullptr;
    Engine::SceneObject* root = nullptr;

    ProjectDesk() {
        Audio::Reset();
        // The root comes first because the mixer and the template below are read by paths relative
        // to it.
        Engine::Assets::SetRoot(QUILLMOOR_DATA_DIR);
        Audio::LoadMixer("sounds/mixer.json");
        // These clips come from files, so loaders are needed here; the other desk puts finished
        // clips into the assets itself.
        Audio::RegisterLoaders();
        Engine::RegisterAudioComponents();
        RegisterSoundComponents();
        // The desk names its speakers by paths from the project object, so it is made under a bare one.
        auto project = nlohmann::json::parse(*Engine::Assets::ReadText("templates/project/Project.json"));
        // Only the child named "Sound" is copied over, so the test needs nothing that the
        // project's other children use. A child without a name reads as an empty one and is passed
        // over.
        nlohmann::json bare = {{"name", "Project"}, {"children", nlohmann::json::array()}};
        for (const auto& child : project["children"])
            if (child.value("name", "") == "Sound")
                bare["children"].push_back(child);
        root = Engine::Template::Parse(bare.dump(), "templates/tests/project_sound.json")
                   ->Instantiate(world, {}, [&](Engine::SceneObject& r) {
                       r.Find("Sound")->GetComponent<SoundService>()->Construct(progress, device);
                   });
        sound = root->Find("Sound")->GetComponent<SoundService>();
        world.Frames(1);
    }
    ~ProjectDesk() { Audio::Reset(); }

    Engine::AudioSource* Source(const char* name) const {
        return root->Find("Sound")->Find(name)->GetComponent<Engine::AudioSource>();
    }
    /// The loudest sample of the next tenth of a second of the mix.
    float Loudness() {
        // Two floats for each of the 4410 frames, one per channel. Rendering moves the mix
        // forward, so two calls in a row hear different stretches of it.
        std::vector<float> out(4410 * 2);
        Audio::Mixer().Render(out.data(), 4410);
        float peak = 0;
        for (float s : out)
            peak = std::max(peak, std::fabs(s));
        return peak;
    }
};
} // namespace

TEST(SoundService, EveryMomentOfTheGameHasItsSound) {
    ProjectDesk d;
    auto* background = d.Source("Background");
    // The assertion for a missing clip leaves only this lambda, so the remaining pieces of music
    // are still checked.
    auto music = [&](const char* what, auto play, const char* key) {
        play();
        ASSERT_NE(background->Clip(), nullptr) << what;
        EXPECT_EQ(background->Clip()->Name(), key) << what;
    };
    music("menu", [&] { d.sound->PlayMenuMusic(); }, "music/menu.wav");
    music("before the battle", [&] { d.sound->PlayBeforeBattleMusic(); }, "music/before_battle.wav");
    music("boss", [&] { d.sound->PlayBossMusic(); }, "music/boss.wav");
    music("finale", [&] { d.sound->PlayFinalMusic(); }, "music/finale.wav");
    for (auto [level, key] :
         {std::pair{1, "music/level_morning.wav"}, {5, "music/level_dusk.wav"}, {9, "music/level_night.wav"}}) {
        d.sound->SetMainGameMusic(level);
        ASSERT_NE(d.sound->CurrentMainGameplayClip().Clip, nullptr) << level;
        EXPECT_EQ(d.sound->CurrentMainGameplayClip().Clip->Name(), key) << level;
    }
    // The first wave's jingle is heard out before its enemies come, and it holds them back no longer than any
    // other wave's.
    EXPECT_GT(d.sound->FirstWaveSoundLength(), 0.5f);
    EXPECT_LE(d.sound->FirstWaveSoundLength(), WaveSpawner::BEFORE_BATCH_DELAY);

    for (auto [what, play] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"first wave", [&] { d.sound->FirstWaveSound(); }},
             {"new wave", [&] { d.sound->NewWaveSound(); }},
             {"secret path", [&] { d.sound->SecretPathBuilding(); }},
             {"path updated", [&] { d.sound->PathUpdated(); }},
             {"tower built", [&] { d.sound->PlayTowerSpawnSound(); }},
             {"tower sold", [&] { d.sound->PlayTowerSellSound(); }},
             {"tower upgraded", [&] { d.sound->PlayUpgradingSound(); }},
             {"extra rating", [&] { d.sound->PlayExtraMoneySound(); }},
             {"node menu", [&] { d.sound->PlayNodeUIClip(); }},
             {"button", [&] { d.sound->PlayButtonSound(); }},
             {"alert", [&] { d.sound->PlayAlertClip(); }},
             {"an enemy through the gates", [&] { d.sound->PlayUnitPassedGates(); }},
             {"won", [&] { d.sound->PlayYouWin(); }},
             {"lost", [&] { d.sound->PlayYouLose(); }},
         }) {
        // Each sound is heard alone: the voices are stopped, their tail is rendered and thrown
        // away, and only then does the next one play. No world frame runs in between, so a sound
        // has to start within the call itself.
        Audio::Mixer().StopAll();
        d.Loudness(); // the stopped voices glide out
        play();
        EXPECT_GT(d.Loudness(), 0.01f) << what;
    }
}

TEST(SoundService, TheEndOfALevelIsHeardAfterItsEffectsGoQuiet) {
    ProjectDesk d;
    d.sound->InGameSoundsOff();
    // Gives the effects time to go quiet first. The sounds marked true must then still be heard,
    // so they cannot depend on what InGameSoundsOff turns down.
    d.world.Run(0.5f);
    for (auto [what, play, heard] : std::vector<std::tuple<const char*, std::function<void()>, bool>>{
             {"won", [&] { d.sound->PlayYouWin(); }, true},
             {"lost", [&] { d.sound->PlayYouLose(); }, true},
             {"rating counted up", [&] { d.sound->PlayExtraMoneySound(); }, true},
             {"another wave", [&] { d.sound->NewWaveSound(); }, false},
         }) {
        Audio::Mixer().StopAll();
        d.Loudness();
        play();
        // Comparing with the flag tests both directions: a peak of 0.005 is right for another wave
        // and a failure for a win.
        EXPECT_EQ(d.Loudness() > 0.01f, heard) << what;
    }
}
