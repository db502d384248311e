#pragma once
// The game's sound desk on the project object: one speaker per kind of sound, the authored clips of every
// game moment, and fades of the mixer's music, effects and interface groups. Fades run on real time, so they
// go on while the game is paused, and always glide in linear amplitude; the newest fade of a group wins.

#include "engine/audio/AudioSource.h"
#include "engine/core/Coroutine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "infrastructure/services/ISoundService.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {
class Device;
}

namespace Quillmoor {

class IPersistentProgressService;

/// Fades one exposed mixer parameter, in decibels, to a linear target.
class MixerGroupFader {
public:
    static constexpr float MIN_VOLUME = 0.0001f;
    static constexpr float MAX_VOLUME = 1.0f;
    static Engine::Routine StartFade(std::string parameter, float duration, float targetVolume);
};

class SoundService : public Engine::Component, public ISoundService {
public:
    static constexpr const char* MusicParameter = "BackgroundVolume";
    static constexpr const char* EffectsParameter = "InGameSoundVolume";
    static constexpr const char* InterfaceParameter = "GeneralSoundVolume";

    static void Describe(Engine::Fields<SoundService>& fields);

    void Construct(IPersistentProgressService& progressService, Engine::Device& device);

    void LoadSoundSettings() override;
    void ChangeSoundVolume(float value, float duration) override;
    void ChangeMusicVolume(float value, float duration) override;
    void InGameSoundsOff() override;
    /// Brings the effects back to the player's volume.
    void InGameSoundsOn() override;
    void PlaySound(const SoundClip& clip) override;
    void PlayMenuMusic() override { PlaySound(_mainMenuClip); }
    void PlayBeforeBattleMusic() override { PlaySound(_beforeWaveMusic); }
    void PlayYouWin() override;
    void PlayYouLose() override;
    void PlayTowerSpawnSound() override { PlaySound(_towerSpawnClip); }
    void PlayTowerSellSound() override { PlaySound(_towerSellClip); }
    void PlayExtraMoneySound() override { PlaySound(_extraMoney); }
    void PlayAlertClip() override { PlaySound(_alertClip); }
    void PlayButtonSound() override { PlaySound(_buttonSound); }
    void FirstWaveSound() override;
    float FirstWaveSoundLength() const override;
    void NewWaveSound() override { PlaySound(_newWaveClip); }
    void SecretPathBuilding() override { PlaySound(_secretPathClip); }
    void PathUpdated() override { PlaySound(_newPathClip); }
    void PlayNodeUIClip() override { PlaySound(_nodeUIClip); }
    void PlayUnitPassedGates() override;
    void StopSound(const SoundClip& sound) override;
    void PlayBossMusic() override;
    void StopBossMusic() override;
    void SetMainGameMusic(int levelId) override;
    void PlayMagicKickSound() override { PlaySound(_magicKickClip); }
    void PlayCallSound() override;
    void StopCallSound() override;
    void PlayUpgradingSound() override { PlaySound(_upgradedTowerClip); }
    void PlayFinalMusic() override { PlaySound(_finalSceneClip); }

    int LaserUsers() const { return _laserLoopedCount; }
    bool IncomingCall() const { return _incomingCall; }
    const SoundClip& CurrentMainGameplayClip() const { return _currentMainGameplayClip; }

protected:
    void Start() override;

private:
    Engine::AudioSource* SourceFor(SoundType type) const;
    void FadeMixerGroup(const std::string& parameter, float duration, float target);
    Engine::Routine PlayGameplayMusicLater();

    Engine::Ref<Engine::AudioSource> _backgroundSource, _eventSource, _towerSource, _enemySource, _projectileSource,
        _spellSource, _UISource, _laserLoopSource, _globalEventSource, _eventWithMuteSource;

    SoundClip _firstWaveClip, _newWaveClip, _beforeWaveMusic, _mainGameplayClip1, _mainGameplayClip2,
        _mainGameplayClip3, _mainMenuClip, _secretPathClip, _newPathClip, _towerSpawnClip, _towerSellClip, _youWinSound,
        _youLoseSound, _extraMoney, _alertClip, _nodeUIClip, _buttonSound, _bossMusicClip, _magicKickClip, _callClip,
        _upgradedTowerClip, _finalSceneClip;
    std::vector<SoundClip> _unitPassedGatesClips;
    float _gameplayMusicDelay = 0; // seconds of game time after the first-wave jingle

    SoundClip _currentMainGameplayClip;
    float _currentBackgroundVolume = 1; // linear, restored when a call ends
    bool _incomingCall = false;
    int _laserLoopedCount = 0;
    std::map<std::string, Engine::RoutineRunner::Id> _fades; // one per mixer parameter
    Engine::RoutineRunner::Id _gameplayMusic = 0;

    IPersistentProgressService* _progressService = nullptr;
    Engine::Device* _device = nullptr;
};

void RegisterSoundComponents();

} // namespace Quillmoor
