#pragma once
// The player's saved progress: dopamine, won levels, talents, the profile, the bestiary, unlocked towers and
// their bought upgrades, shown tutorials and the settings. One live object for the run, changed in place by the
// code that owns each rule and saved by it at once. ToJson writes the saved text key by key; FromJson reads one
// back, giving absent fields their fresh values and repairing what a later lookup would trip over.

#include "engine/core/Event.h"
#include "infrastructure/data/Enums.h"
#include "infrastructure/data/UpgradableStat.h"
#include "infrastructure/progress/SerializedDictionary.h"

#include <string>
#include <vector>

namespace Quillmoor {

class PlayerCurrency {
public:
    int DopamineAmount() const { return _dopamineAmount; }
    /// No upper bound.
    void IncreaseDopamine(int value);
    /// Keeps the amount within 0..9999.
    void DecreaseDopamine(int value);
    void NotifyDopamineAmountChanged() { OnDopamineAmountChanged.Raise(); }

    Engine::Event<> OnDopamineAmountChanged;

    Saved::Json ToJson() const;
    void FromJson(const Saved::Json& j);

private:
    int _dopamineAmount = 0;
};

class LevelProgress {
public:
    static constexpr int MinStars = 1, MaxStars = 3;
    LevelProgress() = default;
    explicit LevelProgress(int stars) { SetStarsEarned(stars); }
    int StarsEarned() const { return _starsEarned; }
    void SetStarsEarned(int stars);

    Saved::Json ToJson() const;
    void FromJson(const Saved::Json& j);

private:
    int _starsEarned = MinStars;
};

using LevelProgression = SerializedDictionary<LevelID, LevelProgress>;

class PlayerLevelsProgress {
public:
    void UpdateLevelProgress(LevelID levelID, int stars);
    bool IsLevelCompleted(LevelID levelID) const { return levelProgression.Contains(levelID); }
    const LevelProgress* GetLevelProgress(LevelID levelID) const { return levelProgression.Find(levelID); }
    int GetAllEarnedStars() const;

    LevelProgression levelProgression;

    Saved::Json ToJson() const;
    void FromJson(const Saved::Json& j);
};

struct TalentProgression {
    TalentID ID = TalentID::BROAD_COVERAGE;
    TalentStatus Status = TalentStatus::NotAvailable;

    Saved::Json ToJson() const;
    void FromJson(const Saved::Json& j);
};

struct TreeProgress {
    std::vector<TalentProgression> _treeProgresses;

    Saved::Json ToJson() const;
    void FromJson(const Saved::Json& j);
};

using TreeProgression = SerializedDictionary<TreeID, TreeProgress>;

class PlayerTalentsProgress {
public:
    PlayerTalentsProgress() { ResetProgress(); }

    /// Four empty trees with their roots available, no stars spent.
    void ResetProgress();
    /// Throws std::out_of_range for a tree that is not in the map.
    void UpdateTalentStatus(TreeID tree, TalentID talent, TalentStatus status);
    TalentStatus GetTalentStatus(TreeID tree, TalentID talent) const;
    /// Purchased when any tree holds it purchased; never Available.
    TalentStatus GetTalentStatus(TalentID talent) const;
    void AddSpentStars(int stars) { _starsSpent += stars; }
    int StarsSpent() const { return _starsSpent; }
    const TreeProgression& Progression() const { return _progression; }

    Saved::Json ToJson() const;
    void FromJson(const Saved::Json& j);

private:
    TreeProgression _progression;
    int _starsSpent = 0;
};

class PlayerNarrativeProgress {
public:
    const std::string& PlayerName() const { return _playerName; }
    const std::string& PlayerAvatarName() const { return _playerAvatarName; }
    const std::string& SorvaneAvatarName() const { return _sorvaneAvatarName; }
    bool LoginPassed() const { return _loginPassed; }
    int RateAppStatus() const { return _rateAppStatus; }
    void SetPlayerName(std::string name) { _playerName = std::move(name); }
    void SetPlayerAvatar(std::string name) { _playerAvatarName = std::move(name); }
    void SetSorvaneAvatar(std::string name) { _sorvaneAvatarName = std::move(name); }
    void SetLoginPassed() { _loginPassed = true; }
    /// 0 not asked, 1 declined, 2 rated or feedback sent.
    void SetRateAppShown(int status) { _rateAppStatus = status; }

    Saved::Json ToJson() const;
    void FromJson(const Saved::Json& j);

private:
    std::string _playerName = "Player";
    std::string _playerAvatarName;
    std::string _sorvaneAvatarName;
    bool _loginPassed = false;
    int _rateAppStatus = 0;
};

class PlayerBestiaryProgress {
public:
    const std::vector<EnemyType>& EnemyInBestiary() const { return _enemyInBestiary; }
    const std::vector<EnemyType>& EnemyRewardCollected() const { return _enemyRewardCollected; }
    void AddNewEnemyType(EnemyType type);
    void CollectEnemyReward(EnemyType type);

    Saved::Json ToJson() const;
    void FromJson(const Saved::Json& j);

private:
    std::vector<EnemyType> _enemyInBestiary;
    std::vector<EnemyType> _enemyRewardCollected;
};

class GradeProgress {
public:
    static constexpr int DefaultStatCount = 4;
    GradeProgress() : _currentStatsBoost(DefaultStatCount) {}

    int CurrentGradeLevel() const { return _currentGradeLevel; }
    /// A copy that the caller may change freely.
    std::vector<UpgradableStat> CurrentStatsBoost() const { return _currentStatsBoost; }
    /// The list becomes the grade's summed increases; one more level bought.
    void LevelUpGrade(std::vector<UpgradableStat> statBoost);

    Saved::Json ToJson() const;
    void FromJson(const Saved::Json& j);

private:
    int _currentGradeLevel = 0;
    std::vector<UpgradableStat> _currentStatsBoost;
};

class TowerProgress {
public:
    static constexpr int GradeCount = 5; // index 4 is the alternative fourth grade
    static constexpr int MinGrades = 1, MaxGrades = 5;

    TowerProgress() : _gradeProgression(GradeCount) {}
    /// Stored as given.
    explicit TowerProgress(int availableGrades) : _availableGrades(availableGrades), _gradeProgression(GradeCount) {}

    int AvailableGrades() const { return _availableGrades; }
    void SetAvailableGrades(int grades);
    std::vector<GradeProgress>& GradeProgression() { return _gradeProgression; }
    const std::vector<GradeProgress>& GradeProgression() const { return _gradeProgression; }

    Saved::Json ToJson() const;
    void FromJson(const Saved::Json& j);

private:
    int _availableGrades = MinGrades;
    std::vector<GradeProgress> _gradeProgression;
};

using TowerProgression = SerializedDictionary<TowerID, TowerProgress>;

/// What winning a level unlocks of one tower.
struct TowerProgressWriters {
    TowerID towerID = TowerID::SpamControl;
    int availableGrades = 1;
};

class PlayerTowersProgress {
public:
    static constexpr size_t AutoShopSlots = 4; // a newly unlocked tower joins a shop set of at most three

    PlayerTowersProgress();

    TowerProgression& Progression() { return _towerProgression; }
    const TowerProgression& Progression() const { return _towerProgression; }
    const std::vector<TowerID>& TowersSetInShop() const { return _towersSetInShop; }
    int AvailableTowers() const { return int(_towerProgression.Count()); }
    void SetTowersInShop(std::vector<TowerID> towers) { _towersSetInShop = std::move(towers); }
    void UpdateTowerProgression(const std::vector<TowerProgressWriters>& writers);

    Saved::Json ToJson() const;
    void FromJson(const Saved::Json& j);

private:
    TowerProgression _towerProgression;
    std::vector<TowerID> _towersSetInShop;
};

class TutorialProgress {
public:
    TutorialProgress() : _openTutorials{TutorialWindowID::None} {}
    const std::vector<TutorialWindowID>& OpenTutorials() const { return _openTutorials; }
    void AddNewTutorial(TutorialWindowID id);

    Saved::Json ToJson() const;
    void FromJson(const Saved::Json& j);

private:
    std::vector<TutorialWindowID> _openTutorials;
};

struct PlayerSettings {
    float soundVolume = 1; // linear, 0..1
    float musicVolume = 1;
    bool soundOn = true;
    bool musicOn = true;
    bool demoEndShown = false;
    int savedLanguage = -1; // index into the locales; -1 while none was chosen
    bool effects = true;
    bool vibro = true;

    Saved::Json ToJson() const;
    void FromJson(const Saved::Json& j);
};

/// Bought dopamine increases of one grade as the tower menu keeps them; not part of the saved progress.
struct TowerUpgradeProgress {
    std::vector<UpgradableStat> LevelUpStats;
};

class PlayerProgress {
public:
    PlayerProgress();
    PlayerProgress(const PlayerProgress&) = delete;
    PlayerProgress& operator=(const PlayerProgress&) = delete;

    ::Quillmoor::PlayerCurrency Currency;
    ::Quillmoor::PlayerLevelsProgress LevelsProgress;
    ::Quillmoor::PlayerTalentsProgress TalentsProgress;
    ::Quillmoor::PlayerNarrativeProgress NarrativeProgress;
    ::Quillmoor::PlayerBestiaryProgress BestiaryProgress;
    ::Quillmoor::PlayerTowersProgress TowersProgress;
    ::Quillmoor::TutorialProgress TutorialProgress;
    ::Quillmoor::PlayerSettings PlayerSettings;

    Saved::Json ToJson() const;
    /// Reads a saved text over this fresh progress; throws std::invalid_argument when it is not a JSON object.
    void FromJson(const Saved::Json& j);
};

} // namespace Quillmoor
