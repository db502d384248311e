#include "ExpertPlan.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

namespace Playtest::Expert {

using namespace Quillmoor;

namespace {
const Family* Find(const Field& field, TowerID id) {
    for (const Family& family : field.shop)
        if (family.id == id)
            return &family;
    return nullptr;
}
constexpr float TileSize = 1.5f;                 // the map's grid, in world units
constexpr float TouchDistance = 1.2f * TileSize; // two tiles closer than this share an edge
constexpr float SpareReach = 3.0f;               // a gun's usual reach, for the node the guns need least
constexpr float FirewallReach = 3.5f;            // how far a firewall throws its fire along the road
constexpr float RaiseWorth = 1.0f;               // a grade up is worth about as much as a new tower
constexpr float SettleShare = 0.7f;              // a cheaper move this good beats waiting for the best one

/// Steps along the touching tiles from the given starts; -1 where none reaches.
std::vector<int> Steps(const std::vector<Tile>& tiles, const std::vector<std::vector<size_t>>& links,
                       const std::vector<glm::vec3>& starts) {
    std::vector<int> steps(tiles.size(), -1);
    std::deque<size_t> open;
    for (const glm::vec3& start : starts) {
        // The tile under the start, or the nearest one to it.
        size_t best = tiles.size();
        float bestDistance = std::numeric_limits<float>::max();
        for (size_t i = 0; i < tiles.size(); ++i) {
            const float d =
                glm::distance(glm::vec2(tiles[i].position.x, tiles[i].position.z), glm::vec2(start.x, start.z));
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        if (best < tiles.size() && steps[best] != 0) {
            steps[best] = 0;
            open.push_back(best);
        }
    }
    while (!open.empty()) {
        const size_t at = open.front();
        open.pop_front();
        for (size_t next : links[at])
            if (steps[next] < 0) {
                steps[next] = steps[at] + 1;
                open.push_back(next);
            }
    }
    return steps;
}

bool DealsDamage(TowerID id) {
    return id == TowerID::SpamControl || id == TowerID::Trashold || id == TowerID::Chameleon ||
           id == TowerID::Firewall || id == TowerID::Fortuna;
}

int CountBuilt(const Field& field, TowerID id) {
    return int(
        std::count_if(field.nodes.begin(), field.nodes.end(), [&](const Node& n) { return !n.free && n.tower == id; }));
}

float Reach(const Family& family, int grade) {
    if (family.id == TowerID::Firewall)
        return FirewallReach;
    if (grade < 0 || size_t(grade) >= family.grades.size())
        return 0;
    return family.grades[size_t(grade)].range;
}

/// The built guns whose reach takes in this point.
int GunsOver(const Field& field, glm::vec3 at) {
    int guns = 0;
    for (const Node& node : field.nodes) {
        if (node.free || !DealsDamage(node.tower))
            continue;
        const Family* family = Find(field, node.tower);
        if (family && glm::distance(node.position, at) <= Reach(*family, node.grade))
            ++guns;
    }
    return guns;
}

/// What a tower of this family at this grade on this node is worth to the defence.
float Worth(const Field& field, const Family& family, int grade, const Node& node) {
    if (grade < 0 || size_t(grade) >= family.grades.size())
        return 0;
    const Grade& g = family.grades[size_t(grade)];
    switch (family.id) {
    case TowerID::Totem: {
        // A totem raises every other tower on the field by its share: it is worth that share of the guns that
        // stand, and one is enough.
        if (node.free && CountBuilt(field, TowerID::Totem) >= 1)
            return 0;
        float guns = 0;
        for (const Node& other : field.nodes)
            if (!other.free && other.index != node.index && DealsDamage(other.tower))
                if (const Family* gun = Find(field, other.tower))
                    guns += Worth(field, *gun, other.grade, other);
        return g.boost * guns;
    }
    case TowerID::Donate:
        return 0; // its rating is weighed early in the level, by Farm
    case TowerID::Fortuna: {
        // The wheel turns into one of the shop's other towers at its own grade: it is worth what a draw is worth
        // on average, a totem or a donut counted as nothing on the road.
        float sum = 0;
        int draws = 0;
        for (const Family& other : field.shop) {
            if (other.id == TowerID::Fortuna || other.grades.empty())
                continue;
            ++draws;
            if (other.id != TowerID::Totem && other.id != TowerID::Donate)
                sum += Worth(field, other, std::min(grade, int(other.grades.size()) - 1), node);
        }
        return draws ? sum / float(draws) : 0;
    }
    case TowerID::Moderator:
        // Its guards hold enemies up where other towers shoot; two are enough, unless hidden enemies come, who
        // are shot only where guards hold them.
        if (node.free && CountBuilt(field, TowerID::Moderator) >= (field.hidden ? 4 : 2))
            return 0;
        // Hidden enemies are shot only once a guard stops them: then the first guards come before the guns. A
        // higher grade of guard is no more help to the guns than before, so raising one stays a helper's worth.
        // Guards hold enemies up for the guns, so the road that the guns cover counts the more the more guns it has.
        {
            float held = 0;
            for (const Tile& tile : field.tiles)
                if (glm::distance(tile.position, node.position) <= g.range)
                    held += TileWeight(tile) * (0.5f + float(std::min(GunsOver(field, tile.position), 3)));
            return (field.hidden && node.free ? 2.0f : 0.6f) * held / 1.5f;
        }
    case TowerID::Firewall:
        // It burns the one stretch of road it is told to, not all the road around it: a helper to the guns, and
        // two of them are enough.
        if (node.free && CountBuilt(field, TowerID::Firewall) >= 2)
            return 0;
        return 0.4f * Coverage(field, node.position, Reach(family, grade)) * Answer(field, g);
    default:
        return Coverage(field, node.position, Reach(family, grade)) * Answer(field, g);
    }
}
} // namespace

void MeasureRoads(std::vector<Tile>& tiles, const std::vector<glm::vec3>& gates, const std::vector<glm::vec3>& spawns) {
    std::vector<std::vector<size_t>> links(tiles.size());
    for (size_t i = 0; i < tiles.size(); ++i)
        for (size_t j = i + 1; j < tiles.size(); ++j)
            if (glm::distance(tiles[i].position, tiles[j].position) < TouchDistance) {
                links[i].push_back(j);
                links[j].push_back(i);
            }
    const auto toGate = Steps(tiles, links, gates);
    const auto toSpawn = Steps(tiles, links, spawns);
    for (size_t i = 0; i < tiles.size(); ++i) {
        tiles[i].toGate = toGate[i];
        tiles[i].toSpawn = toSpawn[i];
    }
}

float TileWeight(const Tile& tile) {
    float weight = 1;
    if (tile.toGate >= 0)
        weight += 0.1f / (1.0f + float(tile.toGate) / 4.0f);
    if (tile.toSpawn >= 0)
        weight += 0.5f / (1.0f + float(tile.toSpawn) / 4.0f);
    return weight;
}

float Coverage(const Field& field, glm::vec3 at, float range) {
    float covered = 0;
    for (const Tile& tile : field.tiles)
        if (glm::distance(tile.position, at) <= range)
            covered += TileWeight(tile);
    return covered;
}

float Answer(const Field& field, const Grade& grade) {
    if (!grade.damage)
        return 1;
    auto it = field.factors.find(*grade.damage);
    return it == field.factors.end() ? 1.0f : it->second;
}

const Family* FamilyOf(const Field& field, TowerID id) {
    for (const Family& family : field.shop)
        if (family.id == id)
            return &family;
    return nullptr;
}

Move Choose(const Field& field) {
    struct Option {
        Move move;
        float worth = 0;
    };
    std::vector<Option> options;
    for (const Node& node : field.nodes) {
        if (!node.usable)
            continue;
        if (node.free) {
            for (const Family& family : field.shop) {
                if (family.grades.empty() || family.buildSlot < 0)
                    continue;
                const float worth = Worth(field, family, 0, node);
                if (worth > 0)
                    options.push_back(
                        {{Move::Kind::Build, node.index, family.buildSlot, family.grades[0].cost}, worth});
            }
            continue;
        }
        const Family* family = FamilyOf(field, node.tower);
        // The two top grades (4a, 4b) are final; the level's limit and the unlocked grades cap the rest.
        if (!family || !node.canRaise || node.grade >= 3 || node.grade + 1 > field.gradeLimit ||
            size_t(node.grade + 1) >= family->grades.size())
            continue;
        const int next = node.grade + 1;
        const float gain = Worth(field, *family, next, node) * RaiseWorth;
        if (gain > 0)
            options.push_back({{Move::Kind::Raise, node.index, -1, family->grades[size_t(next)].cost}, gain});
    }
    if (options.empty())
        return {};
    // Worth for the money, with the price softened so that strong towers are not passed over for cheap ones.
    auto value = [](const Option& o) { return o.worth / std::max(1.0f, std::sqrt(float(o.move.cost))); };
    std::sort(options.begin(), options.end(), [&](const Option& a, const Option& b) { return value(a) > value(b); });
    const Option& best = options.front();
    if (best.move.cost <= field.money)
        return best.move;
    for (const Option& o : options)
        if (o.move.cost <= field.money && value(o) >= SettleShare * value(best))
            return o.move;
    return {}; // saving up for the best one
}

namespace {
/// The free node the guns need least: the one whose usual reach covers the least road.
const Node* SpareNode(const Field& field) {
    const Node* spare = nullptr;
    float least = std::numeric_limits<float>::max();
    for (const Node& node : field.nodes)
        if (node.free && node.usable)
            if (const float covered = Coverage(field, node.position, SpareReach); covered < least) {
                least = covered;
                spare = &node;
            }
    return spare;
}

int GunsBuilt(const Field& field) {
    return int(std::count_if(field.nodes.begin(), field.nodes.end(),
                             [](const Node& n) { return !n.free && DealsDamage(n.tower); }));
}

Move BuildOn(const Node& node, const Family& family) {
    return {Move::Kind::Build, node.index, family.buildSlot, family.grades.front().cost};
}
} // namespace

Move Farm(const Field& field) {
    const Family* donut = Find(field, TowerID::Donate);
    if (!donut || donut->grades.empty() || donut->buildSlot < 0 || field.waves <= 0)
        return {};
    // Early is when two thirds of the waves are still to come; a raise pays back only in the first two thirds.
    const bool early = field.wave * 3 <= field.waves;
    for (const Node& node : field.nodes) {
        if (node.free || node.tower != TowerID::Donate)
            continue;
        const int next = node.grade + 1;
        if (!node.usable || !node.canRaise || field.wave * 3 > field.waves * 2 || next > field.gradeLimit ||
            size_t(next) >= donut->grades.size())
            return {};
        return {Move::Kind::Raise, node.index, -1, donut->grades[size_t(next)].cost};
    }
    if (!early || GunsBuilt(field) < 2)
        return {};
    const Node* spare = SpareNode(field);
    return spare ? BuildOn(*spare, *donut) : Move{};
}

Move Support(const Field& field) {
    // One totem once six guns stand for it to raise, on the node the guns need least; one wheel of fortune once
    // three guns hold the road, on the free node where its draw is worth most. Each while a second free node is
    // left for the guns.
    const int guns = GunsBuilt(field);
    const int freeNodes =
        int(std::count_if(field.nodes.begin(), field.nodes.end(), [](const Node& n) { return n.free && n.usable; }));
    if (freeNodes < 2)
        return {};
    const Family* totem = Find(field, TowerID::Totem);
    if (totem && !totem->grades.empty() && totem->buildSlot >= 0 && guns >= 6 && CountBuilt(field, TowerID::Totem) == 0)
        if (const Node* spare = SpareNode(field))
            return BuildOn(*spare, *totem);
    const Family* wheel = Find(field, TowerID::Fortuna);
    if (!wheel || wheel->grades.empty() || wheel->buildSlot < 0 || guns < 3 || CountBuilt(field, TowerID::Fortuna) > 0)
        return {};
    const Node* best = nullptr;
    float bestWorth = 0;
    for (const Node& node : field.nodes)
        if (node.free && node.usable)
            if (const float worth = Worth(field, *wheel, 0, node); worth > bestWorth) {
                bestWorth = worth;
                best = &node;
            }
    return best ? BuildOn(*best, *wheel) : Move{};
}

Move RaiseHelper(const Field& field) {
    // In the second half of the level, with the defence bought, the money left raises the totem and the wheel,
    // then a tower to a grade not built before.
    if (field.waves <= 0 || field.wave * 2 < field.waves)
        return {};
    auto raise = [&](const Node& node) -> Move {
        const Family* family = Find(field, node.tower);
        const int next = node.grade + 1;
        if (node.free || !node.usable || !node.canRaise || !family || next > field.gradeLimit ||
            size_t(next) >= family->grades.size() || node.grade >= 3)
            return {};
        return {Move::Kind::Raise, node.index, -1, family->grades[size_t(next)].cost};
    };
    for (const Node& node : field.nodes)
        if (node.tower == TowerID::Totem || node.tower == TowerID::Fortuna)
            if (const Move move = raise(node); move.kind != Move::Kind::None)
                return move;
    // The tower nearest to a grade of its family not built before, on the way up to it (a donut too, though late
    // in the level its rating no longer pays back).
    Move best;
    int bestGrade = -1;
    for (const Node& node : field.nodes) {
        const Family* family = Find(field, node.tower);
        if (!family || node.grade <= bestGrade)
            continue;
        // The two top grades stand side by side at the level's top: a limit that reaches the first reaches both.
        const int top = field.gradeLimit >= 3 ? 4 : field.gradeLimit;
        bool untried = false;
        for (int grade = node.grade + 1; grade <= top && size_t(grade) < family->grades.size(); ++grade)
            untried = untried || !field.builtBefore.count({node.tower, grade});
        if (untried)
            if (const Move move = raise(node); move.kind != Move::Kind::None) {
                best = move;
                bestGrade = node.grade;
            }
    }
    return best;
}

int PickTopGrade(const Family& family, const Field& field) {
    if (family.grades.size() < 5)
        return 3;
    const Grade& a = family.grades[3];
    const Grade& b = family.grades[4];
    const bool triedA = field.builtBefore.count({family.id, 3}) > 0;
    const bool triedB = field.builtBefore.count({family.id, 4}) > 0;
    // A moderator's guards are there to hold enemies up, not for the harm they do: both of its kinds serve.
    if (family.id == TowerID::Moderator)
        return triedA != triedB ? (triedA ? 4 : 3) : (field.coin ? 4 : 3);
    const float answerA = Answer(field, a), answerB = Answer(field, b);
    // The one not built before gets its try unless it is clearly the worse answer.
    if (triedA != triedB && (triedA ? answerB : answerA) >= 0.6f * std::max(answerA, answerB))
        return triedA ? 4 : 3;
    if (std::abs(answerA - answerB) > 0.15f * std::max(answerA, answerB))
        return answerA > answerB ? 3 : 4;
    if (std::abs(answerA - answerB) > 0.01f)
        return answerA > answerB ? 3 : 4;
    return b.range > a.range ? 4 : 3;
}

std::optional<size_t> BestGuardTile(const Field& field, const std::vector<Tile>& lit) {
    std::optional<size_t> best;
    int bestGuns = -1;
    for (size_t i = 0; i < lit.size(); ++i) {
        const int guns = GunsOver(field, lit[i].position);
        if (guns > bestGuns || (guns == bestGuns && lit[i].toGate > lit[*best].toGate)) {
            best = i;
            bestGuns = guns;
        }
    }
    return best;
}

std::optional<size_t> BestActionTile(const std::vector<Tile>& lit) {
    std::optional<size_t> best;
    for (size_t i = 0; i < lit.size(); ++i) {
        if (!best) {
            best = i;
            continue;
        }
        const float w = TileWeight(lit[i]), bw = TileWeight(lit[*best]);
        if (w > bw + 1e-4f || (std::abs(w - bw) <= 1e-4f && lit[i].toGate >= 0 &&
                               (lit[*best].toGate < 0 || lit[i].toGate < lit[*best].toGate)))
            best = i;
    }
    return best;
}

} // namespace Playtest::Expert
