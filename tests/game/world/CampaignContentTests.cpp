// What the twelve levels of the day hold between them: every enemy kind comes in some wave, every grade of every
// tower family is opened by some win and may be built in some level, and every lesson is given by some level.
// Read from the level files as they ship.

#include "engine/assets/Assets.h"
#include "infrastructure/data/Enums.h"

#include "support/GameData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>

using namespace Quillmoor;

TEST(Campaign, TheTwelveLevelsBringEveryEnemyEveryTowerGradeAndEveryLesson) {
    UseGameData();
    std::set<std::string> enemies, lessons;
    std::map<std::string, int> opened; // tower family -> the most grades a win opens
    int highestLimit = 0;
    for (int n = 1; n <= 12; ++n) {
        const std::string key = "levels/Level_" + std::to_string(n) + ".json";
        const auto text = Engine::Assets::ReadText(key);
        ASSERT_TRUE(text) << key;
        const auto level = nlohmann::json::parse(*text);
        for (const auto& wave : level.at("waves"))
            for (const auto& group : wave.at("groups"))
                enemies.insert(group.at("enemy").get<std::string>());
        const auto unlocks = level.value("unlocks", nlohmann::json::array());
        for (const auto& unlock : unlocks) {
            int& grades = opened[unlock.at("tower").get<std::string>()];
            grades = std::max(grades, unlock.at("grades").get<int>());
        }
        const auto tutorials = level.value("tutorials", nlohmann::json::object());
        for (const auto& [moment, lesson] : tutorials.items())
            lessons.insert(lesson.get<std::string>());
        highestLimit = std::max(highestLimit, level.value("gradeLimit", 4));
    }

    for (EnemyType kind : AllValues<EnemyType>())
        EXPECT_TRUE(enemies.contains(std::string(NameOf(kind)))) << NameOf(kind) << " never comes";

    // A family's grades are its records, Family_0 to Family_N; the two top grades share the highest limit.
    for (TowerID tower : AllValues<TowerID>()) {
        const std::string family(NameOf(tower));
        int grades = 0;
        while (Engine::Assets::ReadText("config/towers/" + family + "_" + std::to_string(grades) + ".json"))
            ++grades;
        ASSERT_GT(grades, 0) << family;
        EXPECT_EQ(opened[family], grades) << family << ": a win opens " << opened[family] << " of its grades";
        EXPECT_GE(highestLimit, std::min(grades, 4)) << family;
    }

    // The lessons are numbered from GameBasics (1) to DevTreeInfo, the last; each is named once.
    EXPECT_EQ(lessons.size(), std::size_t(TutorialWindowID::DevTreeInfo));
    Engine::Assets::ReleaseAll();
}
