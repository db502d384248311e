/*
 * Carries out the rules by which progress changes and turns the whole of it into JSON and back.
 * PlayerProgress gives each part an object under its own key, and each part reads its fields over
 * the values it already holds. Where later code counts on a range or a shape, repair follows the
 * reading: numbers are clamped, unknown ids dropped, and the fixed set of trees and the fixed
 * number of grades restored. Loading raises no event; in this code only the two dopamine changes
 * do.
 */
#include "infrastructure/progress/PlayerProgress.h"

#include <algorithm>
#include <stdexcept>

namespace Quillmoor {

namespace {

using Saved::Json;
using Saved::Read;
using Saved::Write;

// A value read from a save may be a number that matches no enumerator; the loaders take an empty
// name as the sign of that and drop the entry.
template <class E>
bool IsNamed(E value) {
    return !NameOf(value).empty();
}

// Keeps the order of first insertion; a repeated value changes nothing.
template <class E>
void AppendOnce(std::vector<E>& list, E value) {
    if (std::find(list.begin(), list.end(), value) == list.end())
        list.push_back(value);
}

} // namespace

namespace Saved {

bool ReadValue(const Json& j, UpgradableStat& out) {
    // Only a non-object fails. An object that lacks some fields still succeeds, and those fields
    // keep what out held before.
    if (!j.is_object())
        return false;
    Read(j, "Name", out.Name);
    Read(j, "Value", out.Value);
    Read(j, "FormatType", out.FormatType);
    Read(j, "Units", out.Units);
    Read(j, "Prefix", out.Prefix);
    // A stat number this game does not know is kept as it was saved: lookups by name never match it.
    return true;
}

Json Write(const UpgradableStat& stat) {
    Json j = Json::object();
    // Stored as the enumerator's number, so renumbering the enum would change the meaning of
    // existing saves.
    j["Name"] = int(stat.Name);
    j["Value"] = stat.Value;
    j["FormatType"] = stat.FormatType;
    j["Units"] = stat.Units;
    j["Prefix"] = stat.Prefix;
    return j;
}

} // namespace Saved

// ---- currency ----

void PlayerCurrency::IncreaseDopamine(int value) {
    // Not capped here, so the amount may stand above 9999 until the next spending.
    _dopamineAmount += value;
    OnDopamineAmountChanged.Raise();
}

void PlayerCurrency::DecreaseDopamine(int value) {
    // Asking for more than there is empties the purse instead of failing: 30 less 50 gives 0. The
    // upper bound applies to what remains, so 12000 less 500 gives 9999.
    _dopamineAmount = std::clamp(_dopamineAmount - value, 0, 9999);
    // Raised even when the clamped amount equals the old one.
    OnDopamineAmountChanged.Raise();
}

Json PlayerCurrency::ToJson() const {
    Json j = Json::object();
    j["_dopamineAmount"] = _dopamineAmount;
    return j;
}

void PlayerCurrency::FromJson(const Json& j) {
    // Loading does not raise the change event; NotifyDopamineAmountChanged is there for a caller
    // that wants listeners to refresh.
    Read(j, "_dopamineAmount", _dopamineAmount);
    _dopamineAmount = std::max(_dopamineAmount, 0); // spending never goes below nothing
}

// ---- levels ----

void LevelProgress::SetStarsEarned(int stars) {
    // 0 becomes 1 and 5 becomes 3, so a level that has an entry counts for at least one star.
    _starsEarned = std::clamp(stars, MinStars, MaxStars);
}

Json LevelProgress::ToJson() const {
    Json j = Json::object();
    j["_starsEarned"] = _starsEarned;
    return j;
}

void LevelProgress::FromJson(const Json& j) {
    Read(j, "_starsEarned", _starsEarned);
    // Passes the raw number that was just read through the setter, so a loaded value obeys the
    // same 1..3 range as an earned one.
    SetStarsEarned(_starsEarned);
}

// Keeps the best result: with 2 stars stored, a replay for 1 leaves 2 and a replay for 3 makes it
// 3. The first win creates the entry, and the mere presence of an entry is what IsLevelCompleted
// tests.
void PlayerLevelsProgress::UpdateLevelProgress(LevelID levelID, int stars) {
    if (auto* entry = levelProgression.Find(levelID)) {
        if (entry->StarsEarned() < stars)
            entry->SetStarsEarned(stars);
        return;
    }
    // The test level gets no entry here, so winning it adds no stars and does not mark it
    // completed.
    if (levelID != LevelID::Level_Test)
        levelProgression.Set(levelID, LevelProgress(stars));
}

int PlayerLevelsProgress::GetAllEarnedStars() const {
    int sum = 0;
    for (const auto& [id, level] : levelProgression)
        sum += level.StarsEarned();
    return sum;
}

Json PlayerLevelsProgress::ToJson() const {
    Json j = Json::object();
    j["levelProgression"] = levelProgression.ToJson();
    return j;
}

void PlayerLevelsProgress::FromJson(const Json& j) {
    Read(j, "levelProgression", levelProgression);
    // Only playable levels are ever won; anything else would show as a won level that no scene has.
    levelProgression.RemoveIf([](LevelID id, const LevelProgress&) {
        // Compares enum numbers, so the playable levels must be numbered in one unbroken run from
        // Level_1 to Level_12; a level numbered outside it would lose its progress on every load.
        return int(id) < int(LevelID::Level_1) || int(id) > int(LevelID::Level_12);
    });
}

// ---- talents ----

Json TalentProgression::ToJson() const {
    Json j = Json::object();
    j["ID"] = int(ID);
    j["Status"] = int(Status);
    return j;
}

void TalentProgression::FromJson(const Json& j) {
    Read(j, "ID", ID);
    Read(j, "Status", Status);
    if (!IsNamed(ID))
        ID = TalentID(0); // matches no talent; dropped by the tree
    // The range check relies on NotAvailable having the lowest number and Purchased the highest; a
    // status added outside those two would be reset on load.
    if (int(Status) < int(TalentStatus::NotAvailable) || int(Status) > int(TalentStatus::Purchased))
        Status = TalentStatus::NotAvailable;
}

Json TreeProgress::ToJson() const {
    Json j = Json::object();
    j["_treeProgresses"] = Write(_treeProgresses);
    return j;
}

void TreeProgress::FromJson(const Json& j) {
    Read(j, "_treeProgresses", _treeProgresses);
    // An unknown talent costs only its own entry; the others in the tree stay in their saved
    // order.
    std::erase_if(_treeProgresses, [](const TalentProgression& t) { return !IsNamed(t.ID); });
}

namespace {

// The one table of trees, used both for a fresh start and for repairing a save. Its order is the
// order in which the trees are set, and a tree left out of it is dropped on load.
constexpr std::pair<TreeID, TalentID> TreeRoots[] = {
    {TreeID::SpamChameleon, TalentID::BROAD_COVERAGE},
    {TreeID::TrasholdFirewall, TalentID::DOUBLE_FILTRATION},
    {TreeID::ModeratorsHalt, TalentID::BIG_UPDATE},
    {TreeID::Abilities, TalentID::LOOSE_CONNECTION},
};

// Only the root needs an entry, since a talent without one is reported as NotAvailable by the
// lookups.
TreeProgress RootTree(TalentID root) {
    TreeProgress tree;
    tree._treeProgresses.push_back({root, TalentStatus::Available});
    return tree;
}

} // namespace

void PlayerTalentsProgress::ResetProgress() {
    _progression.Clear();
    for (auto [tree, root] : TreeRoots)
        _progression.Set(tree, RootTree(root));
    // Reset together with the trees, as the purchases those stars paid for are gone.
    _starsSpent = 0;
}

void PlayerTalentsProgress::UpdateTalentStatus(TreeID tree, TalentID talent, TalentStatus status) {
    // A reference into the map, so the changes below reach the stored tree and not a copy.
    auto& entries = _progression.At(tree)._treeProgresses;
    for (auto& entry : entries)
        if (entry.ID == talent) {
            // Changed in place because lookups within a tree stop at the first match; a second
            // entry for the talent would stay hidden behind the old one.
            entry.Status = status;
            return;
        }
    entries.push_back({talent, status});
}

// A talent with no entry yet is NotAvailable, but a tree that is not in the map throws, as in
// UpdateTalentStatus.
TalentStatus PlayerTalentsProgress::GetTalentStatus(TreeID tree, TalentID talent) const {
    for (const auto& entry : _progression.At(tree)._treeProgresses)
        if (entry.ID == talent)
            return entry.Status;
    return TalentStatus::NotAvailable;
}

TalentStatus PlayerTalentsProgress::GetTalentStatus(TalentID talent) const {
    // An entry that is not purchased does not end the search, so a purchase in a later tree is
    // still found. A talent that is merely Available comes back as NotAvailable; the overload that
    // takes a tree tells the two apart.
    for (const auto& [tree, progress] : _progression)
        for (const auto& entry : progress._treeProgresses)
            if (entry.ID == talent && entry.Status == TalentStatus::Purchased)
                return TalentStatus::Purchased;
    return TalentStatus::NotAvailable;
}

Json PlayerTalentsProgress::ToJson() const {
    Json j = Json::object();
    j["_progression"] = _progression.ToJson();
    j["_starsSpent"] = _starsSpent;
    return j;
}

void PlayerTalentsProgress::FromJson(const Json& j) {
    auto it = j.find("_progression");
    // Without a usable map the current trees stay as they are; the spent stars below are read
    // either way.
    if (it != j.end() && it->is_object()) {
        TreeProgression loaded;
        loaded.FromJson(*it);
        // Every tree is looked up by id: a missing one comes back fresh, in its place; unknown trees go.
        TreeProgression repaired;
        // A save with only SpamChameleon and Abilities yields four trees: those two as saved, and
        // the other two with just their root available. Lookups through At depend on all four
        // being there.
        for (auto [tree, root] : TreeRoots) {
            const TreeProgress* saved = loaded.Find(tree);
            repaired.Set(tree, saved ? *saved : RootTree(root));
        }
        _progression = std::move(repaired);
    }
    Read(j, "_starsSpent", _starsSpent);
    _starsSpent = std::max(_starsSpent, 0);
}

// ---- narrative ----

Json PlayerNarrativeProgress::ToJson() const {
    Json j = Json::object();
    j["_playerName"] = _playerName;
    j["_playerAvatarName"] = _playerAvatarName;
    j["_sorvaneAvatarName"] = _sorvaneAvatarName;
    j["_loginPassed"] = _loginPassed;
    j["_rateAppStatus"] = _rateAppStatus;
    return j;
}

// The fields do not depend on one another, so they are taken as read, with no repair afterwards.
void PlayerNarrativeProgress::FromJson(const Json& j) {
    Read(j, "_playerName", _playerName);
    Read(j, "_playerAvatarName", _playerAvatarName);
    Read(j, "_sorvaneAvatarName", _sorvaneAvatarName);
    Read(j, "_loginPassed", _loginPassed);
    Read(j, "_rateAppStatus", _rateAppStatus);
}

// ---- bestiary ----

void PlayerBestiaryProgress::AddNewEnemyType(EnemyType type) {
    AppendOnce(_enemyInBestiary, type);
}
void PlayerBestiaryProgress::CollectEnemyReward(EnemyType type) {
    // The reward list is separate from the list of known enemies; collecting here does not add the
    // enemy to the bestiary or check that it is there.
    AppendOnce(_enemyRewardCollected, type);
}

Json PlayerBestiaryProgress::ToJson() const {
    Json j = Json::object();
    j["_enemyInBestiary"] = Write(_enemyInBestiary);
    j["_enemyRewardCollected"] = Write(_enemyRewardCollected);
    return j;
}

// Both lists are filtered after reading, through pointers, so the members themselves are cleaned
// and not copies of them.
void PlayerBestiaryProgress::FromJson(const Json& j) {
    Read(j, "_enemyInBestiary", _enemyInBestiary);
    Read(j, "_enemyRewardCollected", _enemyRewardCollected);
    // The bestiary shows each kind by its record: a kind that does not exist would fail that lookup.
    for (auto* list : {&_enemyInBestiary, &_enemyRewardCollected})
        std::erase_if(*list, [](EnemyType t) { return !IsNamed(t); });
}

// ---- towers ----

void GradeProgress::LevelUpGrade(std::vector<UpgradableStat> statBoost) {
    // Replaces the list instead of adding to it, so the caller must pass totals: after a bonus of
    // 5, buying 3 more means passing 8. The way to do that is to change the copy from
    // CurrentStatsBoost and hand it back.
    _currentStatsBoost = std::move(statBoost);
    ++_currentGradeLevel;
}

Json GradeProgress::ToJson() const {
    Json j = Json::object();
    j["_currentGradeLevel"] = _currentGradeLevel;
    j["_currentStatsBoost"] = Write(_currentStatsBoost);
    return j;
}

void GradeProgress::FromJson(const Json& j) {
    Read(j, "_currentGradeLevel", _currentGradeLevel);
    Read(j, "_currentStatsBoost", _currentStatsBoost);
    // Only the level is repaired; the boost list keeps the length it was read with.
    _currentGradeLevel = std::max(_currentGradeLevel, 0);
}

void TowerProgress::SetAvailableGrades(int grades) {
    // 0 becomes 1 and 7 becomes 5, so a tower set through here has at least its first grade.
    _availableGrades = std::clamp(grades, MinGrades, MaxGrades);
}

Json TowerProgress::ToJson() const {
    Json j = Json::object();
    j["_availableGrades"] = _availableGrades;
    j["_gradeProgression"] = Write(_gradeProgression);
    return j;
}

void TowerProgress::FromJson(const Json& j) {
    Read(j, "_availableGrades", _availableGrades);
    // The list may come back with any length. The resize at the end fills a short one with
    // unbought grades at level 0 and cuts a long one: three saved grades gain two fresh ones, and
    // a sixth is lost.
    Read(j, "_gradeProgression", _gradeProgression);
    SetAvailableGrades(_availableGrades);
    // Grades are looked up by index 0..4: always exactly five.
    _gradeProgression.resize(GradeCount);
}

// A new player starts with three towers at one grade each, all of them in the shop. That leaves
// one of the four automatic slots for the first tower unlocked later.
PlayerTowersProgress::PlayerTowersProgress() {
    for (TowerID id : {TowerID::SpamControl, TowerID::Moderator, TowerID::Trashold})
        _towerProgression.Set(id, TowerProgress(1));
    _towersSetInShop = {TowerID::SpamControl, TowerID::Moderator, TowerID::Trashold};
}

void PlayerTowersProgress::UpdateTowerProgression(const std::vector<TowerProgressWriters>& writers) {
    for (const auto& writer : writers) {
        if (auto* tower = _towerProgression.Find(writer.towerID)) {
            // Grades only go up: replaying an early level that grants 2 leaves a tower with 4 as
            // it was.
            if (tower->AvailableGrades() < writer.availableGrades)
                tower->SetAvailableGrades(writer.availableGrades);
            // A tower that is already unlocked skips the shop step, so one the player took out of
            // the shop is not put back by winning again.
            continue;
        }
        _towerProgression.Set(writer.towerID, TowerProgress(writer.availableGrades));
        // With three towers in the shop the new one becomes the fourth; with four it is unlocked
        // but stays out. The size is checked anew for each writer, so of two towers unlocked at
        // once only the first may get in.
        if (_towersSetInShop.size() < AutoShopSlots)
            _towersSetInShop.push_back(writer.towerID);
    }
}

Json PlayerTowersProgress::ToJson() const {
    Json j = Json::object();
    j["_towerProgression"] = _towerProgression.ToJson();
    j["_towersSetInShop"] = Write(_towersSetInShop);
    return j;
}

void PlayerTowersProgress::FromJson(const Json& j) {
    Read(j, "_towerProgression", _towerProgression);
    Read(j, "_towersSetInShop", _towersSetInShop);
    // Must come before the shop is rebuilt, because the shop keeps only towers that still have
    // progress.
    _towerProgression.RemoveIf([](TowerID id, const TowerProgress&) { return !IsNamed(id); });
    // The shop builds each slot from the tower's progress: a tower that is not unlocked, or one listed twice,
    // has no place there.
    std::vector<TowerID> shop;
    // The first mention keeps its place: with SpamControl and Moderator unlocked, a saved shop of
    // Moderator, Trashold, Moderator becomes just Moderator.
    for (TowerID id : _towersSetInShop)
        if (_towerProgression.Contains(id) && std::find(shop.begin(), shop.end(), id) == shop.end())
            shop.push_back(id);
    _towersSetInShop = std::move(shop);
}

// ---- tutorials ----

void TutorialProgress::AddNewTutorial(TutorialWindowID id) {
    // Showing the same tutorial again leaves the list, and so the save, unchanged.
    AppendOnce(_openTutorials, id);
}

Json TutorialProgress::ToJson() const {
    Json j = Json::object();
    // A fresh record already holds None, so the list is written with one element before any
    // tutorial is added.
    j["_openTutorials"] = Write(_openTutorials);
    return j;
}

void TutorialProgress::FromJson(const Json& j) {
    Read(j, "_openTutorials", _openTutorials);
}

// ---- settings ----

Json PlayerSettings::ToJson() const {
    Json j = Json::object();
    j["soundVolume"] = soundVolume;
    j["musicVolume"] = musicVolume;
    j["soundOn"] = soundOn;
    j["musicOn"] = musicOn;
    j["demoEndShown"] = demoEndShown;
    // Written as an index, so the order of the locales must hold between runs for the choice to
    // keep its meaning.
    j["savedLanguage"] = savedLanguage;
    j["effects"] = effects;
    j["vibro"] = vibro;
    return j;
}

void PlayerSettings::FromJson(const Json& j) {
    Read(j, "soundVolume", soundVolume);
    Read(j, "musicVolume", musicVolume);
    Read(j, "soundOn", soundOn);
    Read(j, "musicOn", musicOn);
    Read(j, "demoEndShown", demoEndShown);
    Read(j, "savedLanguage", savedLanguage);
    Read(j, "effects", effects);
    Read(j, "vibro", vibro);
    // Volumes are clamped only on load: 1.5 becomes 1 and -0.2 becomes 0. The fields are public,
    // so code that sets them directly must keep to 0..1 itself.
    soundVolume = std::clamp(soundVolume, 0.0f, 1.0f);
    musicVolume = std::clamp(musicVolume, 0.0f, 1.0f);
}

// ---- the whole progress ----

PlayerProgress::PlayerProgress() = default;

Json PlayerProgress::ToJson() const {
    Json j = Json::object();
    // The JSON type keeps insertion order, so the order of these lines is the order of the parts
    // in the saved text. Each key must match the one used in FromJson.
    j["Currency"] = Currency.ToJson();
    j["LevelsProgress"] = LevelsProgress.ToJson();
    j["TalentsProgress"] = TalentsProgress.ToJson();
    j["NarrativeProgress"] = NarrativeProgress.ToJson();
    j["BestiaryProgress"] = BestiaryProgress.ToJson();
    j["TowersProgress"] = TowersProgress.ToJson();
    j["TutorialProgress"] = TutorialProgress.ToJson();
    j["PlayerSettings"] = PlayerSettings.ToJson();
    return j;
}

void PlayerProgress::FromJson(const Json& j) {
    // Thrown before any part is touched, so on this failure the progress is still what it was.
    if (!j.is_object())
        throw std::invalid_argument("the saved progress is not a JSON object");
    auto part = [&](const char* key, auto& record) {
        auto it = j.find(key);
        // A damaged part is skipped without an error: if Currency is a number instead of an
        // object, dopamine keeps its current value and the other parts still load.
        if (it != j.end() && it->is_object())
            record.FromJson(*it);
    };
    part("Currency", Currency);
    part("LevelsProgress", LevelsProgress);
    part("TalentsProgress", TalentsProgress);
    part("NarrativeProgress", NarrativeProgress);
    part("BestiaryProgress", BestiaryProgress);
    part("TowersProgress", TowersProgress);
    part("TutorialProgress", TutorialProgress);
    part("PlayerSettings", PlayerSettings);
}

} // namespace Quillmoor
