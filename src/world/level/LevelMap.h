#pragma once
// A level's field as its file writes it: a character map of roads, tower nodes, spawn points and the gate, the
// paths and node groups hidden when the level starts, and the stages that open and close paths between waves.
// Reading checks the rules of the field and names the file and the map's line and column of what breaks them.

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Quillmoor {

struct LevelCell {
    int column = 0;
    int row = 0;
    bool operator==(const LevelCell&) const = default;
};

struct LevelRoad {
    LevelCell cell;
    char path = '#'; // '#' for the main road, a lowercase letter for a named path
};

struct LevelNode {
    LevelCell cell;
    char group = 'o'; // 'o' for the nodes shown from the start, an uppercase letter for a group
};

struct LevelSpawnPoint {
    LevelCell cell;
    int number = 1; // as the waves count them, from 1
};

struct LevelStage {
    std::vector<char> open;   // paths opened (revealed when hidden)
    std::vector<char> close;  // paths closed
    std::vector<char> reveal; // node groups dropped into view
};

/// The part of the day a level is played in, which tints its field: peach morning, teal noon, violet dusk, night.
enum class LevelDaytime { Morning, Noon, Dusk, Night };

class LevelMap {
public:
    static constexpr float CellSize = 1.5f;
    static constexpr float TileHeight = -1; // where tiles and nodes stand

    /// Reads a level file's text; throws Engine::DataError naming source and where in it the fault is.
    static LevelMap Parse(std::string_view text, std::string_view source);
    /// data/levels/<name>.json.
    static LevelMap Load(std::string_view name);

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<LevelRoad>& Roads() const { return _roads; }
    /// In reading order of the map: node 0 is the first from the top left.
    const std::vector<LevelNode>& Nodes() const { return _nodes; }
    /// By number: SpawnPoints()[0] is spawn point 1.
    const std::vector<LevelSpawnPoint>& SpawnPoints() const { return _spawnPoints; }
    LevelCell Gate() const { return _gate; }
    const std::vector<char>& Hidden() const { return _hidden; }
    const std::vector<LevelStage>& Stages() const { return _stages; }
    LevelDaytime Daytime() const { return _daytime; }
    /// The named paths, main road first.
    std::vector<char> Paths() const;

    bool IsRoad(LevelCell cell) const;
    bool IsFree(LevelCell cell) const;
    /// The centre of a cell at the tiles' height; the map's middle is the world's origin, its top row farthest.
    glm::vec3 CellPosition(LevelCell cell) const;

private:
    int _width = 0, _height = 0;
    std::vector<std::string> _rows;
    std::vector<LevelRoad> _roads;
    std::vector<LevelNode> _nodes;
    std::vector<LevelSpawnPoint> _spawnPoints;
    LevelCell _gate;
    std::vector<char> _hidden;
    std::vector<LevelStage> _stages;
    LevelDaytime _daytime = LevelDaytime::Morning;
};

} // namespace Quillmoor
