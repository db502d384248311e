/*
 * Brings the game to a chosen battle by sending text commands to the playtest driver, then
 * advances it one frame at a time for measuring. Start() has to come first: it loads the level,
 * fills the nodes, replaces the spawner's waves with a single scaled one and taps its timer. After
 * that Step() is called until it returns false. The battle state and the enemies are read from the
 * game's own static collectors and spawner, so this object holds little more than the driver and a
 * tower count. The memory figures come from the Linux process status and the glibc heap.
 */
#include "BusiestWave.h"

#include "Driver.h"

#include "app/GameHost.h"
#include "engine/assets/Assets.h"
#include "engine/inject/Container.h"
#include "engine/ui/UiSystem.h"
#include "infrastructure/data/Enums.h"
#include "infrastructure/data/LevelStaticData.h"
#include "infrastructure/data/TowerStaticData.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/EventHub.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISceneContextService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "world/Stats.h"
#include "world/TowerNode.h"
#include "world/collectors/TowerNodeCollector.h"
#include "world/collectors/UnitCollector.h"
#include "world/level/LevelRecord.h"
#include "world/waves/EnemySpawnPoint.h"
#include "world/waves/WaveSpawner.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <malloc.h>
#include <stdexcept>
#include <string>

namespace Bench {

using namespace Quillmoor;

namespace {

/// Level_12's record with the one wave left, each group's amount multiplied.
std::shared_ptr<WaveSpawnerStaticData> WaveRecord(int spawnFactor) {
    auto text = Engine::Assets::ReadText("levels/Level_12.json");
    if (!text)
        throw std::runtime_error("levels/Level_12.json is missing");
    nlohmann::json level = nlohmann::json::parse(*text);
    // The at() calls throw when the level has no such wave or a group has no amount, so a changed
    // level file stops the run instead of timing something else.
    nlohmann::json wave = level.at("waves").at(BusiestWave::WaveIndex);
    wave.erase("changePath");
    // Only the amounts grow: a group of 5 with a factor of 3 spawns 15, and its other fields stay
    // as they are.
    for (auto& group : wave.at("groups"))
        group["amount"] = group.at("amount").get<int>() * spawnFactor;
    level["waves"] = nlohmann::json::array({wave});
    // A source of its own, so that the level's own waves stay where the game finds them.
    auto record = LevelRecord::Parse(level.dump(), fmt::format("bench/Level_12_x{}.json", spawnFactor));
    return record->SpawnerStaticData();
}

double StatusMegabytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    // The colon makes the match cover the whole field name. For "VmRSS:  20480 kB", stod skips the
    // blanks, stops at the unit and gives 20480, which becomes 20 MB. A field that is not found
    // gives 0.
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stod(line.substr(key.size())) / 1024.0; // kB
    return 0;
}

} // namespace

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS");
}

double PeakResidentMegabytes() {
    return StatusMegabytes("VmHWM");
}

double HeapInUseMegabytes() {
    const struct mallinfo2 info = mallinfo2();
    // Blocks within the arenas and large blocks mapped on their own are counted separately by
    // glibc, so both are added.
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

BusiestWave::BusiestWave(Playtest::Driver& driver) : _driver(driver) {}

GameHost& BusiestWave::Host() {
    return _driver.Host();
}

void BusiestWave::Run(const std::string& line) {
    auto answer = _driver.Run(Playtest::ParseLine(line));
    // An answer without an "ok" field counts as a failure too.
    if (!answer.value("ok", false))
        throw std::runtime_error(line + ": " + answer.dump());
}

void BusiestWave::Start(int spawnFactor) {
    Run("level 12");
    // The highest grade of each family in turn; a family that a node does not take gives way to the next.
    auto& staticData = Host().Project().Resolve<IStaticDataService>();
    const auto families = AllValues<TowerID>();
    // The nodes are counted after the level has loaded, since they belong to it.
    const size_t nodes = TowerNodeCollector::TowerNodes().size();
    _towers = 0;
    for (size_t node = 0; node < nodes; ++node) {
        for (size_t tried = 0; tried < families.size(); ++tried) {
            // The starting family moves on with the node, which mixes the towers. With 4 families,
            // node 5 tries 1, 2, 3 and then 0.
            const TowerID tower = families[(node + tried) % families.size()];
            auto record = staticData.GetTowerData(tower);
            if (!record || record->GradesStaticData().empty())
                continue;
            // Grades count from 0, so the last index is the highest. The check for an empty list
            // above keeps this subtraction from wrapping round.
            const size_t grade = record->GradesStaticData().size() - 1;
            // This goes to the driver directly, because a refusal is expected here and Run() would
            // throw on it. A node that takes no family stays empty and is not counted.
            auto answer = _driver.Run(Playtest::ParseLine(fmt::format("place {} {} {}", node, NameOf(tower), grade)));
            if (answer.value("ok", false)) {
                ++_towers;
                break;
            }
        }
    }
    // The gate holds whatever gets through: the wave is played out to its end.
    Run(fmt::format("health {}", Stats::MaxAmount));

    auto& context = Host().Project().Resolve<ISceneContextService>();
    auto* spawner = context.GetObjectFromScene<WaveSpawner>();
    if (!spawner)
        throw std::runtime_error("Level_12 has no wave spawner");
    std::vector<EnemySpawnPoint*> points;
    for (const auto& point : context.GetSceneSpawnPoints())
        if (auto* spawnPoint = dynamic_cast<EnemySpawnPoint*>(point.Get()))
            points.push_back(spawnPoint);
    // The record is set before Init(), so that the spawner is initialised with the single wave and
    // not with the level's own list.
    spawner->SetSpawnerData(WaveRecord(spawnFactor));
    spawner->Init(std::move(points));
    Run("wait 0.5");
    // Called as a player calls it: by a double tap on its timer.
    for (const auto& control : Host().Ui().Listing().controls)
        if (control.path.find("/Timers/Timer") != std::string::npos && control.path.ends_with("/Button") &&
            control.interactable) {
            // Only the first matching button that can be pressed is tapped. If there is none,
            // nothing is tapped and the battle check below reports it.
            const auto centre = control.rect.Center();
            Run(fmt::format("doubletap {},{}", centre.x, centre.y));
            break;
        }
    if (!InBattle())
        throw std::runtime_error("the wave did not start on a tap of its timer");
}

bool BusiestWave::InBattle() const {
    return WaveSpawner::CurrentState() == WaveSpawner::WaveSpawnerState::Battle;
}

bool BusiestWave::Step() {
    // The state is read after the frame, so the frame in which the battle ends already returns
    // false.
    Host().Frame();
    return InBattle();
}

size_t BusiestWave::Enemies() const {
    return UnitCollector::AliveEnemies().size();
}

void BusiestWave::SetEffects(bool on) {
    // The setting is stored before the event is raised, so listeners that read it find the new
    // value.
    Host().Project().Resolve<IPersistentProgressService>().Progress().PlayerSettings.effects = on;
    EventHub::EffectsSettingChanged();
}

} // namespace Bench
