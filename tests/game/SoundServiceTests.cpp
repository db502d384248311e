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

#include <gtest/gtest.h>

#include <cmath>

using namespace Quillmoor;
using Engine::Audio;

namespace {

std::shared_ptr<Engine::AudioClip> Clip(const std::string& key, float seconds = 2) {
    auto clip = std::make_shared<Engine::AudioClip>(std::vector<float>(size_t(seconds * 44100), 0.1f), 1, 44100, key);
    Engine::Assets::Put(key, clip);
    return clip;
}

/// A sound desk made from a template as the project scene makes it, with a speaker per kind.
struct Desk {
    TestWorld world;
    PersistentProgressService progress;
    Engine::HeadlessDevice device;
    SoundService* sound = nullptr;
    Engine::SceneObject* root = nullptr;

    Desk() {
        Audio::Reset();
        Engine::RegisterAudioComponents();
        RegisterSoundComponents();
        auto& mixer = Audio::Mixer();
        mixer.AddGroup("Music", "BackgroundVolume");
        mixer.AddGroup("Effects", "InGameSoundVolume");
        mixer.AddGroup("Interface", "GeneralSoundVolume");
        for (const char* key : {"sounds/menu.wav", "sounds/level1.wav", "sounds/level2.wav", "sounds/level3.wav",
                                "sounds/boss.wav", "sounds/first.wav", "sounds/laser.wav", "sounds/call.wav"})
            Clip(key);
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
        root = desk->Instantiate(
            world, {}, [&](Engine::SceneObject& r) { r.GetComponent<SoundService>()->Construct(progress, device); });
        sound = root->GetComponent<SoundService>();
        world.Frames(1);
    }
    ~Desk() { Audio::Reset(); }

    float Db(const char* parameter) const { return *Audio::Mixer().GetFloat(parameter); }
    Engine::AudioSource* Source(const char* name) const {
        return root->Find(name)->GetComponent<Engine::AudioSource>();
    }
};

float Db(float amplitude) {
    return 20 * std::log10(amplitude);
}

} // namespace

TEST(SoundService, VolumesFadeInAmplitudeAndLandInDecibels) {
    Desk d;
    d.progress.Progress().PlayerSettings.soundVolume = 0.25f;
    d.progress.Progress().PlayerSettings.musicVolume = 0.5f;
    d.sound->LoadSoundSettings();
    EXPECT_NEAR(d.Db("InGameSoundVolume"), Db(0.25f), 1e-3);
    EXPECT_NEAR(d.Db("GeneralSoundVolume"), Db(0.25f), 1e-3);
    EXPECT_NEAR(d.Db("BackgroundVolume"), Db(0.5f), 1e-3);

    d.sound->ChangeSoundVolume(1, 0.3f);
    d.world.Run(0.15f); // halfway in amplitude, not in decibels
    EXPECT_NEAR(Engine::Decibels::ToAmplitude(d.Db("InGameSoundVolume")), 0.625f, 0.06f);
    d.sound->ChangeSoundVolume(0, 0.3f); // the newest fade wins
    d.world.Run(0.4f);
    EXPECT_FLOAT_EQ(d.Db("InGameSoundVolume"), -80);
    EXPECT_FLOAT_EQ(d.Db("GeneralSoundVolume"), -80);

    d.world.SetTimeScale(0); // fades run on real time
    d.sound->ChangeMusicVolume(3, 0.3f);
    d.world.Run(0.4f);
    EXPECT_FLOAT_EQ(d.Db("BackgroundVolume"), 0) << "never above 0 dB";
}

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
    d.sound->ChangeMusicVolume(0.8f, 0);
    d.sound->PlayCallSound();
    EXPECT_TRUE(d.Source("Global")->IsPlaying());
    d.world.Run(0.4f);
    EXPECT_FLOAT_EQ(d.Db("BackgroundVolume"), -80);
    d.sound->ChangeMusicVolume(0.5f, 0);
    EXPECT_FLOAT_EQ(d.Db("BackgroundVolume"), -80);
    d.sound->PlayCallSound(); // rung again: the volume to restore stays
    d.sound->PlayYouWin();    // the jingle ends the call
    EXPECT_FALSE(d.sound->IncomingCall());
    d.world.Run(0.4f);
    EXPECT_NEAR(d.Db("BackgroundVolume"), Db(0.5f), 1e-3);
    EXPECT_FALSE(d.Source("Global")->IsPlaying());
    EXPECT_FALSE(d.Source("Global")->Loop());
}

TEST(SoundService, MusicPicksAndRestarts) {
    Desk d;
    auto* background = d.Source("Background");
    for (auto [level, key] : {std::pair{4, "sounds/level1.wav"},
                              {5, "sounds/level2.wav"},
                              {8, "sounds/level2.wav"},
                              {9, "sounds/level3.wav"}}) {
        d.sound->SetMainGameMusic(level);
        EXPECT_EQ(d.sound->CurrentMainGameplayClip().Clip->Name(), key) << level;
    }
    d.sound->PlayMenuMusic();
    d.world.Frames(3);
    d.sound->PlayMenuMusic(); // already the background: it goes on
    EXPECT_TRUE(background->IsPlaying());

    d.sound->SetMainGameMusic(1);
    d.sound->FirstWaveSound();
    d.world.Run(1.4f);
    EXPECT_EQ(background->Clip()->Name(), "sounds/menu.wav");
    d.world.Run(0.2f);
    EXPECT_EQ(background->Clip()->Name(), "sounds/level1.wav");

    d.sound->PlayBossMusic();
    EXPECT_EQ(background->Clip()->Name(), "sounds/boss.wav");
    d.sound->StopBossMusic();
    EXPECT_EQ(background->Clip()->Name(), "sounds/level1.wav");
}
