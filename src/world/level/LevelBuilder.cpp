#include "world/level/LevelBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "towers/components/DetectComponent.h"
#include "units/UnitLayers.h"
#include "world/Gates.h"
#include "world/TowerNode.h"
#include "world/input/PickLayers.h"
#include "world/road/RoadBehavior.h"
#include "world/waves/EnemySpawnPoint.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <tuple>

namespace Quillmoor {

namespace {

constexpr const char* RoadModel = "models/field/road.json";
constexpr const char* PadModel = "models/field/pad.json";
constexpr const char* PortalModel = "models/field/portal.json";
constexpr const char* PhoneModel = "models/field/phone.json";
constexpr const char* HeartModel = "models/field/heart.json";
constexpr float UnitHeight = -0.5f;     // where units stand
constexpr float PortalHeight = -0.85f;  // the road's surface
constexpr float GateDetectRange = 3.0f; // world units from the phone
constexpr const char* GateDoorModel = "models/field/gate_door.json";
constexpr const char* GatesAnimator = "animators/level/Gates.json";
constexpr const char* GatesOpenSound = "sounds/gate_open.wav";
constexpr const char* GatesClosedSound = "sounds/gate_close.wav";
constexpr const char* GroundModel = "models/field/ground.json";
constexpr const char* PropModels[] = {"models/field/bubble.json", "models/field/heart_prop.json",
                                      "models/field/server.json", "models/field/antenna.json"};

Engine::SceneObject* Child(Engine::SceneObject& parent, std::string name) {
    return parent.GetWorld().CreateObject(std::move(name), &parent);
}

Engine::MeshRenderer* Model(Engine::SceneObject& object, const char* key, bool shadow = false) {
    auto* renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer->SetModel(key);
    renderer->SetCastsShadow(shadow);
    return renderer;
}

/// A small stable hash of a cell, so that props fall the same way every time.
// The gate's sounds are world events, heard with the other sounds of the field.
SoundClip GateSound(const char* key) {
    SoundClip clip;
    clip.Clip = Engine::Assets::Load<Engine::AudioClip>(key);
    clip.Type = SoundType::Event;
    return clip;
}

uint32_t CellHash(int column, int row) {
    uint32_t h = uint32_t(column) * 73856093u ^ uint32_t(row) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

int DistanceToRoad(const LevelMap& map, LevelCell cell) {
    int best = 1 << 20;
    for (const auto& road : map.Roads())
        best = std::min(best, std::max(std::abs(road.cell.column - cell.column), std::abs(road.cell.row - cell.row)));
    return best;
}

void BuildTile(Engine::SceneObject& parent, const LevelMap& map, const LevelRoad& road) {
    auto* tile = Child(parent, fmt::format("Road {},{}", road.cell.column, road.cell.row));
    tile->GetTransform().SetPosition(map.CellPosition(road.cell));
    // Enemies find their way over the road's layer and stop at the tile in front of the base.
    tile->SetLayer(road.cell == map.Gate() ? UnitLayers::Gates : UnitLayers::Road);
    auto* collider = tile->AddComponent<Engine::BoxCollider>();
    collider->SetSize({1, 2, 1}); // the surface road finding casts on
    auto* behavior = tile->AddComponent<RoadBehavior>();
    behavior->SetPathfinderCollider(collider);
    auto* slab = Child(*tile, "Slab");
    auto* renderer = Model(*slab, RoadModel);
    renderer->GetMaterial(1); // border in slot 0, slab in slot 1
}

void BuildPortal(Engine::SceneObject& parent, const LevelMap& map, const LevelSpawnPoint& spawn) {
    auto* point = Child(parent, fmt::format("SpawnPoint {}", spawn.number));
    // Units stand with their origin at this height; the portal itself lies on the road.
    point->GetTransform().SetPosition(map.CellPosition(spawn.cell) +
                                      glm::vec3(0, UnitHeight - LevelMap::TileHeight, 0));
    // Enemies leave the portal along the road.
    for (auto [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        if (map.IsRoad({spawn.cell.column + dc, spawn.cell.row + dr}))
            point->GetTransform().SetLocalEulerAngles({0, glm::degrees(std::atan2(float(dc), -float(dr))), 0});
    point->AddComponent<EnemySpawnPoint>();
    auto* portal = Child(*point, "Portal");
    portal->GetTransform().SetLocalPosition({0, PortalHeight - UnitHeight, 0});
    portal->GetTransform().SetLocalScale(glm::vec3(1.25f));
    Model(*portal, PortalModel);
    Engine::Tween::LocalRotate(portal, glm::vec3(0, 360, 0), 4, Engine::RotateMode::Euler)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1, Engine::LoopType::Incremental);
    // The swirl that pours out while a group is coming through.
    auto* swirl = Child(*point, "Swirl");
    swirl->GetTransform().SetLocalPosition({0, PortalHeight - UnitHeight + 0.2f, 0});
    auto* particles = swirl->AddComponent<Engine::ParticleSystem>();
    particles->SetPlayOnAwake(false);
    particles->SetLooping(true);
    particles->SetRate(28);
    particles->SetLifetime(0.6f, 1.1f);
    particles->SetSpeed(0.4f, 1.1f);
    particles->SetSize(0.08f, 0.18f);
    particles->SetColors({0.72f, 1.0f, 0.18f, 1}, {1.0f, 0.45f, 0.12f, 1}); // acid and ember: enemies are coming
    particles->SetEndTint({0.98f, 0.41f, 0.70f, 0});
    particles->SetSizeOverLife(1.0f, 0.2f);
    particles->SetGravity(-0.15f);
    particles->SetShape(Engine::ParticleShape::Circle, 0.45f);
    particles->SetLook(Engine::ParticleLook::Soft, true);
    particles->SetMaxParticles(64);
}

void BuildGate(Engine::SceneObject& root, const LevelMap& map) {
    auto* gate = Child(root, "Gate");
    const LevelCell cell = map.Gate();
    glm::vec3 at = map.CellPosition(cell);
    // The phone stands past the road's end, facing back along it.
    glm::ivec2 away{0, 0};
    for (auto [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        if (map.IsRoad({cell.column + dc, cell.row + dr}))
            away = {-dc, -dr};
    const glm::vec3 outward{float(away.x), 0, -float(away.y)};
    gate->GetTransform().SetPosition(at + outward * (LevelMap::CellSize * 0.9f));
    // It faces back along the road, turned half toward the camera's side of the board; a road that comes from the
    // far side leaves it facing straight back along the road.
    glm::vec3 facing = -outward + glm::vec3(0, 0, -1);
    facing = glm::length(facing) > 0.01f ? glm::normalize(facing) : -outward;
    const float yaw = glm::degrees(std::atan2(facing.x, facing.z));
    gate->GetTransform().SetLocalEulerAngles({0, yaw, 0});
    gate->GetTransform().SetLocalScale(glm::vec3(2.0f));
    Model(*gate, PhoneModel, true);
    auto* heart = Child(*gate, "Heart");
    heart->GetTransform().SetLocalPosition({0, 0.62f, 0.3f}); // behind the gate's bars
    Model(*heart, HeartModel);
    Engine::Tween::Scale(heart, 1.18f, 0.42f).SetEase(Engine::Ease::InOutSine).SetLoops(-1, Engine::LoopType::Yoyo);
    // Two barred doors hinged at the phone's edges, in front of the heart.
    for (auto [name, x, yaw] : {std::tuple{"Door L", -0.5f, 0.0f}, {"Door R", 0.5f, 180.0f}}) {
        auto* door = Child(*gate, name);
        door->GetTransform().SetLocalPosition({x, 0.16f, 0.5f});
        door->GetTransform().SetLocalEulerAngles({0, yaw, 0});
        Model(*door, GateDoorModel);
    }
    gate->AddComponent<Engine::Animator>()->SetController(Engine::AnimatorController::Load(GatesAnimator));
    // Enemies are near the gate within two cells of its tile.
    auto* detector = gate->AddComponent<GatesDetectComponent>();
    auto* gates = gate->AddComponent<Gates>();
    gates->SetDetector(*detector, GateDetectRange, Engine::LayerMask(1) << UnitLayers::Enemy);
    gates->SetSounds(GateSound(GatesOpenSound), GateSound(GatesClosedSound));
}

void BuildProps(Engine::SceneObject& root, const LevelMap& map) {
    auto* props = Child(root, "Props");
    int made = 0;
    // Free cells two or more away from any road, the board's rim included, so that props fade into the fog.
    for (int r = -2; r < map.Height() + 2; ++r) {
        for (int c = -2; c < map.Width() + 2; ++c) {
            const LevelCell cell{c, r};
            if (!map.IsFree(cell) || DistanceToRoad(map, cell) < 2)
                continue;
            const uint32_t h = CellHash(c, r);
            if (h % 5 != 0)
                continue;
            auto* prop = Child(*props, fmt::format("Prop {}", made++));
            glm::vec3 at = map.CellPosition(cell);
            at.x += (float((h >> 8) % 100) / 100.0f - 0.5f) * 0.6f;
            at.z += (float((h >> 16) % 100) / 100.0f - 0.5f) * 0.6f;
            at.y = -0.9f;
            prop->GetTransform().SetPosition(at);
            prop->GetTransform().SetLocalEulerAngles({0, float(h % 360), 0});
            prop->GetTransform().SetLocalScale(glm::vec3(0.75f + float((h >> 4) % 40) / 100.0f));
            Model(*prop, PropModels[(h >> 3) % 4], true);
        }
    }
}

} // namespace

std::string LevelBuilder::PathName(char path) {
    return path == '#' ? "Path Main" : fmt::format("Path {}", path);
}

std::string LevelBuilder::NodeGroupName(char group) {
    return group == 'o' ? "Nodes Main" : fmt::format("Nodes {}", group);
}

Engine::SceneObject& LevelBuilder::Build(const LevelMap& map, Engine::SceneObject& root) {
    auto hidden = [&map](char name) {
        return std::find(map.Hidden().begin(), map.Hidden().end(), name) != map.Hidden().end();
    };

    auto* ground = Child(root, "Ground");
    ground->GetTransform().SetPosition({0, LevelMap::TileHeight - 0.1f, 0});
    ground->GetTransform().SetLocalScale(
        {float(map.Width() + 5) * LevelMap::CellSize, 1, float(map.Height() + 5) * LevelMap::CellSize});
    Model(*ground, GroundModel);
    // A tap on bare ground lands here: with the node menu open it closes the menu.
    ground->SetLayer(PickLayers::BackgroundQuad);
    ground->AddComponent<Engine::BoxCollider>()->SetSize({1, 0.1f, 1});

    auto* roads = Child(root, "Roads");
    for (char path : map.Paths()) {
        auto* parent = Child(*roads, PathName(path));
        for (const auto& road : map.Roads())
            if (road.path == path)
                BuildTile(*parent, map, road);
        if (hidden(path))
            parent->SetActive(false);
    }

    auto* nodes = Child(root, "Nodes");
    std::vector<char> groups;
    for (const auto& node : map.Nodes())
        if (std::find(groups.begin(), groups.end(), node.group) == groups.end())
            groups.push_back(node.group);
    for (char group : groups) {
        auto* parent = Child(*nodes, NodeGroupName(group));
        for (const auto& node : map.Nodes()) {
            if (node.group != group)
                continue;
            // Numbered in reading order of the map, whatever their group.
            const int number = int(&node - map.Nodes().data());
            auto* object = Child(*parent, fmt::format("Node {}", number));
            object->GetTransform().SetPosition(map.CellPosition(node.cell));
            auto* towerNode = object->AddComponent<TowerNode>();
            towerNode->SetIndex(number);
            auto* pad = Child(*object, "Pad");
            Model(*pad, PadModel);
            // A tap finds the pad; once a tower stands, the whole tower.
            auto* padCollider = object->AddComponent<Engine::SphereCollider>();
            padCollider->SetRadius(0.65f);
            padCollider->SetCenter({0, 0.1f, 0});
            auto* towerCollider = object->AddComponent<Engine::BoxCollider>();
            towerCollider->SetSize({1.3f, 1.8f, 1.3f});
            towerCollider->SetCenter({0, 0.8f, 0});
            towerCollider->SetEnabled(false);
            NodeAnimationSystem& look = towerNode->AnimationSystem();
            look._meshTransform = pad;
            look._renderer = pad->GetComponent<Engine::MeshRenderer>();
            look._defaultCollider = padCollider;
            look._expandedCollider = towerCollider;
        }
        if (hidden(group))
            parent->SetActive(false);
    }

    auto* spawns = Child(root, "SpawnPointsParent");
    spawns->AddComponent<SpawnPointsParent>();
    for (const auto& spawn : map.SpawnPoints())
        BuildPortal(*spawns, map, spawn);

    BuildGate(root, map);
    BuildProps(root, map);
    Child(root, "Enemies");
    Child(root, "HpBars");
    return root;
}

} // namespace Quillmoor
