#pragma once
// The player's side of one level: the rating to build with, the health left, the dopamine collected, the time
// between waves, the bonus for calling a wave early and the game speed. The values and events are static, so
// every part of the level reads and changes them without a reference; the one instance carries the level's
// starting values and resets the rest when the level starts.

#include "engine/core/Event.h"
#include "engine/scene/Fields.h"

namespace Quillmoor {

class Stats {
public:
    static void Describe(Engine::Fields<Stats>& fields) {
        fields("_startHealthPoints", &Stats::_startHealthPoints);
        fields("_moneyForEarlyWave", &Stats::_moneyForEarlyWave);
        fields("_timeBtsWaves", &Stats::_timeBtsWaves);
    }

    static constexpr int MaxAmount = 9999;
    static constexpr float MinDopamineDropRate = 0.05f;
    static constexpr float MaxDopamineDropRate = 1.0f;

    /// A new level: full health, the given rating, nothing collected, normal speed (the clock is not touched).
    void Init(int startRating);

    static int Money() { return _money; }
    static int HealthPoints() { return _healthPoints; }
    static int StartHealthPoints() { return _startHealth; }
    static int MoneyForEarlyWave() { return _earlyWaveMoney; }
    /// Seconds of the countdown between waves.
    static int TimeBtsWaves() { return _timeBetweenWaves; }
    static float DopaminePoints() { return _dopaminePoints; }
    /// The time scale a resume goes back to: 1, or 2 while sped up.
    static float CurrentGameSpeed() { return _currentGameSpeed; }
    static bool IsInGameLoop() { return _isInGameLoop; }

    /// Clamped to 0..9999 before it is added; the total is not.
    static void IncreaseMoney(int moneyAmount);
    /// The total is clamped to 0..9999; the change reported is the full amount.
    static void DecreaseMoney(int moneyAmount);
    static void DecreaseHealth(int healthAmount);
    /// The share of a kill's rating that becomes dopamine.
    static void IncreaseDopamine(int ratingAmount);
    /// Only when enough is collected.
    static void DecreaseDopamine(int dopamineAmount);
    static void IncreaseDopamineDropRate(float boost);
    static void DecreaseDopamineDropRate(float boost);
    static void SpeedUpGame();
    static void DefaultGameSpeed();
    static void GameLoopLeft();

    /// The signed change of the rating, never the new total.
    static inline Engine::Event<int> OnMoneyChanged;
    /// The signed change of the health.
    static inline Engine::Event<int> OnHealthChanged;
    /// Once a level, when the health first reaches 0.
    static inline Engine::Event<> OnPlayerDead;

    /// Forgets the handlers and the values of the last level: a test world starts clean with it.
    static void Reset();

private:
    static float DopamineDropRate() { return _dopamineDropRate; }

    int _startHealthPoints = 20;
    int _moneyForEarlyWave = 20;
    int _timeBtsWaves = 15; // seconds

    static inline int _money = 0;
    static inline int _healthPoints = 0;
    static inline int _startHealth = 0;
    static inline int _earlyWaveMoney = 0;
    static inline int _timeBetweenWaves = 0;
    static inline float _dopaminePoints = 0;
    static inline float _dopamineDropRate = MinDopamineDropRate;
    static inline float _currentGameSpeed = 1;
    static inline bool _isInGameLoop = false;
    static inline bool _playerDead = false;
};

} // namespace Quillmoor
