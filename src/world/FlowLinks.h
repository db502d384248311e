#pragma once
// Where the level flow reaches the level's interface and input: the displays, the tower constructor, the shop,
// the node menu and the input state machine, all found through the scene context. Each call does nothing when
// the scene lacks its object, so a level without an interface still plays.

#include <vector>

namespace Quillmoor {

class ISceneContextService;
class EnemyGroup;
class EnemySpawnPoint;

namespace FlowLinks {

void InitActiveHUD(ISceneContextService& context);
void InitNonInteractiveHUD(ISceneContextService& context);
void InitTowerConstructor(ISceneContextService& context);
void InitShop(ISceneContextService& context);
/// Also starts the level's input state machine.
void InitNodeActions(ISceneContextService& context);

void InitWaveTimers(ISceneContextService& context, const std::vector<EnemyGroup>* groups,
                    const std::vector<EnemySpawnPoint*>& spawnPoints);
/// With no groups the timers end at once.
void StartTimers(ISceneContextService& context, const std::vector<EnemyGroup>* groups,
                 const std::vector<EnemySpawnPoint*>& spawnPoints);
void SetLastWave(ISceneContextService& context, int wavesCount);
void UpdateCurrentWave(ISceneContextService& context, int waveIndex);
void ShowDamageVignette(ISceneContextService& context);
/// The level's input takes no touches until the next level.
void BlockLevelInput(ISceneContextService& context);

} // namespace FlowLinks
} // namespace Quillmoor
