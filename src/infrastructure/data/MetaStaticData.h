#pragma once
// The smaller configuration records: talents and their values, achievements with their targets, the random
// events with their roll timers, and the chat's pictures and message bubbles.

#include "infrastructure/data/Enums.h"
#include "infrastructure/data/StaticRecord.h"

#include "engine/scene/Fields.h"

#include <string>
#include <vector>

namespace Engine {
class Template;
struct Sprite;
} // namespace Engine

namespace Quillmoor {

// ---- talents ----

class TalentStaticData : public StaticRecord {
public:
    static void Describe(Engine::Fields<TalentStaticData>&) {}
};

class SingleValueTalentData : public TalentStaticData {
public:
    static void Describe(Engine::Fields<SingleValueTalentData>& fields) {
        fields("TalentValue", &SingleValueTalentData::TalentValue);
    }
    std::string_view KindName() const override { return "SingleValueTalentData"; }
    float TalentValue = 5;
};

class DurationTalentData : public TalentStaticData {
public:
    static void Describe(Engine::Fields<DurationTalentData>& fields) {
        fields("Duration", &DurationTalentData::Duration);
        fields("TalentValue", &DurationTalentData::TalentValue);
    }
    std::string_view KindName() const override { return "DurationTalentData"; }
    float Duration = 5;
    float TalentValue = 5;
};

class DurationChanceTalentData : public SingleValueTalentData {
public:
    static void Describe(Engine::Fields<DurationChanceTalentData>& fields) {
        fields.Base<SingleValueTalentData>();
        fields("TriggerChance", &DurationChanceTalentData::TriggerChance);
        fields("Duration", &DurationChanceTalentData::Duration);
    }
    std::string_view KindName() const override { return "DurationChanceTalentData"; }
    float TriggerChance = 0.05f;
    float Duration = 5;
};

// ---- achievements ----

class AchievementStaticData : public StaticRecord {
public:
    static void Describe(Engine::Fields<AchievementStaticData>&) {}
};

/// A counting achievement: the count it is reached at.
class AchievementValueStaticData : public AchievementStaticData {
public:
    static void Describe(Engine::Fields<AchievementValueStaticData>& fields) {
        fields("_achievementValue", &AchievementValueStaticData::_achievementValue);
    }
    std::string_view KindName() const override { return "AchievementValueStaticData"; }
    int AchievementValue() const { return _achievementValue; }

private:
    int _achievementValue = 1;
};

/// An achievement tied to one level.
class AchievementLevelStaticData : public AchievementStaticData {
public:
    static void Describe(Engine::Fields<AchievementLevelStaticData>& fields) {
        fields("_levelID", &AchievementLevelStaticData::_levelID);
    }
    std::string_view KindName() const override { return "AchievementLevelStaticData"; }
    Quillmoor::LevelID LevelID() const { return _levelID; }

private:
    Quillmoor::LevelID _levelID{};
};

// ---- random events ----

/// A random event that can start in later levels: rolled every few seconds against its chance.
class RandomEventStaticData : public StaticRecord {
public:
    static void Describe(Engine::Fields<RandomEventStaticData>& fields) {
        fields("_levelToOpen", &RandomEventStaticData::_levelToOpen);
        fields("_activateChance", &RandomEventStaticData::_activateChance);
        fields("_activateTimeCheck", &RandomEventStaticData::_activateTimeCheck);
    }

    LevelID LevelToOpen() const { return _levelToOpen; }
    float ActivateChance() const { return _activateChance; }
    /// Seconds left until the next roll; run time only.
    float EventCheckTimer = 0;

    /// Runs the roll timer down by this frame's scaled time, past zero until it is reset.
    void TimerTick();
    void ResetTimer() { EventCheckTimer = _activateTimeCheck; }

private:
    LevelID _levelToOpen{};
    float _activateChance = 0;
    float _activateTimeCheck = 0; // seconds between two rolls
};

class RandomCallStaticData : public RandomEventStaticData {
public:
    static void Describe(Engine::Fields<RandomCallStaticData>& fields) {
        fields.Base<RandomEventStaticData>();
        fields("_timeOutDelay", &RandomCallStaticData::_timeOutDelay);
    }
    std::string_view KindName() const override { return "RandomCallStaticData"; }
    float TimeOutDelay() const { return _timeOutDelay; }

private:
    float _timeOutDelay = 7; // seconds before an unanswered call goes away
};

class WindEventStaticData : public RandomEventStaticData {
public:
    static void Describe(Engine::Fields<WindEventStaticData>& fields) {
        fields.Base<RandomEventStaticData>();
        fields("_speedBoost", &WindEventStaticData::_speedBoost);
        fields("_duration", &WindEventStaticData::_duration);
    }
    std::string_view KindName() const override { return "WindEventStaticData"; }
    /// The factor the wind gives the enemies' speed.
    float SpeedBoost() const { return 1 + _speedBoost; }
    float Duration() const { return _duration; }

private:
    float _speedBoost = 0.25f;
    float _duration = 3; // seconds
};

// ---- the chat ----

/// The chat's and the finale's avatar pictures and message bubbles.
class ChatWindowData : public StaticRecord {
public:
    static void Describe(Engine::Fields<ChatWindowData>& fields) {
        fields("_avatars", &ChatWindowData::_avatars);
        fields("_playerMessagePrefab", &ChatWindowData::_playerMessagePrefab);
        fields("_sorvaneMessagePrefab", &ChatWindowData::_sorvaneMessagePrefab);
        fields("_callMessagePrefab", &ChatWindowData::_callMessagePrefab);
        fields("_messageSplitter", &ChatWindowData::_messageSplitter);
    }
    std::string_view KindName() const override { return "ChatWindowData"; }

    /// The picture whose name (its key's last part, without extension) is exactly avatarName, else the first;
    /// throws when there are no pictures.
    const Engine::AssetKey<Engine::Sprite>& GetAvatarByName(std::string_view avatarName) const;

    const Engine::AssetKey<Engine::Template>& PlayerMessagePrefab() const { return _playerMessagePrefab; }
    const Engine::AssetKey<Engine::Template>& SorvaneMessagePrefab() const { return _sorvaneMessagePrefab; }
    const Engine::AssetKey<Engine::Template>& CallMessagePrefab() const { return _callMessagePrefab; }
    const Engine::AssetKey<Engine::Template>& MessageSplitter() const { return _messageSplitter; }

private:
    std::vector<Engine::AssetKey<Engine::Sprite>> _avatars;
    Engine::AssetKey<Engine::Template> _playerMessagePrefab;
    Engine::AssetKey<Engine::Template> _sorvaneMessagePrefab;
    Engine::AssetKey<Engine::Template> _callMessagePrefab;
    Engine::AssetKey<Engine::Template> _messageSplitter;
};

} // namespace Quillmoor
