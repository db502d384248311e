#pragma once
// How far the player is with one achievement, and the map of all of them that is saved under its own key.

#include "infrastructure/data/Enums.h"
#include "infrastructure/progress/SerializedDictionary.h"

namespace Quillmoor {

class AchievementProgress {
public:
    AchievementProgress() = default;
    explicit AchievementProgress(int targetValue) : _targetValue(targetValue) {}

    int CurrentValue() const { return _currentValue; }
    int TargetValue() const { return _targetValue; }
    bool Collected() const { return _collected; }
    bool Completed() const { return _currentValue == _targetValue; }

    void IncreaseProgress() { ++_currentValue; }
    /// Adds to the current value; the amount raises keep it at the target.
    void AddProgress(int amount) { _currentValue += amount; }
    void RewardCollected() { _collected = true; }

    Saved::Json ToJson() const {
        Saved::Json j = Saved::Json::object();
        j["_currentValue"] = _currentValue;
        j["_targetValue"] = _targetValue;
        j["_collected"] = _collected;
        return j;
    }
    void FromJson(const Saved::Json& j) {
        Saved::Read(j, "_currentValue", _currentValue);
        Saved::Read(j, "_targetValue", _targetValue);
        Saved::Read(j, "_collected", _collected);
    }

private:
    int _currentValue = 0;
    int _targetValue = 1;
    bool _collected = false;
};

class AchievementProgression : public SerializedDictionary<AchievementID, AchievementProgress> {};

} // namespace Quillmoor
