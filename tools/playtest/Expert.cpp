// The expert's eyes and hands in a level: it looks at the field as a player sees it (the roads walked on, the
// nodes, the towers on offer with their prices and cards, the waves still to come) about twice a second, lets
// the plan choose, and carries the choice out by taps on nodes, menu slots, confirm buttons, roads and the
// ability bar.
#include "Answers.h"
#include "Driver.h"
#include "ExpertPlan.h"

#include "engine/core/Random.h"
#include "engine/inject/Container.h"
#include "engine/scene/SceneObject.h"
#include "infrastructure/data/LevelStaticData.h"
#include "infrastructure/data/TowerStaticData.h"
#include "infrastructure/data/UnitStaticData.h"
#include "infrastructure/helpers/DataExtensions.h"
#include "infrastructure/helpers/TowerDamage.h"
#include "infrastructure/services/ISceneContextService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "ui/level/TowerConstructor.h"
#include "ui/level/abilities/AbilityButtonBase.h"
#include "units/effects/StealthComponent.h"
#include "units/enemies/EnemyUnit.h"
#include "units/enemies/FakeUnit.h"
#include "world/Gates.h"
#include "world/Stats.h"
#include "world/TowerNode.h"
#include "world/collectors/UnitCollector.h"
#include "world/road/RoadBehavior.h"
#include "world/road/RoadCollector.h"
#include "world/waves/WaveSpawner.h"

#include <algorithm>
#include <limits>

namespace Playtest {

using namespace Quillmoor;

namespace {
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::vector<Expert::Grade> GradesOf(const TowerStaticData& tower) {
    std::vector<Expert::Grade> grades;
    for (const GradeStaticData& grade : tower.GradesStaticData()) {
        Expert::Grade g;
        g.cost = grade.GradeCost();
        const PrefabStaticData* data = grade.PrefabStaticData().get();
        if (auto* ranged = dynamic_cast<const IRangeUser*>(data))
            g.range = ranged->Range();
        g.damage = DamageTypeOf(data);
        if (auto* totem = dynamic_cast<const TotemStaticData*>(data))
            g.boost = totem->BoostPercent() / 100.0f;
        grades.push_back(g);
    }
    return grades;
}

bool Shown(const Engine::SceneObject& object) {
    return object.ActiveInHierarchy() && !object.IsBeingDestroyed();
}

/// The price a slot's label shows; none when it shows no number.
std::optional<int> PriceOf(const Engine::UiListing& listing, const std::string& slot) {
    for (const auto& t : listing.texts) {
        if (t.path != slot + "/Price")
            continue;
        try {
            return int(std::stod(t.text));
        } catch (...) {
        }
    }
    return std::nullopt;
}
} // namespace

bool Driver::ExpertLook(Expert::Field& field, Expert::Memory& memory) {
    auto& context = _host.Project().Resolve<ISceneContextService>();
    auto& staticData = _host.Project().Resolve<IStaticDataService>();
    // The roads the enemies walk on now, measured from the gates and the spawn points.
    for (RoadBehavior* road : RoadCollector::Roads())
        if (road && road->IsRoadActive() && Shown(road->Owner()))
            field.tiles.push_back({road->GetTransform().Position()});
    std::vector<glm::vec3> gates, spawns;
    for (Gates* gate : DataExtensions::GetAllObjectsOnlyInScene<Gates>())
        gates.push_back(gate->GetTransform().Position());
    for (const auto& spawn : context.GetSceneSpawnPoints())
        if (spawn)
            spawns.push_back(spawn->GetTransform().Position());
    Expert::MeasureRoads(field.tiles, gates, spawns);
    if (field.tiles.size() != memory.roads) {
        // A stage opened or closed a road: the road actions are placed again.
        memory.roads = field.tiles.size();
        memory.acted.clear();
        memory.tries.clear();
    }

    const auto nodes = Nodes();
    for (size_t i = 0; i < nodes.size(); ++i) {
        TowerNode* node = nodes[i];
        if (!node)
            continue;
        Expert::Node n;
        n.index = int(i);
        n.position = node->GetTransform().Position();
        n.free = !node->CurrentTowerEntity();
        n.tower = node->CurrentTowerID();
        n.grade = node->TowerGradeIndex();
        n.usable = Shown(node->Owner()) && node->CanBeInteracted() && !node->Busy() && memory.missed[n.index] < 2;
        auto topped = memory.topped.find(n.index);
        n.canRaise = topped == memory.topped.end() || topped->second != n.grade;
        field.nodes.push_back(n);
    }

    // The towers on offer, slot by slot, with the prices and ranges their cards show.
    auto shops = DataExtensions::GetAllObjectsOnlyInScene<Shop>();
    if (!shops.empty())
        for (size_t slot = 0; slot < shops.front()->TowersInShop().size(); ++slot) {
            const TowerConfig& config = shops.front()->TowersInShop()[slot];
            if (!config.towerStaticData)
                continue;
            field.shop.push_back({config.towerID, int(slot), GradesOf(*config.towerStaticData)});
        }

    // The waves still to come, as the wave panel and the bestiary show them: how each damage type fares.
    std::map<DamageType, double> taken, total;
    if (WaveSpawner* spawner = Spawner(); spawner && spawner->SpawnerData()) {
        const auto& waves = spawner->SpawnerData()->Waves();
        for (size_t w = size_t(std::max(0, spawner->WaveNumber() - 1)); w < waves.size(); ++w)
            for (const EnemyGroup& group : waves[w].EnemyGroups()) {
                auto unit = staticData.GetUnitData(UnitType(int(group.Enemy().enemyType)));
                if (!unit)
                    continue;
                if (dynamic_cast<const FakeStaticData*>(unit.get()))
                    field.hidden = true;
                const double weight = double(group.Enemy().amount) * double(std::max(1.0f, unit->Health()));
                for (DamageType type :
                     {DamageType::Physical, DamageType::Fire, DamageType::Lightning, DamageType::Laser}) {
                    float factor = 1;
                    for (const DefenceType& defence : unit->DefenceTypes())
                        if (defence.DamageType == type)
                            factor = defence.CurrentResistanceRatio;
                    taken[type] += weight * factor;
                    total[type] += weight;
                }
            }
    }
    for (const auto& [type, sum] : total)
        if (sum > 0)
            field.factors[type] = float(taken[type] / sum);

    if (WaveSpawner* spawner = Spawner(); spawner && spawner->SpawnerData()) {
        field.wave = spawner->WaveNumber();
        field.waves = int(spawner->SpawnerData()->Waves().size());
    }
    // What the player has built before, in this level or an earlier one.
    for (const Expert::Family& family : field.shop)
        for (size_t grade = 0; grade < family.grades.size(); ++grade)
            if (_seen.built.count(std::string(NameOf(family.id)) + " " + std::to_string(grade + 1)))
                field.builtBefore.insert({family.id, int(grade)});

    field.coin = Engine::Random(uint64_t(_options.host.seed)).Range(0, 2) == 1;
    field.money = Stats::Money();
    if (auto level = staticData.GetLevelData(std::string(NameOf(staticData.CurrentSceneID()))))
        field.gradeLimit = level->LevelGradeLimit();
    return !field.tiles.empty();
}

bool Driver::OpenNodeMenu(TowerNode& node) {
    glm::vec2 at;
    std::string error;
    BringIntoView(node.GetTransform().Position());
    if (!WorldPoint(node.GetTransform().Position(), at, error))
        return false;
    TapAt(at);
    StepSeconds(1); // the camera flies over the node, and the menu with it
    return InputStateName() == "NodeActionsState";
}

bool Driver::TapMenuSlot(const std::string& name, std::string* path) {
    auto slot = ShownControl([&](const std::string& p) { return EndsWith(p, "/Circle/" + name); }, true);
    if (!slot)
        return false;
    TapAt(slot->rect.Center());
    if (path)
        *path = slot->path;
    return true;
}

bool Driver::TapConfirmOf(const std::string& slot) {
    auto confirm = ShownControl([&](const std::string& p) { return p == slot + "/Confirm"; }, true);
    if (!confirm)
        return false;
    TapAt(confirm->rect.Center());
    return true;
}

bool Driver::WaitForTower(TowerNode& node, TowerID tower, int grade) {
    Engine::Ref<TowerNode> kept(node);
    const int fps = std::max(1, _options.host.fps);
    for (int frame = 0; frame < 3 * fps; ++frame) {
        if (!kept)
            return false;
        if (kept->CurrentTowerEntity() && kept->CurrentTowerID() == tower && kept->TowerGradeIndex() == grade)
            return true;
        Step(1);
    }
    return false;
}

bool Driver::ExpertBuild(const Expert::Field& field, const Expert::Move& move) {
    auto nodes = Nodes();
    const Expert::Family* family = nullptr;
    for (const auto& f : field.shop)
        if (f.buildSlot == move.slot)
            family = &f;
    if (!family || size_t(move.node) >= nodes.size() || !nodes[size_t(move.node)])
        return false;
    TowerNode& node = *nodes[size_t(move.node)];
    Engine::Ref<TowerNode> kept(node);
    if (!OpenNodeMenu(node)) {
        if (kept)
            CloseMenu(node);
        return false;
    }
    const std::string name = "Build" + std::to_string(move.slot);
    // The price on the button is what counts, whatever the card said.
    auto slot = ShownControl([&](const std::string& p) { return EndsWith(p, "/Circle/" + name); }, true);
    const auto price = slot ? PriceOf(_host.Ui().Listing(), slot->path) : std::nullopt;
    std::string path;
    if (!slot || !price || *price > Stats::Money() || !TapMenuSlot(name, &path) || !TapConfirmOf(path)) {
        if (kept && InputStateName() == "NodeActionsState")
            CloseMenu(*kept);
        return false;
    }
    if (!kept || !WaitForTower(*kept, family->id, 0))
        return false;
    _seen.built.insert(std::string(NameOf(family->id)) + " 1");
    return true;
}

bool Driver::ExpertRaise(const Expert::Field& field, const Expert::Move& move, Expert::Memory& memory) {
    auto nodes = Nodes();
    if (size_t(move.node) >= nodes.size() || !nodes[size_t(move.node)])
        return false;
    TowerNode& node = *nodes[size_t(move.node)];
    Engine::Ref<TowerNode> kept(node);
    const int grade = node.TowerGradeIndex();
    const TowerID tower = node.CurrentTowerID();
    if (!OpenNodeMenu(node)) {
        if (kept)
            CloseMenu(node);
        return false;
    }
    auto giveUp = [&](bool topped) {
        if (topped)
            memory.topped[move.node] = grade;
        if (kept && InputStateName() == "NodeActionsState")
            CloseMenu(*kept);
        return false;
    };
    auto upgrade = ShownControl([](const std::string& p) { return EndsWith(p, "/Circle/Upgrade1"); }, false);
    if (!upgrade)
        return giveUp(true); // the level's limit or the unlocked grades end here
    const auto price = PriceOf(_host.Ui().Listing(), upgrade->path);
    if (!upgrade->interactable || (price && *price > Stats::Money()))
        return giveUp(false);
    TapAt(upgrade->rect.Center());
    int target = grade + 1;
    if (!TapConfirmOf(upgrade->path)) {
        // The top grade comes in two kinds: the one that answers the coming enemies better.
        const Expert::Family* family = Expert::FamilyOf(field, tower);
        target = family ? Expert::PickTopGrade(*family, field) : 3;
        std::string path;
        if (!TapMenuSlot(target == 4 ? "Upgrade2" : "Upgrade0", &path) &&
            !TapMenuSlot(target == 4 ? "Upgrade0" : "Upgrade2", &path))
            return giveUp(true);
        target = EndsWith(path, "Upgrade2") ? 4 : 3;
        if (!TapConfirmOf(path))
            return giveUp(false);
    }
    if (!kept || !WaitForTower(*kept, tower, target))
        return false;
    _seen.built.insert(std::string(NameOf(tower)) + " " + std::to_string(target + 1));
    return true;
}

bool Driver::ExpertTowerAction(const Expert::Field& field, const Expert::Node& n, Expert::Memory& memory) {
    auto nodes = Nodes();
    if (size_t(n.index) >= nodes.size() || !nodes[size_t(n.index)])
        return false;
    TowerNode& node = *nodes[size_t(n.index)];
    Engine::Ref<TowerNode> kept(node);
    memory.tries[n.index]++;
    if (!OpenNodeMenu(node) || !TapMenuSlot("TowerAction")) {
        if (kept && InputStateName() == "NodeActionsState")
            CloseMenu(*kept);
        return false;
    }
    Step(2);
    if (n.tower == TowerID::Totem) {
        // The boost that matters most: damage.
        const bool boosted = TapMenuSlot("BoostDamage");
        if (kept && InputStateName() == "NodeActionsState")
            CloseMenu(*kept);
        if (boosted)
            memory.acted[n.index] = n.grade;
        return boosted;
    }
    StepSeconds(0.3); // the radius shows and the roads in reach light up
    std::vector<Expert::Tile> lit;
    for (RoadBehavior* road : RoadCollector::Roads())
        if (road && road->RoadHighlighted() && road->IsRoadActive() && Shown(road->Owner())) {
            const glm::vec3 p = road->GetTransform().Position();
            Expert::Tile tile{p};
            for (const auto& t : field.tiles)
                if (glm::distance(t.position, p) < 0.1f)
                    tile = t;
            lit.push_back(tile);
        }
    if (lit.empty()) {
        // Nothing lights up for some towers: the tiles within the tower's reach are the choice.
        float reach = 3.0f;
        if (const Expert::Family* family = Expert::FamilyOf(field, n.tower);
            family && size_t(n.grade) < family->grades.size() && family->grades[size_t(n.grade)].range > 0)
            reach = family->grades[size_t(n.grade)].range;
        for (const auto& tile : field.tiles)
            if (glm::distance(tile.position, n.position) <= reach)
                lit.push_back(tile);
    }
    // The lit tiles best first; should the tower take none of them, every tile of the road by its distance, so
    // that the action always ends on a tile that takes it.
    std::vector<Expert::Tile> order;
    while (auto best =
               n.tower == TowerID::Moderator ? Expert::BestGuardTile(field, lit) : Expert::BestActionTile(lit)) {
        order.push_back(lit[*best]);
        lit.erase(lit.begin() + std::ptrdiff_t(*best));
    }
    std::vector<Expert::Tile> rest = field.tiles;
    std::sort(rest.begin(), rest.end(), [&](const Expert::Tile& a, const Expert::Tile& b) {
        return glm::distance(a.position, n.position) < glm::distance(b.position, n.position);
    });
    order.insert(order.end(), rest.begin(), rest.end());
    bool placed = false;
    for (const Expert::Tile& tile : order) {
        glm::vec2 at;
        std::string error;
        if (!WorldPoint(tile.position, at, error))
            continue;
        TapAt(at);
        Step(2);
        if (InputStateName() != "TowerActionState") {
            placed = true;
            break;
        }
    }
    if (placed)
        memory.acted[n.index] = n.grade;
    return placed;
}

bool Driver::ExpertAbilities(const Expert::Field& field) {
    // How many enemies are close to a gate, in tiles along the road.
    int near = 0;
    glm::vec3 lead{0};
    int leadSteps = std::numeric_limits<int>::max();
    for (EnemyUnit* enemy : UnitCollector::AliveEnemies()) {
        if (!enemy)
            continue;
        const glm::vec3 p = enemy->GetTransform().Position();
        int steps = -1;
        float nearest = std::numeric_limits<float>::max();
        for (const auto& tile : field.tiles)
            if (const float d = glm::distance(glm::vec2(tile.position.x, tile.position.z), glm::vec2(p.x, p.z));
                d < nearest) {
                nearest = d;
                steps = tile.toGate;
            }
        if (steps < 0)
            continue;
        if (steps <= 5)
            ++near;
        // A portal only buys the guns time: a fake in its aura, which they cannot see, would walk the same road
        // again and again.
        if (auto* fake = dynamic_cast<FakeUnit*>(enemy))
            if (fake->GetStealthComponent() && fake->GetStealthComponent()->IsActive())
                continue;
        if (steps < leadSteps) {
            leadSteps = steps;
            lead = p;
        }
    }
    auto ready = [&](const char* name) -> std::optional<Engine::UiListing::Control> {
        for (AbilityButtonBase* button : DataExtensions::GetAllObjectsOnlyInScene<AbilityButtonBase>())
            if (Shown(button->Owner()) && button->Owner().Name() == name && !button->CoolingDown())
                return ShownControl([&](const std::string& p) { return EndsWith(p, std::string("/") + name); }, true);
        return std::nullopt;
    };
    if (near >= 4)
        if (auto disconnect = ready("Disconnect")) {
            TapAt(disconnect->rect.Center());
            return true;
        }
    if (leadSteps <= 6 && leadSteps >= 2)
        if (auto portal = ready("Portal")) {
            // The entry just ahead of the first enemy, the exit on the lit tile farthest back along the road.
            const Expert::Tile* entry = nullptr;
            for (const auto& tile : field.tiles)
                if (tile.toGate >= 0 && tile.toGate < leadSteps && tile.toGate >= leadSteps - 2 &&
                    (!entry || glm::distance(tile.position, lead) < glm::distance(entry->position, lead)))
                    entry = &tile;
            glm::vec2 at;
            std::string error;
            if (!entry || !WorldPoint(entry->position, at, error))
                return false;
            TapAt(portal->rect.Center());
            StepSeconds(0.3);
            TapAt(at);
            Step(2);
            const Expert::Tile* exit = nullptr;
            for (RoadBehavior* road : RoadCollector::Roads()) {
                if (!road || !road->RoadHighlighted() || !Shown(road->Owner()))
                    continue;
                const glm::vec3 p = road->GetTransform().Position();
                for (const auto& tile : field.tiles)
                    if (glm::distance(tile.position, p) < 0.1f && tile.toGate > leadSteps &&
                        (!exit || tile.toGate > exit->toGate))
                        exit = &tile;
            }
            if (exit && WorldPoint(exit->position, at, error)) {
                TapAt(at);
                Step(2);
            }
            if (InputStateName() == "PortalAbilityState") {
                // No exit took: the button calls the placing off.
                if (auto again = ShownControl([](const std::string& p) { return EndsWith(p, "/Portal"); }, true))
                    TapAt(again->rect.Center());
            }
            return true;
        }
    return false;
}

void Driver::LeaveToField() {
    if (InputStateName() == "TowerActionState") {
        // A road action that no tapped tile took is left by moving the view, as a player drags the field.
        const glm::vec2 size = _host.ScreenSize();
        const glm::vec2 from{size.x * 0.5f, size.y * 0.45f}, to = from + glm::vec2(size.x * 0.06f, 0);
        PointerDown(from);
        Step(1);
        for (int i = 1; i <= 6; ++i) {
            PointerMove(from + (to - from) * (float(i) / 6));
            Step(1);
        }
        PointerUp(to);
        StepSeconds(0.5);
        return;
    }
    if (InputStateName() == "NodeActionsState") {
        // A node's menu left open is closed by a tap on the field away from it, as a player taps the ground.
        const glm::vec2 size = _host.ScreenSize();
        for (const glm::vec2 share : {glm::vec2(0.06f, 0.5f), glm::vec2(0.94f, 0.5f), glm::vec2(0.5f, 0.2f)}) {
            TapAt(size * share);
            StepSeconds(0.5);
            if (InputStateName() != "NodeActionsState")
                return;
        }
    }
    if (auto settings = ShownControl([](const std::string& p) { return EndsWith(p, "/Settings"); }, true)) {
        TapAt(settings->rect.Center());
        StepSeconds(0.5);
        if (auto close =
                ShownControl([](const std::string& p) { return EndsWith(p, "/SettingsLevel/Panel/Close"); }, true))
            TapAt(close->rect.Center());
        StepSeconds(0.5);
    }
}

bool Driver::AnswerCall() {
    // A ringing phone is answered by sliding its handle to the end.
    auto slider = ShownControl([](const std::string& p) { return EndsWith(p, "/AnswerSlider"); }, false);
    if (!slider)
        return false;
    const glm::vec2 from{slider->rect.min.x + 4, slider->rect.Center().y};
    const glm::vec2 to{slider->rect.min.x + slider->rect.size.x + 20, slider->rect.Center().y};
    PointerDown(from);
    Step(1);
    for (int i = 1; i <= 12; ++i) {
        PointerMove(from + (to - from) * (float(i) / 12));
        Step(1);
    }
    PointerUp(to);
    Step(1);
    ++_seen.calls;
    return true;
}

void Driver::ExpertTurn(Expert::Memory& memory) {
    const int fps = std::max(1, _options.host.fps);
    if (_frames < memory.nextLook)
        return;
    memory.nextLook = _frames + uint64_t(std::max(1, fps / 2));
    const std::string input = InputStateName();
    if (input == "NodeActionsState" || input == "TowerActionState" || input == "PortalAbilityState" ||
        input == "TowerReplaceState") {
        LeaveToField(); // a menu or an action left open
        return;
    }
    if (!Playable())
        return;
    Expert::Field field;
    if (!ExpertLook(field, memory))
        return;
    if (ExpertAbilities(field))
        return;
    // A firewall, totem or moderator that has not been told where to act yet.
    for (const auto& node : field.nodes)
        if (node.usable && !node.free &&
            (node.tower == TowerID::Firewall || node.tower == TowerID::Totem || node.tower == TowerID::Moderator)) {
            auto acted = memory.acted.find(node.index);
            if ((acted == memory.acted.end() || acted->second != node.grade) && memory.tries[node.index] < 3) {
                ExpertTowerAction(field, node, memory);
                return;
            }
        }
    // A build that fails twice with the money at hand leaves the node to the others.
    auto build = [&](const Expert::Move& m) {
        if (ExpertBuild(field, m))
            return true;
        if (Stats::Money() >= m.cost)
            ++memory.missed[m.node];
        return false;
    };
    // The donut and the helpers first, while they are wanted: each is one tower a level, and the donut is raised
    // while its rating still pays back.
    if (const Expert::Move farm = Expert::Farm(field);
        farm.kind != Expert::Move::Kind::None && farm.cost <= field.money &&
        (farm.kind == Expert::Move::Kind::Build ? build(farm) : ExpertRaise(field, farm, memory)))
        return;
    if (const Expert::Move support = Expert::Support(field);
        support.kind == Expert::Move::Kind::Build && support.cost <= field.money && build(support))
        return;
    // In the last third of the level the defence stands: the helpers and the grades not yet tried come first.
    if (field.waves > 0 && field.wave * 3 >= field.waves * 2)
        if (const Expert::Move helper = Expert::RaiseHelper(field); helper.kind == Expert::Move::Kind::Raise &&
                                                                    helper.cost <= field.money &&
                                                                    ExpertRaise(field, helper, memory))
            return;
    const Expert::Move move = Expert::Choose(field);
    if (move.kind == Expert::Move::Kind::Build && build(move))
        return;
    if (move.kind == Expert::Move::Kind::None)
        // Nothing better is on offer now: the helpers are raised in the second half of the level.
        if (const Expert::Move helper = Expert::RaiseHelper(field); helper.kind == Expert::Move::Kind::Raise &&
                                                                    helper.cost <= field.money &&
                                                                    ExpertRaise(field, helper, memory))
            return;
    if (move.kind == Expert::Move::Kind::Raise && ExpertRaise(field, move, memory))
        return;
    if (!memory.spedUp)
        if (auto speed = ShownControl([](const std::string& p) { return EndsWith(p, "/SpeedUp"); }, true)) {
            TapAt(speed->rect.Center());
            memory.spedUp = true;
            return;
        }
    // Call the next wave early when the field is clear, nothing is left to buy and the last one cost nothing.
    const bool first = !WaveSpawner::FirstWaveStarted();
    const bool strong = WaveSpawner::CurrentState() == WaveSpawner::WaveSpawnerState::Planning &&
                        UnitCollector::AliveEnemies().empty() && move.kind == Expert::Move::Kind::None &&
                        (memory.healthAtCall < 0 || Stats::HealthPoints() >= memory.healthAtCall);
    if ((first && move.kind == Expert::Move::Kind::None) || (!first && strong))
        if (CallWave())
            memory.healthAtCall = Stats::HealthPoints();
}

} // namespace Playtest
