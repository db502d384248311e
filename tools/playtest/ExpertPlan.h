#pragma once
// What the expert sees of a level, and what it decides from it: which node takes which tower, which tower is
// raised next, where a tower's road action goes and where a portal opens. Nothing here touches the game; the
// driver fills a Field from what a player sees and carries the chosen move out by taps.

#include "infrastructure/data/Enums.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace Playtest::Expert {

/// One road tile the enemies walk on now, with its distance in tiles along the roads to the nearest gate and to
/// the nearest spawn point (-1 when it does not reach one).
struct Tile {
    glm::vec3 position{0};
    int toGate = -1;
    int toSpawn = -1;
};

/// One grade of a tower family as its button and its card show it.
struct Grade {
    int cost = 0;
    float range = 0;
    std::optional<Quillmoor::DamageType> damage; // none for towers that deal no damage themselves
    float boost = 0;                             // a totem's: the share its boost adds to every other tower
};

struct Family {
    Quillmoor::TowerID id{};
    int buildSlot = -1; // the node menu's build slot that offers it
    std::vector<Grade> grades;
};

struct Node {
    int index = 0;
    glm::vec3 position{0};
    bool free = true;
    Quillmoor::TowerID tower{};
    int grade = 0;
    bool canRaise = true; // false once its menu showed no upgrade
    bool usable = true;   // shown, and not being built, sold or switched off
};

/// The field as the expert sees it at one moment.
struct Field {
    std::vector<Tile> tiles;
    std::vector<Node> nodes;
    std::vector<Family> shop;
    /// For each damage type, the mean factor the enemies still to come take from it (1 plain, below 1 resisted).
    std::map<Quillmoor::DamageType, float> factors;
    int money = 0;
    bool hidden = false; // enemies still to come that the guns cannot see until a guard holds them up
    int gradeLimit = 4;  // the highest grade index the level allows
    int wave = 0;        // the wave under way or last called, as the wave panel counts it
    int waves = 0;       // the level's waves
    /// The grades (family, index) the player has stood on a node before, in this level or an earlier one.
    std::set<std::pair<Quillmoor::TowerID, int>> builtBefore;
    bool coin = false; // the player's coin, tossed once a campaign, for a choice between two kinds that serve alike
};

/// What the expert keeps between two looks at one level.
struct Memory {
    uint64_t nextLook = 0;     // the frame of the next look
    std::map<int, int> acted;  // node -> the grade whose road action or boost is set
    std::map<int, int> topped; // node -> the grade whose menu offered no upgrade
    std::map<int, int> tries;  // node -> failed attempts at its road action
    std::map<int, int> missed; // node -> taps that opened no menu of its own (a tower in front catches them)
    size_t roads = 0;          // the tiles walked on at the last look: a change redoes the road actions
    int healthAtCall = -1;     // the health when the last wave was called
    bool spedUp = false;
};

/// Links the tiles that touch and counts the steps from every tile to the gates and the spawn points.
void MeasureRoads(std::vector<Tile>& tiles, const std::vector<glm::vec3>& gates, const std::vector<glm::vec3>& spawns);

/// How much a tile is worth covering: every tile counts, those near the gate most and those near the spawn more.
float TileWeight(const Tile& tile);
/// The weighted road a tower at this point with this range covers.
float Coverage(const Field& field, glm::vec3 at, float range);
/// How well a grade answers the enemies to come: the mean damage factor of its type, 1 for towers without one.
float Answer(const Field& field, const Grade& grade);

struct Move {
    enum class Kind { None, Build, Raise } kind = Kind::None;
    int node = -1;
    int slot = -1; // the build slot, for a build
    int cost = 0;
};

/// The best thing to buy now, or a wait when the best one is not yet paid for.
Move Choose(const Field& field);

/// The donut's part early in a level, before the defence is bought further: one donut on the node the guns need
/// least once two guns stand, raised while enough of the level is left for its rating to pay back.
Move Farm(const Field& field);

/// The helpers beside the guns: a totem once enough guns stand for its boost, a wheel of fortune on a free node.
Move Support(const Field& field);

/// In the second half of a level, for money nothing else is wanted for: a raise of the totem or the wheel of
/// fortune, else of a tower to a grade not built before.
Move RaiseHelper(const Field& field);

/// Of the two top grades (index 3 and 4), the one not built before unless it answers the enemies clearly worse;
/// else the one that answers them better; then the longer range. A moderator's two kinds serve alike: the one
/// not built before, else the coin's.
int PickTopGrade(const Family& family, const Field& field);

/// The tile for a road action among those lit: the most worth covering, nearest the gate on a tie.
std::optional<size_t> BestActionTile(const std::vector<Tile>& lit);

/// The point for a moderator's guards among the tiles lit: where the most guns reach, farthest from the gate on
/// a tie, so that the enemies they let go still have road to be shot on.
std::optional<size_t> BestGuardTile(const Field& field, const std::vector<Tile>& lit);

const Family* FamilyOf(const Field& field, Quillmoor::TowerID id);

} // namespace Playtest::Expert
