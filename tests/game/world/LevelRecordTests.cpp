// A level's record as its own file writes it: the waves and groups, the start rating, the grade limit, the
// unlocks and the tutorials, and the faults of a file named by where they are.

#include "engine/assets/Assets.h"
#include "engine/scene/Fields.h"
#include "infrastructure/data/LevelStaticData.h"
#include "infrastructure/data/StaticRecord.h"
#include "world/level/LevelRecord.h"

#include "support/GameData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using namespace Quillmoor;

TEST(LevelRecord, EveryLevelFileHoldsItsRecordAndTheConfigurationFindsItByKey) {
    UseGameData();
    // Comes before the first load, so that level files can be read by their key as well as through
    // LevelRecord::Load.
    LevelRecord::Register();
    for (const std::string& key : Engine::Assets::List("levels/", ".json")) {
        SCOPED_TRACE(key);
        // Cuts "levels/" (7 characters) and ".json" (5) away: "levels/Level_1.json" has 19, and
        // the 7 left are "Level_1".
        const std::string name = key.substr(7, key.size() - 7 - 5);
        std::shared_ptr<LevelStaticData> level;
        ASSERT_NO_THROW(level = LevelRecord::Load(name));
        // A failed ASSERT leaves the whole test, not just this round, so the files after a broken
        // one are not looked at; the trace names the one at fault.
        ASSERT_TRUE(level->SpawnerStaticData());
        EXPECT_FALSE(level->SpawnerStaticData()->Waves().empty());
    }

    auto level = Engine::Assets::Load<SceneStaticData>("levels/Level_1");
    // The load asks for the base type, so the cast is what proves that the key led to a level.
    auto first = std::dynamic_pointer_cast<LevelStaticData>(level);
    ASSERT_TRUE(first);
    // The rating is tuned; the record carries whatever the file says.
    std::ifstream file(Engine::Assets::PathOf("levels/Level_1.json"));
    EXPECT_EQ(first->StartRating(), nlohmann::json::parse(file).at("startRating").get<int>());
    EXPECT_EQ(first->LevelGradeLimit(), 0) << "only first grades are built in the first level";
    // Winning it opens the second grades of the three towers owned from the start.
    ASSERT_EQ(first->TowersProgressWriters().size(), 3u);
    // The unlocks must also stand in the order of the tower ids, since the index is compared as
    // the id.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(first->TowersProgressWriters()[i].towerID, TowerID(i));
        EXPECT_EQ(first->TowersProgressWriters()[i].availableGrades, 2);
    }
    EXPECT_EQ(first->LevelStartWindow(), TutorialWindowID::GameBasics);
    EXPECT_EQ(first->LevelEndWindow(), TutorialWindowID::TowerMenuInfo);
    auto& waves = first->SpawnerStaticData()->Waves();
    ASSERT_EQ(waves.size(), 4u);
    // The second group of the fourth wave. In memory groups and spawn points count from 0, so it
    // waits for group 0, while WaveNumber counts from 1 and gives 4 for index 3.
    const EnemyGroup& triggered = waves[3].EnemyGroups()[1];
    EXPECT_EQ(triggered.SpawnTrigger(), SpawnTrigger::AtEndOfGroup);
    EXPECT_EQ(triggered.TriggerGroupId(), 0);
    EXPECT_EQ(triggered.GroupID(), 1);
    EXPECT_EQ(triggered.SpawnPoint(), 0) << "spawn point 1 is index 0";
    EXPECT_FLOAT_EQ(triggered.SpawnDelay(), 2.0f);
    EXPECT_EQ(triggered.Enemy().enemyType, EnemyType::Teddy);
    EXPECT_EQ(waves[3].WaveNumber(), 4);
    // Loaded assets are held globally; letting them go keeps this test's files out of the next
    // one.
    Engine::Assets::ReleaseAll();
}

TEST(LevelRecord, BadRecordsNameTheFileAndWhereTheFaultIs) {
    // Two spawn points and no stages, which is where the "it has 2" and the "0 stages" in the
    // expected messages come from.
    const std::string map = R"("map": ["1##@", "....", "2##."])";
    const std::string wave = R"({ "groups": [{ "enemy": "Spidey", "amount": 1 }] })";
    struct Case {
        std::string record;
        const char* expected;
    };
    // Each record has one fault in an otherwise complete file, so the message can only be about
    // that. Expected texts begin with the path to the fault, with lists counted from 0, and some
    // are only the start of the message. In the trigger case group 1 is the wave's sole group,
    // counted from 1 as the file does, so it would wait for itself.
    const Case cases[] = {
        {R"("waves": [])", "waves: a list of one or more waves"},
        {R"("waves": [)" + wave + R"(, { "changePath": true, "groups": [{ "enemy": "Spidey", "amount": 1 }] }])",
         "waves: one wave after the first that changes the path for each of the 0 stages, got 1"},
        {R"("waves": [{ "groups": [{ "enemy": "Dragon", "amount": 1 }] }])",
         "waves[0].groups[0].enemy: the name of an enemy kind"},
        {R"("waves": [{ "groups": [{ "spawn": 3, "enemy": "Spidey", "amount": 1 }] }])",
         "waves[0].groups[0].spawn: a spawn point of the map (it has 2)"},
        {R"("waves": [{ "groups": [{ "enemy": "Spidey", "amount": 1, "trigger": "AtEndOfGroup", "group": 1 }] }])",
         "waves[0].groups[0].group: another group of the same wave"},
        {R"("waves": [{ "groups": [{ "enemy": "Spidey", "amount": -1 }] }])",
         "waves[0].groups[0].amount: a whole number of at least 0"},
        {R"("waves": [{ "groups": [{ "enemy": "Spidey", "amount": 1, "speed": 2 }] }])",
         "waves[0].groups[0].speed: a known key"},
        {R"("unlocks": [{ "tower": "Cannon", "grades": 1 }], "waves": [)" + wave + "]", "unlocks[0].tower: the name"},
        {R"("tutorials": { "start": "Dance" }, "waves": [)" + wave + "]", "tutorials.start: the name of a tutorial"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        try {
            (void)LevelRecord::Parse("{ " + map + ", " + c.record + " }", "levels/Broken.json");
            // Reached only if Parse accepts the record. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "read without an error";
        } catch (const Engine::DataError& e) {
            const std::string message = e.what();
            // Both parts are needed to find a fault: the file's name, and the place inside it.
            EXPECT_NE(message.find("levels/Broken.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
    }
}
