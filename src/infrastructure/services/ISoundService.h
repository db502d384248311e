#pragma once
// Every sound of the game goes through here: one-shots routed by their kind, the music of menus, levels, bosses
// and the finale, the shared laser loop, the ringing call, and the three volume groups of the mixer.

#include "engine/scene/Fields.h"
#include "infrastructure/data/Enums.h"

#include <memory>
#include <vector>

namespace Engine {
class AudioClip;
}

namespace Quillmoor {

/// A clip tagged with the kind of sound it is, which picks the speaker it plays on.
struct SoundClip {
    static void Describe(Engine::Fields<SoundClip>& fields) {
        fields("Clip", &SoundClip::Clip);
        fields("Type", &SoundClip::Type);
    }

    std::shared_ptr<Engine::AudioClip> Clip;
    SoundType Type = SoundType::Event;
};

/// One of the clips, drawn by the looks generator so that the pick never changes a game; none for an empty list.
const SoundClip* AnyClip(const std::vector<SoundClip>& clips);

class ISoundService {
public:
    static constexpr float DEFAULT_SOUND_FADE_DURATION = 0.3f; // seconds of real time

    virtual ~ISoundService() = default;
    virtual void LoadSoundSettings() = 0;
    virtual void ChangeSoundVolume(float value, float duration) = 0;
    virtual void ChangeMusicVolume(float value, float duration) = 0;
    virtual void InGameSoundsOff() = 0;
    virtual void InGameSoundsOn() = 0;
    virtual void PlaySound(const SoundClip& clip) = 0;
    virtual void PlayMenuMusic() = 0;
    virtual void PlayBeforeBattleMusic() = 0;
    virtual void PlayYouWin() = 0;
    virtual void PlayYouLose() = 0;
    virtual void PlayTowerSpawnSound() = 0;
    virtual void PlayTowerSellSound() = 0;
    virtual void PlayExtraMoneySound() = 0;
    virtual void PlayAlertClip() = 0;
    virtual void PlayButtonSound() = 0;
    virtual void FirstWaveSound() = 0;
    virtual float FirstWaveSoundLength() const = 0;
    virtual void NewWaveSound() = 0;
    virtual void SecretPathBuilding() = 0;
    virtual void PathUpdated() = 0;
    virtual void PlayNodeUIClip() = 0;
    virtual void PlayUnitPassedGates() = 0;
    virtual void StopSound(const SoundClip& sound) = 0;
    virtual void PlayBossMusic() = 0;
    virtual void StopBossMusic() = 0;
    virtual void SetMainGameMusic(int levelId) = 0;
    virtual void PlayMagicKickSound() = 0;
    virtual void PlayCallSound() = 0;
    virtual void StopCallSound() = 0;
    virtual void PlayUpgradingSound() = 0;
    virtual void PlayFinalMusic() = 0;
};

} // namespace Quillmoor
