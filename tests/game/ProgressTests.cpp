/*
 * Checks how player progress is written to a settings store and read back: the exact JSON text,
 * recovery from damaged text, repair of ids and ranges, and the rules the records apply when
 * updated. Most tests use Saves, changing the live progress, calling SaveMainProgress and then
 * comparing the stored text or the PlayerProgress that LoadMainProgress returns. Others write text
 * straight into the store to play a damaged or incomplete save. RecordRules needs no store and
 * works on a bare PlayerProgress.
 */
#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "infrastructure/helpers/LocalizationHelper.h"
#include "infrastructure/helpers/StatExtensions.h"
#include "infrastructure/progress/SaveLoadService.h"

#include <gtest/gtest.h>

using namespace Quillmoor;
using Engine::Json;

namespace {

// The order of members matters: saves is built from progress and the store, so both must be
// declared above it. Each test gets its own in-memory store and so starts with no keys.
struct Saves {
    std::unique_ptr<Engine::SettingsStore> store = Engine::SettingsStore::InMemory();
    PersistentProgressService progress;
    SaveLoadService saves{progress, *store};
};

// Lists keys in iteration order. The expected lists are not alphabetical, so comparing them relies
// on Json keeping the order of the text.
std::vector<std::string> Keys(const Json& j) {
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

} // namespace

// Pins the saved format to the letter: renaming, moving or adding a key, or changing a starting
// value, shows up here.
TEST(PlayerProgress, FreshTextHasEveryKeyInOrder) {
    Saves s;
    s.saves.SaveMainProgress();
    Json j = Json::parse(s.store->GetString("PlayerProgress"));
    // Works as a whitespace check because no fresh value, such as the name "Player", contains a
    // space.
    EXPECT_EQ(s.store->GetString("PlayerProgress").find(' '), std::string::npos) << "compact, no whitespace";
    EXPECT_EQ(Keys(j),
              (std::vector<std::string>{"Currency", "LevelsProgress", "TalentsProgress", "NarrativeProgress",
                                        "BestiaryProgress", "TowersProgress", "TutorialProgress", "PlayerSettings"}));
    EXPECT_EQ(j["Currency"].dump(), R"({"_dopamineAmount":0})");
    EXPECT_EQ(j["LevelsProgress"].dump(), R"({"levelProgression":{"keyData":[],"valueData":[]}})");
    // Maps are saved as two parallel lists matched by position: key 0 goes with the tree that
    // holds talent 1, key 3 with the one that holds talent 16. A fresh tree has a single talent
    // entry.
    EXPECT_EQ(j["TalentsProgress"].dump(),
              R"({"_progression":{"keyData":[0,1,2,3],"valueData":[{"_treeProgresses":[{"ID":1,"Status":1}]},)"
              R"({"_treeProgresses":[{"ID":6,"Status":1}]},{"_treeProgresses":[{"ID":12,"Status":1}]},)"
              R"({"_treeProgresses":[{"ID":16,"Status":1}]}]},"_starsSpent":0})");
    EXPECT_EQ(Keys(j["NarrativeProgress"]),
              (std::vector<std::string>{"_playerName", "_playerAvatarName", "_sorvaneAvatarName", "_loginPassed",
                                        "_rateAppStatus"}));
    EXPECT_EQ(j["NarrativeProgress"]["_playerName"], "Player");
    EXPECT_EQ(j["BestiaryProgress"].dump(), R"({"_enemyInBestiary":[],"_enemyRewardCollected":[]})");
    const Json& towers = j["TowersProgress"];
    EXPECT_EQ(Keys(towers), (std::vector<std::string>{"_towerProgression", "_towersSetInShop"}));
    EXPECT_EQ(towers["_towerProgression"]["keyData"].dump(), "[0,1,2]");
    EXPECT_EQ(towers["_towersSetInShop"].dump(), "[0,1,2]");
    const Json& tower = towers["_towerProgression"]["valueData"][0];
    // One grade is available at first, yet records for all five exist from the start, each with
    // four blank stats. Index 4 below is the last of them.
    EXPECT_EQ(tower["_availableGrades"], 1);
    ASSERT_EQ(tower["_gradeProgression"].size(), 5u);
    EXPECT_EQ(tower["_gradeProgression"][4].dump(),
              R"({"_currentGradeLevel":0,"_currentStatsBoost":[)"
              R"({"Name":0,"Value":0.0,"FormatType":"","Units":"","Prefix":""},)"
              R"({"Name":0,"Value":0.0,"FormatType":"","Units":"","Prefix":""},)"
              R"({"Name":0,"Value":0.0,"FormatType":"","Units":"","Prefix":""},)"
              R"({"Name":0,"Value":0.0,"FormatType":"","Units":"","Prefix":""}]})");
    EXPECT_EQ(j["TutorialProgress"].dump(), R"({"_openTutorials":[0]})");
    EXPECT_EQ(j["PlayerSettings"].dump(), R"({"soundVolume":1.0,"musicVolume":1.0,"soundOn":true,"musicOn":true,)"
                                          R"("demoEndShown":false,"savedLanguage":-1,"effects":true,"vibro":true})");
}

// Touches each of the eight parts of the progress, so a part left out of saving or loading is
// noticed.
TEST(PlayerProgress, RoundTripKeepsEveryChange) {
    Saves s;
    auto& p = s.progress.Progress();
    p.Currency.IncreaseDopamine(120);
    p.LevelsProgress.UpdateLevelProgress(LevelID::Level_3, 2);
    p.LevelsProgress.UpdateLevelProgress(LevelID::Level_1, 3);
    p.TalentsProgress.UpdateTalentStatus(TreeID::Abilities, TalentID::FAST_CHARGING, TalentStatus::Purchased);
    p.TalentsProgress.AddSpentStars(4);
    // The quotes inside the name check that text is escaped on saving and restored on loading.
    p.NarrativeProgress.SetPlayerName("Ada \"Quill\"");
    p.NarrativeProgress.SetPlayerAvatar("avatar_3");
    p.NarrativeProgress.SetLoginPassed();
    p.NarrativeProgress.SetRateAppShown(1);
    p.BestiaryProgress.AddNewEnemyType(EnemyType::Troll);
    p.BestiaryProgress.CollectEnemyReward(EnemyType::Troll);
    p.TowersProgress.UpdateTowerProgression({{TowerID::Firewall, 2}});
    UpgradableStat boost(StatName::Range, 1.5f);
    boost.Units = "m";
    UpgradableStat foreign(StatName(42), 3.0f); // a stat this game does not know
    // Raises the second grade from level 0 to 1 and replaces its four blank stats with these two,
    // hence the size of 2 expected after loading.
    p.TowersProgress.Progression().At(TowerID::Firewall).GradeProgression()[1].LevelUpGrade({boost, foreign});
    p.TutorialProgress.AddNewTutorial(TutorialWindowID::Portal);
    p.PlayerSettings.musicVolume = 0.25f;
    p.PlayerSettings.savedLanguage = 2;
    s.saves.SaveMainProgress();
    std::string first = s.store->GetString("PlayerProgress");

    auto loaded = s.saves.LoadMainProgress();
    ASSERT_TRUE(loaded);
    // Saving what was loaded must give the same text. A value that never reached the text would
    // slip through this comparison, so the getters below look at the values themselves.
    EXPECT_EQ(loaded->ToJson().dump(), first);
    // Two stars on Level_3 and three on Level_1.
    EXPECT_EQ(loaded->LevelsProgress.GetAllEarnedStars(), 5);
    EXPECT_EQ(loaded->TalentsProgress.GetTalentStatus(TalentID::FAST_CHARGING), TalentStatus::Purchased);
    EXPECT_EQ(loaded->NarrativeProgress.PlayerName(), "Ada \"Quill\"");
    const auto& grade = loaded->TowersProgress.Progression().At(TowerID::Firewall).GradeProgression()[1];
    EXPECT_EQ(grade.CurrentGradeLevel(), 1);
    ASSERT_EQ(grade.CurrentStatsBoost().size(), 2u);
    EXPECT_EQ(grade.CurrentStatsBoost()[0].Name, StatName::Range);
    EXPECT_EQ(grade.CurrentStatsBoost()[0].Units, "m");
    // The unknown stat keeps its number and is read as no known stat.
    EXPECT_EQ(int(grade.CurrentStatsBoost()[1].Name), 42);
    EXPECT_EQ(grade.CurrentStatsBoost()[1].GetFormattedValue(), "3");
    // A stat missing from the list counts as 0 rather than as an error, and the unknown one is not
    // mistaken for it.
    EXPECT_EQ(StatExtensions::GetUpgradedStat(grade.CurrentStatsBoost(), StatName::Damage), 0.0f);
    EXPECT_EQ(StatExtensions::GetUpgradedStat(grade.CurrentStatsBoost(), StatName::Range), 1.5f);
    // A newly unlocked tower is appended to the shop, after the three that are there from the
    // start.
    EXPECT_EQ(loaded->TowersProgress.TowersSetInShop().back(), TowerID::Firewall);
}

// Without a stored key, loading reports that there is nothing instead of making up a fresh record,
// so the caller has to deal with an empty result.
TEST(PlayerProgress, AbsentKeyLoadsNothing) {
    Saves s;
    EXPECT_EQ(s.saves.LoadMainProgress(), nullptr);
    EXPECT_FALSE(s.saves.LoadAchievementProgress());
    EXPECT_FALSE(s.saves.LoadNotifications());
}

TEST(PlayerProgress, UnreadableTextIsKeptAsideAndTheLastGoodOneLoads) {
    // Besides text cut off in the middle of a key, the list has valid JSON that is not an object:
    // an array and null. Parsing without an error is therefore not enough for a text to count as
    // readable.
    for (std::string damaged : {"", "{\"Currency\":{\"_dopa", "[1,2]", "null"}) {
        SCOPED_TRACE(damaged);
        Saves s;
        s.progress.Progress().Currency.IncreaseDopamine(77);
        s.saves.SaveMainProgress();
        // Overwrites just the main key after a proper save. The 77 expected below can then only
        // come from the good copy which that save left behind.
        s.store->SetString("PlayerProgress", damaged);
        // The counter is shared by the whole process, so it is compared with its value before the
        // load and not with zero.
        int warnings = Engine::Log::WarningCount();

        auto loaded = s.saves.LoadMainProgress();
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->Currency.DopamineAmount(), 77);
        EXPECT_EQ(s.store->GetString("PlayerProgress.broken"), damaged);
        EXPECT_GT(Engine::Log::WarningCount(), warnings);

        // A second damaged text does not replace the first one kept aside.
        s.store->SetString("PlayerProgress", "garbage");
        s.saves.LoadMainProgress();
        EXPECT_EQ(s.store->GetString("PlayerProgress.broken"), damaged);
        EXPECT_EQ(s.store->GetString("PlayerProgress.broken.2"), "garbage");
    }
}

// With no good copy to fall back on the result is empty. The text moves to the ".broken" key and
// the main key is removed, so a later load sees an absent record and not the same damage again.
TEST(PlayerProgress, UnreadableTextWithoutGoodOneStartsFresh) {
    Saves s;
    s.store->SetString("ACHIEVEMENT_PROGRESS_KEY", "not json");
    EXPECT_FALSE(s.saves.LoadAchievementProgress());
    EXPECT_EQ(s.store->GetString("ACHIEVEMENT_PROGRESS_KEY.broken"), "not json");
    EXPECT_FALSE(s.store->HasKey("ACHIEVEMENT_PROGRESS_KEY"));
}

TEST(PlayerProgress, AbsentFieldsTakeFreshValuesAndBadIdsAreRepaired) {
    Saves s;
    // Keys and values pair up by position. For the levels, 1 gets 7 stars, 13 and 99 get 3 each,
    // and 2 has no value left to pair with.
    s.store->SetString("PlayerProgress", R"({
        "Currency": {"_dopamineAmount": 40},
        "LevelsProgress": {"levelProgression": {"keyData": [1, 13, 99, 2], "valueData": [{"_starsEarned": 7},
                           {"_starsEarned": 3}, {"_starsEarned": 3}]}},
        "TalentsProgress": {"_progression": {"keyData": [2, 7], "valueData": [{"_treeProgresses":
                            [{"ID": 13, "Status": 2}, {"ID": 55, "Status": 2}]}, {"_treeProgresses": []}]}},
        "BestiaryProgress": {"_enemyInBestiary": [9, 40, "Troll"]},
        "TowersProgress": {"_towerProgression": {"keyData": [0, 42, 3], "valueData": [
                              {"_availableGrades": 9, "_gradeProgression": [{"_currentGradeLevel": 2}]},
                              {"_availableGrades": 1}, {"_availableGrades": 0}]},
                           "_towersSetInShop": [0, 5, 3, 3, 42]},
        "PlayerSettings": {"musicVolume": 0.5}
    })");
    auto p = s.saves.LoadMainProgress();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Currency.DopamineAmount(), 40);
    // Level_Test and unknown levels are dropped; stars are kept to 1..3; "valueData" pairs only what it has.
    ASSERT_EQ(p->LevelsProgress.levelProgression.Count(), 1u);
    // The 7 stars saved for this level are cut to the maximum of 3.
    EXPECT_EQ(p->LevelsProgress.GetLevelProgress(LevelID::Level_1)->StarsEarned(), 3);
    EXPECT_FALSE(p->LevelsProgress.IsLevelCompleted(LevelID::Level_2));
    // All four trees are there, in order, the saved one kept; unknown talents and trees are gone.
    std::vector<TreeID> trees;
    for (const auto& [id, tree] : p->TalentsProgress.Progression())
        trees.push_back(id);
    EXPECT_EQ(trees, (std::vector<TreeID>{TreeID::SpamChameleon, TreeID::TrasholdFirewall, TreeID::ModeratorsHalt,
                                          TreeID::Abilities}));
    EXPECT_EQ(p->TalentsProgress.GetTalentStatus(TalentID::PROTEIN_SHAKE), TalentStatus::Purchased);
    // Of the two saved talents 13 stays and the unknown 55 goes. The saved list replaces the
    // tree's fresh one, so the starting talent 12 is not added back, which would make the count 2.
    EXPECT_EQ(p->TalentsProgress.Progression().At(TreeID::ModeratorsHalt)._treeProgresses.size(), 1u);
    EXPECT_EQ(p->TalentsProgress.GetTalentStatus(TreeID::Abilities, TalentID::LOOSE_CONNECTION),
              TalentStatus::Available);
    EXPECT_EQ(p->BestiaryProgress.EnemyInBestiary(), std::vector<EnemyType>{EnemyType::Troll});
    // Towers: unknown ids dropped, grades within 1..5, always five grade records; the shop only holds
    // unlocked towers, once each.
    ASSERT_EQ(p->TowersProgress.AvailableTowers(), 2);
    const auto& spam = p->TowersProgress.Progression().At(TowerID::SpamControl);
    EXPECT_EQ(spam.AvailableGrades(), 5);
    // Only one grade record was saved; the other four are filled in fresh.
    ASSERT_EQ(spam.GradeProgression().size(), 5u);
    EXPECT_EQ(spam.GradeProgression()[0].CurrentGradeLevel(), 2);
    EXPECT_EQ(spam.GradeProgression()[0].CurrentStatsBoost().size(), 4u) << "absent list keeps its fresh stats";
    EXPECT_EQ(p->TowersProgress.Progression().At(TowerID::Firewall).AvailableGrades(), 1);
    // From 0, 5, 3, 3, 42 the shop keeps 0 and 3: tower 5 is not unlocked, the second 3 is a
    // repeat and 42 is unknown.
    EXPECT_EQ(p->TowersProgress.TowersSetInShop(), (std::vector<TowerID>{TowerID::SpamControl, TowerID::Firewall}));
    // Absent parts and fields are fresh.
    EXPECT_EQ(p->NarrativeProgress.PlayerName(), "Player");
    EXPECT_EQ(p->TutorialProgress.OpenTutorials(), std::vector<TutorialWindowID>{TutorialWindowID::None});
    EXPECT_FLOAT_EQ(p->PlayerSettings.musicVolume, 0.5f);
    EXPECT_EQ(p->PlayerSettings.savedLanguage, -1);
    EXPECT_TRUE(p->PlayerSettings.vibro);
}

TEST(PlayerProgress, RecordRules) {
    PlayerProgress p;
    auto& levels = p.LevelsProgress;
    // The test level never enters the record, whatever its stars.
    levels.UpdateLevelProgress(LevelID::Level_Test, 3);
    EXPECT_FALSE(levels.IsLevelCompleted(LevelID::Level_Test));
    // The rows build on each other: 0 is raised to 1, 5 is cut to 3, and the final 2 does not
    // lower the 3 already earned.
    for (auto [stars, expected] : {std::pair{0, 1}, {5, 3}, {2, 3}}) {
        levels.UpdateLevelProgress(LevelID::Level_2, stars);
        EXPECT_EQ(levels.GetLevelProgress(LevelID::Level_2)->StarsEarned(), expected) << stars;
    }

    int raised = 0;
    p.Currency.OnDopamineAmountChanged.Add([&] { ++raised; });
    // An increase stores the amount as it is; the limits act in a decrease. 12000 - 100 = 11900 is
    // cut to 9999, and 9999 - 10000 = -1 becomes 0. Each of the three calls raises the event once.
    p.Currency.IncreaseDopamine(12000);
    EXPECT_EQ(p.Currency.DopamineAmount(), 12000);
    p.Currency.DecreaseDopamine(100);
    EXPECT_EQ(p.Currency.DopamineAmount(), 9999);
    p.Currency.DecreaseDopamine(10000);
    EXPECT_EQ(p.Currency.DopamineAmount(), 0);
    EXPECT_EQ(raised, 3);

    auto& towers = p.TowersProgress;
    towers.UpdateTowerProgression({{TowerID::SpamControl, 3}, {TowerID::Totem, 2}, {TowerID::Donate, 7}});
    // A lower count does not take grades away, so SpamControl stays at 3.
    towers.UpdateTowerProgression({{TowerID::SpamControl, 2}});
    EXPECT_EQ(towers.Progression().At(TowerID::SpamControl).AvailableGrades(), 3);
    // The limit of 5 belongs to loading, where 9 became 5; an update during play stores 7
    // unchanged.
    EXPECT_EQ(towers.Progression().At(TowerID::Donate).AvailableGrades(), 7) << "a new tower keeps its count";
    EXPECT_EQ(towers.TowersSetInShop(),
              (std::vector<TowerID>{TowerID::SpamControl, TowerID::Moderator, TowerID::Trashold, TowerID::Totem}));

    auto& talents = p.TalentsProgress;
    EXPECT_EQ(talents.GetTalentStatus(TalentID::BROAD_COVERAGE), TalentStatus::NotAvailable) << "Available only";
    // Updating does not ask for the talent to be available first: it goes straight from
    // NotAvailable to Purchased.
    talents.UpdateTalentStatus(TreeID::Abilities, TalentID::BROAD_COVERAGE, TalentStatus::Purchased);
    EXPECT_EQ(talents.GetTalentStatus(TalentID::BROAD_COVERAGE), TalentStatus::Purchased);

    auto& grade = towers.Progression().At(TowerID::Moderator).GradeProgression()[0];
    // Declared with plain auto, so it is a list of its own: writing 9 into it must leave the
    // grade's record at 0.
    auto copy = grade.CurrentStatsBoost();
    copy[0].Value = 9;
    EXPECT_EQ(grade.CurrentStatsBoost()[0].Value, 0);
}

TEST(PlayerProgress, DeveloperFillIsStoredAndLive) {
    Saves s;
    // Hands the text helper a pointer into the current profile before the fill swaps that profile
    // for another, so the name check below can tell whether the helper was moved over to the new
    // one.
    LocalizationHelper::SetPlayerProgress(&s.progress.Progress().NarrativeProgress); // as start-up does
    ProgressExtensions::CheatProgress(s.progress, *s.store);
    // Taken after the fill, because a reference from before it would belong to the replaced
    // profile.
    auto& p = s.progress.Progress();
    EXPECT_EQ(p.LevelsProgress.GetAllEarnedStars(), 36);
    EXPECT_EQ(p.Currency.DopamineAmount(), 5000);
    EXPECT_EQ(p.TowersProgress.AvailableTowers(), 8);
    EXPECT_EQ(p.TowersProgress.Progression().At(TowerID::Totem).AvailableGrades(), 4);
    EXPECT_EQ(p.TowersProgress.TowersSetInShop(),
              (std::vector<TowerID>{TowerID::SpamControl, TowerID::Totem, TowerID::Trashold, TowerID::Moderator}));
    EXPECT_EQ(p.BestiaryProgress.EnemyInBestiary().size(), 12u);
    EXPECT_TRUE(p.NarrativeProgress.LoginPassed());
    // The fill saves its result itself; the test never calls SaveMainProgress.
    EXPECT_EQ(s.store->GetString("PlayerProgress"), p.ToJson().dump());
    // The texts' player name follows the new profile; the old one is gone.
    p.NarrativeProgress.SetPlayerName("Sam");
    const std::string keys[] = {"playerName"};
    EXPECT_EQ(LocalizationHelper::GetKeyValuePairByKey(keys), (Engine::TextVariables{{"playerName", "Sam"}}));
    // The helper's pointer is global and leads into this test's progress, so it is cleared before
    // that progress is destroyed.
    LocalizationHelper::SetPlayerProgress(nullptr);

    TechnicalSaver::SaveGraphicPrefs(*s.store, 30, 1);
    // The store takes any rate, here 30, although the switch in the menu goes only between 60 and
    // 45.
    EXPECT_EQ(TechnicalSaver::LoadFPSPrefs(*s.store), 30);
    // Saving the graphic settings leaves the language untouched, and with none stored the answer
    // is -1, the same as a fresh savedLanguage.
    EXPECT_EQ(TechnicalSaver::LoadLang(*s.store), -1);
}
