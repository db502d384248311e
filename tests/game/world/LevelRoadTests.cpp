// Every level's roads, stage by stage: from each spawn point the open roads lead to the gate, and they never close
// into a ring, in which an enemy could walk for ever. The fields are read as the game reads them; the walk is over
// the map's road cells, which meet where they share a side, as the enemies' road finding steps from tile to tile.

#include "engine/assets/Assets.h"
#include "world/level/LevelMap.h"

#include "support/GameData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace Quillmoor;

namespace {

/// What is wrong with the roads of a field at its start and after each of its stages; empty when nothing is.
std::vector<std::string> RoadFaults(const LevelMap& map) {
    std::set<char> open;
    for (char path : map.Paths())
        if (std::find(map.Hidden().begin(), map.Hidden().end(), path) == map.Hidden().end())
            open.insert(path);

    std::vector<std::string> faults;
    auto check = [&](const std::string& when) {
        std::map<std::pair<int, int>, bool> cells; // open road cells, and whether a walk has reached them
        for (const LevelRoad& road : map.Roads())
            if (open.contains(road.path))
                cells[{road.cell.column, road.cell.row}] = false;
        auto neighbours = [&](std::pair<int, int> c) {
            std::vector<std::pair<int, int>> out;
            for (auto [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                if (cells.contains({c.first + dc, c.second + dr}))
                    out.push_back({c.first + dc, c.second + dr});
            return out;
        };

        // A ring: some piece of road has more sides shared than a tree of its cells could have.
        int edges = 0, pieces = 0;
        for (auto& [cell, seen] : cells)
            edges += int(neighbours(cell).size());
        edges /= 2;
        std::map<std::pair<int, int>, bool> marked = cells;
        for (auto& [cell, seen] : marked) {
            if (seen)
                continue;
            ++pieces;
            std::vector<std::pair<int, int>> todo{cell};
            seen = true;
            while (!todo.empty()) {
                auto at = todo.back();
                todo.pop_back();
                for (auto n : neighbours(at))
                    if (!marked[n])
                        marked[n] = true, todo.push_back(n);
            }
        }
        if (edges > int(cells.size()) - pieces)
            faults.push_back(fmt::format("{}: the open roads form a ring", when));

        // Every spawn point reaches the gate over open roads.
        std::vector<std::pair<int, int>> todo{{map.Gate().column, map.Gate().row}};
        cells[todo.back()] = true;
        while (!todo.empty()) {
            auto at = todo.back();
            todo.pop_back();
            for (auto n : neighbours(at))
                if (!cells[n])
                    cells[n] = true, todo.push_back(n);
        }
        for (const LevelSpawnPoint& spawn : map.SpawnPoints())
            if (!cells[{spawn.cell.column, spawn.cell.row}])
                faults.push_back(fmt::format("{}: spawn point {} has no road to the gate", when, spawn.number));
    };

    check("at the start");
    for (size_t i = 0; i < map.Stages().size(); ++i) {
        for (char path : map.Stages()[i].open)
            open.insert(path);
        for (char path : map.Stages()[i].close)
            open.erase(path);
        check(fmt::format("after stage {}", i + 1));
    }
    return faults;
}

} // namespace

TEST(LevelRoads, EveryLevelLeadsEachSpawnPointToTheGateAtEveryStageWithoutARing) {
    UseGameData();
    int levels = 0;
    for (const std::string& key : Engine::Assets::List("levels/", ".json")) {
        if (!key.starts_with("levels/Level_"))
            continue;
        SCOPED_TRACE(key);
        ++levels;
        const std::string text = *Engine::Assets::ReadText(key);
        LevelMap map;
        ASSERT_NO_THROW(map = LevelMap::Parse(text, key));
        EXPECT_EQ(RoadFaults(map), std::vector<std::string>{});
        EXPECT_GE(map.Nodes().size(), 8u);
        EXPECT_LE(map.Nodes().size(), 20u);

        const auto waves = nlohmann::json::parse(text).at("waves");
        for (size_t w = 0; w < waves.size(); ++w)
            for (const auto& group : waves[w].at("groups")) {
                const int spawn = group.value("spawn", 1);
                EXPECT_TRUE(spawn >= 1 && spawn <= int(map.SpawnPoints().size()))
                    << "wave " << w + 1 << " names spawn point " << spawn;
            }
    }
    EXPECT_GE(levels, 2) << "the campaign's levels and the test level are found";
    Engine::Assets::ReleaseAll();
}

TEST(LevelRoads, AFieldThatCutsASpawnPointOffOrClosesARingIsCaught) {
    struct Case {
        const char* what;
        const char* field;
        std::vector<std::string> faults;
    };
    const Case cases[] = {
        {"two roads that merge", R"("map": ["1##a#@", "....#.", "2####."])", {}},
        {"a stage that closes the only road of a spawn point",
         R"("map": ["1#......", ".a......", "2######@"], "stages": [{ "close": ["a"] }])",
         {"after stage 1: spawn point 1 has no road to the gate"}},
        {"a hidden road that is never opened",
         R"("map": ["1bb##@"], "hidden": ["b"])",
         {"at the start: spawn point 1 has no road to the gate"}},
        {"a loop round a block",
         R"("map": ["1###..", ".#.#..", ".####@"])",
         {"at the start: the open roads form a ring"}},
        {"a second road opened beside the first without closing it",
         R"("map": ["1##bb.", "..#.b.", "..###@"], "hidden": ["b"], "stages": [{ "open": ["b"] }])",
         {"after stage 1: the open roads form a ring"}},
        {"the same, with the first road closed as the second opens",
         R"("map": ["1##bb.", "..a.b.", "..aa#@"], "hidden": ["b"], "stages": [{ "open": ["b"], "close": ["a"] }])",
         {}},
        {"two side by side roads", R"("map": ["1####.", ".####@"])", {"at the start: the open roads form a ring"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LevelMap map = LevelMap::Parse(fmt::format("{{ {} }}", c.field), "levels/Broken.json");
        EXPECT_EQ(RoadFaults(map), c.faults);
    }
}
