/*
 * Turns the JSON text of a level into a checked LevelMap, or throws a DataError that names the
 * place of the first fault found. Parse works in a fixed order: the top-level keys, the rows
 * padded to one width, a scan that sorts cells into roads, nodes, spawn points and the gate, then
 * the rules that need the whole map, and last the hidden and stages lists, whose letters must be
 * on the map. The const queries work on the padded rows and the lists made by the scan. Positions
 * count from 0 inside and from 1 in messages.
 */
#include "world/level/LevelMap.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Fields.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fmt/format.h>

namespace Quillmoor {

namespace {

using Json = nlohmann::json;

// The letter 'o' is left out because it marks a tower node; no character is both a path and a node
// group.
bool IsPath(char c) {
    return c == '#' || (c >= 'a' && c <= 'z' && c != 'o');
}
bool IsNodeGroup(char c) {
    return c == 'o' || (c >= 'A' && c <= 'Z');
}
bool IsSpawn(char c) {
    return c >= '1' && c <= '9';
}
// Spawn points and the gate count as road here, in step with Parse, which lists their cells among
// the roads too.
bool IsRoadCell(char c) {
    return IsPath(c) || IsSpawn(c) || c == '@';
}

std::string At(int row, int column) {
    return fmt::format("map line {}, column {}", row + 1, column + 1);
}

/// A byte offset of the text as a line and column, both from 1.
std::string LineColumn(std::string_view text, size_t offset) {
    int line = 1, column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return fmt::format("line {}, column {}", line, column);
}

// Reads a JSON list of one-byte strings that pass the allowed test. An empty list is accepted, and
// repeated letters are kept in the order of the file.
std::vector<char> Letters(const Json& j, const std::string& source, const std::string& path, bool (*allowed)(char)) {
    if (!j.is_array())
        throw Engine::DataError(source, path, "expected a list of one-letter names");
    std::vector<char> out;
    for (size_t i = 0; i < j.size(); ++i) {
        const std::string where = fmt::format("{}[{}]", path, i);
        // The order of the tests matters: get would throw the JSON library's own error on a value
        // that is not a string, and the letter is looked at only once the length is known to be 1.
        if (!j[i].is_string() || j[i].get<std::string>().size() != 1 || !allowed(j[i].get<std::string>()[0]))
            throw Engine::DataError(source, where, "expected the one-letter name of a path or node group of the map");
        out.push_back(j[i].get<std::string>()[0]);
    }
    return out;
}

} // namespace

LevelMap LevelMap::Parse(std::string_view text, std::string_view sourceView) {
    const std::string source(sourceView);
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& e) {
        // The parser counts bytes from 1 and LineColumn takes an offset from 0. The test for 0
        // keeps the unsigned subtraction from wrapping round.
        throw Engine::DataError(source, LineColumn(text, e.byte > 0 ? e.byte - 1 : 0), "the text is not JSON");
    }
    if (!root.is_object())
        throw Engine::DataError(source, "", "expected an object with a \"map\"");
    // Beside the field, the file holds the level's record, which LevelRecord reads.
    static constexpr std::string_view Keys[] = {"map",        "hidden",  "stages",    "waves",  "startRating",
                                                "gradeLimit", "unlocks", "tutorials", "daytime"};
    // A misspelt key such as "stage" is refused here instead of being passed over, which would
    // leave the level without its stages.
    for (const auto& [key, value] : root.items())
        if (std::find(std::begin(Keys), std::end(Keys), key) == std::end(Keys))
            throw Engine::DataError(source, key,
                                    "unknown key (expected map, hidden, stages, waves, startRating, gradeLimit, "
                                    "unlocks, tutorials or daytime)");

    LevelMap map;
    if (root.contains("daytime")) {
        static constexpr std::pair<std::string_view, LevelDaytime> Daytimes[] = {{"morning", LevelDaytime::Morning},
                                                                                 {"noon", LevelDaytime::Noon},
                                                                                 {"dusk", LevelDaytime::Dusk},
                                                                                 {"night", LevelDaytime::Night}};
        const Json& value = root["daytime"];
        // A value that is not a string matches no entry, so it ends in the same error as an
        // unknown word.
        const auto* found = std::find_if(std::begin(Daytimes), std::end(Daytimes), [&](const auto& d) {
            return value.is_string() && value.get<std::string>() == d.first;
        });
        if (found == std::end(Daytimes))
            throw Engine::DataError(source, "daytime", "expected morning, noon, dusk or night");
        map._daytime = found->second;
    }
    const Json& rows = root.value("map", Json());
    if (!rows.is_array() || rows.empty())
        throw Engine::DataError(source, "map", "expected a list of rows of text");
    for (size_t r = 0; r < rows.size(); ++r) {
        if (!rows[r].is_string())
            throw Engine::DataError(source, fmt::format("map line {}", r + 1), "expected a row of text");
        map._rows.push_back(rows[r].get<std::string>());
        map._width = std::max(map._width, int(map._rows.back().size()));
    }
    map._height = int(map._rows.size());
    // After this each row is exactly _width long, so the scan below and IsRoad can index any
    // column under _width without a length test.
    for (auto& row : map._rows)
        row.resize(size_t(map._width), '.'); // short rows end in ground

    bool gateFound = false;
    std::vector<LevelSpawnPoint> spawns;
    for (int r = 0; r < map._height; ++r) {
        for (int c = 0; c < map._width; ++c) {
            const char ch = map._rows[size_t(r)][size_t(c)];
            const LevelCell cell{c, r};
            if (ch == '.' || ch == ' ')
                continue;
            if (IsPath(ch)) {
                map._roads.push_back({cell, ch});
            } else if (IsNodeGroup(ch)) {
                map._nodes.push_back({cell, ch});
            } else if (IsSpawn(ch)) {
                for (const auto& s : spawns)
                    if (s.number == ch - '0')
                        throw Engine::DataError(source, At(r, c), fmt::format("spawn point {} is there twice", ch));
                spawns.push_back({cell, ch - '0'});
                // The cell under a spawn point is main road, so it is listed twice: once as a
                // spawn point and once as a '#' road. The gate's cell is treated the same way.
                map._roads.push_back({cell, '#'});
            } else if (ch == '@') {
                if (gateFound)
                    throw Engine::DataError(source, At(r, c), "a second gate (a level has one '@')");
                gateFound = true;
                map._gate = cell;
                map._roads.push_back({cell, '#'});
            } else {
                throw Engine::DataError(source, At(r, c),
                                        fmt::format("unknown cell '{}' (expected . # a-z o A-Z 1-9 or @)", ch));
            }
        }
    }
    if (!gateFound)
        throw Engine::DataError(source, "map", "no gate: a level has one '@'");
    if (spawns.empty())
        throw Engine::DataError(source, "map", "no spawn point: number them from '1'");
    // Once sorted, the number at index i has to be i + 1. Spawn points 1 and 3 alone fail at index
    // 1, where 3 stands in place of 2, and the message points at the cell of spawn point 3. This
    // is what lets SpawnPoints()[0] be spawn point 1.
    std::sort(spawns.begin(), spawns.end(), [](auto& a, auto& b) { return a.number < b.number; });
    for (size_t i = 0; i < spawns.size(); ++i)
        if (spawns[i].number != int(i) + 1)
            throw Engine::DataError(source, At(spawns[i].cell.row, spawns[i].cell.column),
                                    fmt::format("spawn point {} without spawn point {}", spawns[i].number, i + 1));
    map._spawnPoints = std::move(spawns);

    // A node stands next to a road, diagonals included.
    for (const auto& node : map._nodes) {
        // Looks at the eight cells around the node and stops at the first road. The node's own
        // cell, where dr and dc are both 0, is passed over, and IsRoad answers false outside the
        // map, so nodes on the edge need no special case.
        bool beside = false;
        for (int dr = -1; dr <= 1 && !beside; ++dr)
            for (int dc = -1; dc <= 1 && !beside; ++dc)
                beside = (dr || dc) && map.IsRoad({node.cell.column + dc, node.cell.row + dr});
        if (!beside)
            throw Engine::DataError(source, At(node.cell.row, node.cell.column), "a tower node with no road beside it");
    }

    // The gate's cell was listed under '#', so the main road is found on every map that gets this
    // far.
    auto hasPath = [&map](char p) {
        return std::any_of(map._roads.begin(), map._roads.end(), [p](auto& r) { return r.path == p; });
    };
    auto hasGroup = [&map](char g) {
        return std::any_of(map._nodes.begin(), map._nodes.end(), [g](auto& n) { return n.group == g; });
    };
    auto checkNamed = [&](const std::vector<char>& names, const std::string& path) {
        for (size_t i = 0; i < names.size(); ++i)
            if (!hasPath(names[i]) && !hasGroup(names[i]))
                throw Engine::DataError(source, fmt::format("{}[{}]", path, i),
                                        fmt::format("'{}' is on no cell of the map", names[i]));
    };

    if (root.contains("hidden")) {
        // The test takes letters only, so '#' is refused and the main road cannot be listed as
        // hidden.
        map._hidden = Letters(root["hidden"], source, "hidden",
                              [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
        checkNamed(map._hidden, "hidden");
    }
    if (root.contains("stages")) {
        const Json& stages = root["stages"];
        if (!stages.is_array())
            throw Engine::DataError(source, "stages", "expected a list of stages");
        for (size_t i = 0; i < stages.size(); ++i) {
            const std::string path = fmt::format("stages[{}]", i);
            if (!stages[i].is_object())
                throw Engine::DataError(source, path, "expected a stage: { \"open\", \"close\", \"reveal\" }");
            LevelStage stage;
            for (const auto& [key, value] : stages[i].items()) {
                const std::string at = path + "." + key;
                if (key == "open" || key == "close") {
                    auto& into = key == "open" ? stage.open : stage.close;
                    // Unlike the hidden list, a stage may name '#', so the main road can be opened
                    // and closed.
                    into = Letters(value, source, at, IsPath);
                } else if (key == "reveal") {
                    stage.reveal = Letters(value, source, at, [](char c) { return c >= 'A' && c <= 'Z'; });
                } else {
                    throw Engine::DataError(source, at, "unknown key (expected open, close or reveal)");
                }
                // An unknown key has thrown by now, so the last choice can only be reveal.
                checkNamed(key == "open" ? stage.open : key == "close" ? stage.close : stage.reveal, at);
            }
            map._stages.push_back(std::move(stage));
        }
    }
    return map;
}

LevelMap LevelMap::Load(std::string_view name) {
    const std::string key = fmt::format("levels/{}.json", name);
    auto text = Engine::Assets::ReadText(key);
    if (!text)
        throw Engine::DataError(key, "", "no such level file");
    return Parse(*text, key);
}

// The main road comes first, then each letter in the order its first cell is met on the map. If b
// appears in a row above a, the result is #, b, a.
std::vector<char> LevelMap::Paths() const {
    std::vector<char> paths{'#'};
    for (const auto& road : _roads)
        if (std::find(paths.begin(), paths.end(), road.path) == paths.end())
            paths.push_back(road.path);
    return paths;
}

bool LevelMap::IsRoad(LevelCell cell) const {
    if (cell.row < 0 || cell.column < 0 || cell.row >= _height || cell.column >= _width)
        return false;
    return IsRoadCell(_rows[size_t(cell.row)][size_t(cell.column)]);
}

// Outside the map counts as free, while IsRoad answers false there. A node's cell is neither free
// nor road.
bool LevelMap::IsFree(LevelCell cell) const {
    if (cell.row < 0 || cell.column < 0 || cell.row >= _height || cell.column >= _width)
        return true;
    const char c = _rows[size_t(cell.row)][size_t(cell.column)];
    return c == '.' || c == ' ';
}

// Half the map's extent is taken off so that its middle falls on the origin. In a map 5 wide and 3
// high, column 0 of row 0 gives x = (0 - 2) * 1.5 = -3 and z = (1 - 0) * 1.5 = 1.5. Rows count
// downwards while z grows away, hence the turned sign. With an even width the origin lies between
// two columns.
glm::vec3 LevelMap::CellPosition(LevelCell cell) const {
    const float x = (float(cell.column) - float(_width - 1) / 2) * CellSize;
    const float z = (float(_height - 1) / 2 - float(cell.row)) * CellSize;
    return {x, TileHeight, z};
}

} // namespace Quillmoor
