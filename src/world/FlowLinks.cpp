#include "world/FlowLinks.h"

#include "infrastructure/services/ISceneContextService.h"

namespace Quillmoor::FlowLinks {

void InitActiveHUD(ISceneContextService&) {}
void InitNonInteractiveHUD(ISceneContextService&) {}
void InitTowerConstructor(ISceneContextService&) {}
void InitShop(ISceneContextService&) {}
void InitNodeActions(ISceneContextService&) {}
void InitWaveTimers(ISceneContextService&, const std::vector<EnemyGroup>&, const std::vector<EnemySpawnPoint*>&) {}
void StartTimers(ISceneContextService&, const std::vector<EnemyGroup>*, const std::vector<EnemySpawnPoint*>&) {}
void SetLastWave(ISceneContextService&, int) {}
void UpdateCurrentWave(ISceneContextService&, int) {}
void ShowDamageVignette(ISceneContextService&) {}
void BlockLevelInput(ISceneContextService&) {}

} // namespace Quillmoor::FlowLinks
