// The configuration as the game reaches it: records loaded by key and shared, their small rules, the static
// data service's lookups with their fallbacks, its preloads, and bad records that name their file and field.

#include "infrastructure/data/GameStaticData.h"
#include "infrastructure/data/StaticDataService.h"
#include "infrastructure/data/StaticRecord.h"
#include "world/level/LevelRecord.h"

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/scene/FieldsImpl.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

using namespace Quillmoor;

namespace {

/// Loads records from the engine's assets and notes every template load instead of making it.
class RecordingAssets : public IStaticDataAssets {
public:
    // LoadRoot ignores the key it is given and loads this one, so a test can choose another root
    // record by setting it before the service loads.
    std::string rootKey = "GameStaticData";
    // One entry for each request, in order and with repeats, holding the key and the static-data
    // flag. Tests clear it between steps.
    std::vector<std::pair<std::string, bool>> templates;

    Engine::Task<std::shared_ptr<GameStaticData>> LoadRoot(std::string) override {
        co_return Engine::Assets::Load<GameStaticData>(rootKey);
    }
    // The key is taken by value, so the coroutine has its own copy whatever becomes of the
    // caller's string.
    Engine::Task<void> LoadTemplate(std::string key, bool isStaticData) override {
        templates.emplace_back(std::move(key), isStaticData);
        co_return;
    }
};

class ShopProgress : public ITowersProgressView {
public:
    std::vector<TowerID> shop;
    std::map<TowerID, int> grades;
    std::vector<TowerID> TowersSetInShop() const override { return shop; }
    // A tower without an entry gives no value, which is not the same as zero grades: the shop
    // preload fails on it.
    std::optional<int> AvailableGrades(TowerID id) const override {
        auto it = grades.find(id);
        return it == grades.end() ? std::nullopt : std::optional<int>(it->second);
    }
};

class Configuration : public testing::Test {
protected:
    void SetUp() override {
        RegisterStaticDataRecords();
        Engine::Assets::SetRoot(std::filesystem::path(QUILLMOOR_TESTS_DIR) / "game" / "records");
    }
    // Records are shared through the assets and some tests change them, by a talent or by
    // numbering waves, so they are released to give the next test fresh ones.
    void TearDown() override { Engine::Assets::ReleaseAll(); }

    /// Loads the fixture's root record; the fakes finish at once.
    void Load() {
        auto task = service.Load();
        // A failure here leaves only this helper, and the test that called it goes on.
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        task.Result();
    }

    // The service is given both fakes when it is built, so they are declared before it and outlive
    // it.
    RecordingAssets assets;
    ShopProgress progress;
    StaticDataService service{assets, progress};
};

// Gives null when the record is of another kind than T; a record that cannot be loaded throws
// instead.
template <class T>
std::shared_ptr<T> Record(std::string_view key) {
    return std::dynamic_pointer_cast<T>(StaticRecords::Load(key));
}

// Turns a load failure into its message. Only DataError is caught, so another kind of exception
// fails the calling test.
std::string LoadError(std::string_view key) {
    try {
        StaticRecords::Load(key);
    } catch (const Engine::DataError& e) {
        return e.what();
    }
    return "no error";
}

} // namespace

TEST_F(Configuration, FreshRecordsHoldTheirDefaultsAndSmallRules) {
    LevelStaticData level;
    EXPECT_EQ(level.LevelGradeLimit(), 3);
    EXPECT_EQ(level.StartRating(), 250);
    EXPECT_EQ(Record<LevelStaticData>("levels/Level_2")->LevelGradeLimit(), 0);

    WindEventStaticData wind;
    EXPECT_FLOAT_EQ(wind.SpeedBoost(), 1.25f);
    EXPECT_FLOAT_EQ(wind.Duration(), 3);

    TestWorld world;
    // The timer starts at 2 and loses a frame's time with each tick, so after 180 frames of a
    // sixtieth of a second it stands at 2 - 3 = -1. The tolerance of two frames takes up the
    // rounding of the many small steps.
    auto loaded = Record<WindEventStaticData>("meta/Wind");
    loaded->ResetTimer();
    for (int frame = 0; frame < 180; ++frame) { // three seconds, as the random-events service drives it
        world.Frames(1);
        loaded->TimerTick();
    }
    EXPECT_NEAR(loaded->EventCheckTimer, -1, 2 * TestWorld::Frame); // runs on below zero
    loaded->ResetTimer();
    EXPECT_FLOAT_EQ(loaded->EventCheckTimer, 2);

    auto chat = Record<ChatWindowData>("meta/Chat");
    // Names are matched by exact case, so "kai" is unknown and gets Nora's avatar as the fallback.
    // Chat data with no avatars has nothing to fall back on and throws.
    EXPECT_EQ(chat->GetAvatarByName("Kai").Key(), "sprites/avatars/Kai.svg");
    EXPECT_EQ(chat->GetAvatarByName("kai").Key(), "sprites/avatars/Nora.svg");
    EXPECT_THROW(ChatWindowData().GetAvatarByName("Kai"), std::runtime_error);

    auto hacker = Record<HackerBossStaticData>("units/Hacker");
    auto skills = hacker->SkillsData();
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_FLOAT_EQ(dynamic_cast<const TowerDowngradeSkillData*>(skills[0])->Radius(), 6);
    EXPECT_FLOAT_EQ(skills[1]->Cooldown(), 9);
    // The caller gets a list of its own, so emptying it leaves the record's two skills alone.
    skills.clear();
    EXPECT_EQ(hacker->SkillsData().size(), 2u);

    auto spidey = Record<SpideyStaticData>("units/Spidey");
    EXPECT_FLOAT_EQ(spidey->Health(), 20);
    EXPECT_EQ(spidey->RewardRating(), 8);
    ASSERT_EQ(spidey->DefenceTypes().size(), 1u);
    EXPECT_EQ(spidey->DefenceTypes()[0].DamageType, DamageType::Fire);
}

TEST_F(Configuration, WavesAreNumberedAndGroupsIndexedBeforeSaving) {
    auto waves = Record<WaveSpawnerStaticData>("levels/Level_3_waves");
    // This call numbers the waves and groups. Waves count from 1 and groups from 0, so the second
    // group has the id 1.
    waves->OnBeforeSerialize();
    std::vector<int> numbers;
    for (const Wave& wave : waves->Waves())
        numbers.push_back(wave.WaveNumber());
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
    const auto& groups = waves->Waves()[0].EnemyGroups();
    EXPECT_EQ(groups[1].GroupID(), 1);
    // The ids offered to the second group hold only the first group's 0 and not its own.
    EXPECT_EQ(groups[1].GroupIDs(), std::vector<int>{0});
    EXPECT_EQ(waves->Waves()[1].EnemyGroups()[0].SpawnPoint(), 1);
}

TEST_F(Configuration, RecordsReferencedTwiceAreOneSharedRecord) {
    Load();
    auto tower = service.GetTowerData(TowerID::SpamControl);
    ASSERT_TRUE(tower);
    // Shared pointers compare by address, so this asks for the very same record and not merely an
    // equal one. A boost given to a tower therefore reaches each place that refers to it.
    EXPECT_EQ(tower, Record<TowerStaticData>("towers/SpamControl"));
    EXPECT_EQ(service.GetTowerData(0), tower);
    // Reaches the unit a second way, from the moderator's first grade through its prefab data to
    // the defender, and has to arrive at the same record as the unit table.
    EXPECT_EQ(service.GetUnitData(UnitType::Moderator_1),
              std::dynamic_pointer_cast<ModeratorTowerStaticData>(
                  service.GetTowerData(TowerID::Moderator)->GradesStaticData()[0].PrefabStaticData())
                  ->DefenderStaticData());
}

TEST_F(Configuration, LookupsAnswerByIdAndFallBackWhereTheGameNeedsAnAnswer) {
    Load();
    EXPECT_EQ(service.GetWindowData(WindowID::MainMenu).PrefabReference.Key(), "ui/windows/main_menu");
    // An unknown window still gets an answer: the id that was asked for, with the prefab of the
    // empty window. Tutorials fall back the same way, and to the same prefab.
    const auto missing = service.GetWindowData(WindowID::Chat);
    EXPECT_EQ(missing.Id, WindowID::Chat);
    EXPECT_EQ(missing.PrefabReference.Key(), "ui/windows/empty");
    const auto tutorial = service.GetTutorialData(TutorialWindowID::Portal);
    EXPECT_EQ(tutorial.Id, TutorialWindowID::Portal);
    EXPECT_EQ(tutorial.PrefabReference.Key(), "ui/windows/empty");

    EXPECT_EQ(service.GetDopamineReward(WindowID::LevelPassed), 30); // the first of two
    EXPECT_EQ(service.GetDopamineReward(WindowID::LevelLost), 0);

    EXPECT_TRUE(service.GetLevelData("Level_3"));
    // Level keys are matched by exact case.
    EXPECT_FALSE(service.GetLevelData("level_3"));
    EXPECT_FALSE(service.GetCurrentLevelData()); // no level loaded yet
    service.SetCurrentSceneID(LevelID::Level_2);
    EXPECT_EQ(service.GetCurrentLevelData(), service.GetLevelData("Level_2"));
    service.SetLastFinishedLevel(LevelID::Level_2);
    EXPECT_EQ(service.LastFinishedSceneID(), LevelID::Level_2);
    // Setting no value clears the last finished level again.
    service.SetLastFinishedLevel(std::nullopt);
    EXPECT_FALSE(service.LastFinishedSceneID());

    // Null covers both cases: a tower that is not listed, and one that is listed without a record.
    EXPECT_FALSE(service.GetTowerData(TowerID::Totem));
    EXPECT_FALSE(service.GetTowerData(TowerID::Firewall)); // listed without a record
    EXPECT_FALSE(service.GetUnitData(UnitType::Teddy));
    EXPECT_TRUE(std::dynamic_pointer_cast<SingleValueTalentData>(service.GetTalentData(TalentID::PROTEIN_SHAKE)));
    EXPECT_TRUE(service.GetRandomEventData(RandomEventType::Wind));
    EXPECT_FALSE(service.GetRandomEventData(RandomEventType::Gift));

    EXPECT_EQ(service.GetAchievementDataValue(AchievementID::BAPTISM_OF_FIRE), 10);
    EXPECT_EQ(service.GetAchievementDataLevel(AchievementID::BE_ZEN), LevelID::Level_12);
    // Asking for the wrong kind of record gives null here, while the two plain getters below throw
    // because an int or a level id has no empty value to return.
    EXPECT_FALSE(service.GetAchievementData<AchievementLevelStaticData>(AchievementID::BAPTISM_OF_FIRE));
    EXPECT_THROW(service.GetAchievementDataLevel(AchievementID::BAPTISM_OF_FIRE), std::runtime_error);
    EXPECT_THROW(service.GetAchievementDataValue(AchievementID::HACK_IT), std::runtime_error);
}

TEST_F(Configuration, TowersOpenInTheLevelAfterTheOneThatUnlocksThem) {
    Load();
    // The answer is the unlocking level's number plus one, so 2 means that level 1 unlocks the
    // moderator.
    EXPECT_EQ(service.GetTowerOpenLevel(TowerID::Moderator), 2);
    // Firewall has no tower record and still gets an opening level, so the answer does not depend
    // on the tower table.
    EXPECT_EQ(service.GetTowerOpenLevel(TowerID::Firewall), 3);
    // No level unlocks this tower, which reads as -1.
    EXPECT_EQ(service.GetTowerOpenLevel(TowerID::Totem), -1);
}

TEST_F(Configuration, BeforeLoadingNothingIsFoundAndTheFallbackHasNoWindow) {
    EXPECT_FALSE(service.GetTowerData(TowerID::SpamControl));
    EXPECT_FALSE(service.GetLevelData("Level_1"));
    // Other lookups answer with null before loading, but a window lookup needs the empty window to
    // fall back on, and that is not there yet either.
    EXPECT_THROW(service.GetWindowData(WindowID::MainMenu), std::logic_error);
}

TEST_F(Configuration, ARepeatedIdFailsTheLoadAndLeavesTheLaterTablesEmpty) {
    assets.rootKey = "DuplicateTowers";
    auto task = service.Load();
    // Load does not throw by itself: the failure is kept in the task and comes out when Result is
    // called.
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
    // The tables are filled one after another and are not rolled back. Windows and the towers read
    // before the failure stay available, while units and levels come later and are empty.
    EXPECT_EQ(service.GetWindowData(WindowID::MainMenu).PrefabReference.Key(), "ui/windows/main_menu");
    EXPECT_TRUE(service.GetTowerData(TowerID::SpamControl));
    EXPECT_FALSE(service.GetUnitData(UnitType::Spidey));
    EXPECT_FALSE(service.GetLevelData("Level_1"));
}

TEST_F(Configuration, PreloadsTheTemplatesOfWindowsShopTowersAndEnemies) {
    Load();
    service.PreloadUI().Result();
    // The lists are compared in order, windows before tutorials. Both are requested with the
    // static-data flag, unlike the towers and units below.
    EXPECT_EQ(assets.templates, (std::vector<std::pair<std::string, bool>>{{"ui/windows/main_menu", true},
                                                                           {"ui/tutorials/game_basics", true}}));

    // Spam control has five grades and three unlocked; each moderator grade loads the tower, then its defender.
    assets.templates.clear();
    // The expected list has three loads for spam control and two pairs for the moderator, seven in
    // all. Firewall has no record, so it adds none and needs no entry in the grades.
    progress.shop = {TowerID::SpamControl, TowerID::Moderator, TowerID::Firewall};
    progress.grades = {{TowerID::SpamControl, 3}, {TowerID::Moderator, 2}};
    service.PreloadShopTowers().Result();
    EXPECT_EQ(assets.templates, (std::vector<std::pair<std::string, bool>>{{"towers/spam_control", false},
                                                                           {"towers/spam_control", false},
                                                                           {"towers/spam_control", false},
                                                                           {"towers/moderator", false},
                                                                           {"units/moderator_1", false},
                                                                           {"towers/moderator", false},
                                                                           {"units/moderator_1", false}}));
    // The preload also fills the shop table in the order of the progress. A tower without a record
    // keeps its place there with a null record, so readers have to check for that.
    const auto& shop = service.Data()->ShopTowersData()->TowersInShop;
    ASSERT_EQ(shop.size(), 3u);
    EXPECT_EQ(shop[1].towerID, TowerID::Moderator);
    EXPECT_EQ(shop[1].towerStaticData, service.GetTowerData(TowerID::Moderator));
    EXPECT_FALSE(shop[2].towerStaticData);

    // A tower that has a record but no known number of grades is an error, and the failure comes
    // out through the task.
    progress.grades.erase(TowerID::Moderator);
    auto failed = service.PreloadShopTowers();
    EXPECT_THROW(failed.Result(), std::runtime_error);

    // Level 3's waves hold Spidey twice and an unconfigured Teddy.
    assets.templates.clear();
    // Spidey is requested once for each time it appears, without merging repeats, and a unit that
    // has no record is skipped.
    service.PreloadEnemiesOnLevel(LevelID::Level_3).Result();
    // Level 9 adds no request and does not fail.
    service.PreloadEnemiesOnLevel(LevelID::Level_9).Result();
    EXPECT_EQ(assets.templates,
              (std::vector<std::pair<std::string, bool>>{{"units/spidey", false}, {"units/spidey", false}}));
}

TEST_F(Configuration, CleanUpClearsEveryTowerRecordsBoosts) {
    Load();
    auto tower = service.GetTowerData(TowerID::SpamControl);
    SingleValueTalentData cashback;
    cashback.TalentValue = 0.15f;
    // The talent is applied to the shared record, and its grades show it at once: the sell cost is
    // 80 with the boost and 60 without it.
    tower->ActivateTalent(TalentID::CRAZY_CASHBACK, cashback);
    EXPECT_EQ(tower->GradesStaticData()[0].SellCost(), 80);
    // The clean-up acts on the records in place, so the pointer taken before it sees the boost
    // gone without another lookup.
    service.TowersDataCleanUp();
    EXPECT_EQ(tower->GradesStaticData()[0].SellCost(), 60);
}

TEST_F(Configuration, BadRecordsNameTheirFileAndField) {
    // Each pair holds a key and a part of the message that must appear for it. A field is given by
    // its path inside the record, with an index where it sits in a list.
    for (auto [key, expected] : {std::pair{"broken/BadField", "config/broken/BadField.json: ._startRating"},
                                 {"broken/MissingReference", "config/broken/MissingReference.json: ."
                                                             "_waveSpawnerStaticData"},
                                 {"broken/UnknownKind", "config/broken/UnknownKind.json: kind"},
                                 {"broken/WrongKind", "_gradesStaticData[0].prefabStaticData"},
                                 {"broken/Nothing", "config/broken/Nothing.json"}}) {
        SCOPED_TRACE(key);
        // Only a part of the message is looked for, so its wording may change as long as the file
        // and field stay in it. The second call to LoadError runs only when the check fails.
        EXPECT_NE(LoadError(key).find(expected), std::string::npos) << LoadError(key);
    }
}

TEST(GameConfiguration, TheShippedRootRecordLoads) {
    LevelRecord::Register(); // levels are read from their own files
    Engine::Assets::SetRoot(QUILLMOOR_DATA_DIR);
    RecordingAssets assets;
    ShopProgress progress;
    StaticDataService service(assets, progress);
    service.Load().Result();
    EXPECT_TRUE(service.Data()->ShopTowersData());
    // Goes through the whole folder, so a record that the root does not refer to is tried as well.
    // A failure is reported with its key and the loop goes on.
    for (const std::string& key : Engine::Assets::List("config/", ".json")) {
        SCOPED_TRACE(key);
        // Cuts "config/" (7 characters) and ".json" (5) off the key, hence 12 in all:
        // "config/towers/SpamControl.json" has 30 characters and leaves the 18 of
        // "towers/SpamControl".
        EXPECT_NO_THROW(StaticRecords::Load(key.substr(7, key.size() - 12)));
    }
    // There is no fixture here to tidy up, so the test itself releases the shipped records before
    // another one sets a different root.
    Engine::Assets::ReleaseAll();
}

TEST(GameConfiguration, EveryTowerTalentShipsTheKindOfRecordThatItsTowersAskFor) {
    // A record of the wrong kind reads as bought but empty, and the talent would do nothing in play.
    LevelRecord::Register(); // levels are read from their own files
    Engine::Assets::SetRoot(QUILLMOOR_DATA_DIR);
    RecordingAssets assets;
    ShopProgress progress;
    StaticDataService service(assets, progress);
    service.Load().Result();
    // The talents that need a chance and a duration besides their value. A talent that gains a
    // chance has to be added here, or the last check in the loop fails for it.
    const std::vector<TalentID> withChance = {TalentID::FIRE_EYE, TalentID::INTERFERENCE_ON_THE_LINE,
                                              TalentID::BREATHE_FIRE};
    // Walks the ids as plain numbers, both ends included, so it relies on the enum having no gaps
    // between them. A talent added after LAUGHTER_DEATH is not covered until the bound is moved.
    for (int id = int(TalentID::BROAD_COVERAGE); id <= int(TalentID::LAUGHTER_DEATH); ++id) {
        SCOPED_TRACE(id);
        auto record = service.GetTalentData(TalentID(id));
        ASSERT_TRUE(record);
        const bool chance = std::find(withChance.begin(), withChance.end(), TalentID(id)) != withChance.end();
        EXPECT_TRUE(std::dynamic_pointer_cast<SingleValueTalentData>(record));
        // Checked both ways: the listed talents must have the richer kind of record and the others
        // must not. The richer kind also has to pass as a single value record, since the check
        // above applies to each talent.
        EXPECT_EQ(std::dynamic_pointer_cast<DurationChanceTalentData>(record) != nullptr, chance);
    }
    Engine::Assets::ReleaseAll();
}
