/*
 * Holds the running level's money, health, dopamine and game speed, and reports money and health
 * changes through events. Init copies the start values into the running ones, the other methods
 * keep them in range, and Reset drops both listeners and values.
 */
#include "world/Stats.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace Quillmoor {

namespace {
constexpr float NormalSpeed = 1;
constexpr float DoubleSpeed = 2;
} // namespace

void Stats::Init(int startRating) {
    _playerDead = false;
    _isInGameLoop = true;
    _money = startRating;
    _healthPoints = _startHealthPoints;
    _startHealth = _startHealthPoints;
    _earlyWaveMoney = _moneyForEarlyWave;
    _timeBetweenWaves = _timeBtsWaves;
    _dopamineDropRate = MinDopamineDropRate;
    _dopaminePoints = 0;
    _currentGameSpeed = NormalSpeed;
    // Raised after all values are set, so listeners read the new level. A change of 0 refreshes
    // displays without counting as damage: GameProcess reacts to values below zero.
    OnMoneyChanged(0);
    OnHealthChanged(0);
}

void Stats::IncreaseMoney(int moneyAmount) {
    // A negative amount becomes 0, so this method cannot take money away.
    const int amount = std::clamp(moneyAmount, 0, MaxAmount);
    _money += amount;
    OnMoneyChanged(amount);
}

void Stats::DecreaseMoney(int moneyAmount) {
    _money = std::clamp(_money - moneyAmount, 0, MaxAmount);
    OnMoneyChanged(-moneyAmount);
}

void Stats::DecreaseHealth(int healthAmount) {
    _healthPoints = std::clamp(_healthPoints - healthAmount, 0, MaxAmount);
    // Listeners get the full damage, not the health actually lost: 5 damage at 3 health leaves 0
    // and reports -5.
    OnHealthChanged(-healthAmount);
    // Later hits at zero health still report damage, but death is not announced again until Init
    // or Reset clears the flag.
    if (_healthPoints == 0 && !_playerDead) {
        OnPlayerDead();
        _playerDead = true;
    }
}

void Stats::IncreaseDopamine(int ratingAmount) {
    // The fraction is kept: at a rate of 1.5, an amount of 3 adds 4.5 points. GameProcess cuts it
    // off when it transfers the total.
    _dopaminePoints = std::clamp(_dopaminePoints + DopamineDropRate() * float(ratingAmount), 0.0f, float(MaxAmount));
}

void Stats::DecreaseDopamine(int dopamineAmount) {
    // A cost above the balance is refused whole rather than cut to fit: taking 5 from 4 leaves 4.
    if (_dopaminePoints - float(dopamineAmount) >= 0)
        _dopaminePoints -= float(dopamineAmount);
}

void Stats::IncreaseDopamineDropRate(float boost) {
    _dopamineDropRate = std::clamp(_dopamineDropRate + boost, MinDopamineDropRate, MaxDopamineDropRate);
}

void Stats::DecreaseDopamineDropRate(float boost) {
    _dopamineDropRate = std::clamp(_dopamineDropRate - boost, MinDopamineDropRate, MaxDopamineDropRate);
}

void Stats::SpeedUpGame() {
    Engine::Time::SetTimeScale(DoubleSpeed);
    // Remembered apart from the time scale, so the chosen speed can be restored after the clock
    // has been stopped.
    _currentGameSpeed = DoubleSpeed;
}

void Stats::DefaultGameSpeed() {
    Engine::Time::SetTimeScale(NormalSpeed);
    _currentGameSpeed = NormalSpeed;
}

void Stats::GameLoopLeft() {
    _isInGameLoop = false;
}

void Stats::Reset() {
    // The listeners go first and no event is raised, so nobody is told of the zeros below.
    OnMoneyChanged.Clear();
    OnHealthChanged.Clear();
    OnPlayerDead.Clear();
    _money = _healthPoints = _startHealth = _earlyWaveMoney = _timeBetweenWaves = 0;
    _dopaminePoints = 0;
    _dopamineDropRate = MinDopamineDropRate;
    _currentGameSpeed = NormalSpeed;
    _isInGameLoop = false;
    _playerDead = false;
}

} // namespace Quillmoor
