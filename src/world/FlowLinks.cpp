/*
 * Forwards calls from the level flow to scene objects and keeps no state of its own. Objects are
 * looked up again at each call, so no pointer is held from one call to the next, and a failed
 * lookup ends the call quietly.
 */
#include "world/FlowLinks.h"

#include "engine/scene/SceneObject.h"
#include "infrastructure/services/ISceneContextService.h"
#include "ui/level/ActiveHUDView.h"
#include "ui/level/NodeActionsView.h"
#include "ui/level/NonInteractiveHUDView.h"
#include "ui/level/TowerConstructor.h"
#include "world/input/IGameInputStateMachine.h"
#include "world/input/InputStates.h"

namespace Quillmoor::FlowLinks {

void InitActiveHUD(ISceneContextService& context) {
    if (auto* hud = context.GetObjectFromScene<ActiveHUDView>())
        hud->Init();
}

void InitNonInteractiveHUD(ISceneContextService& context) {
    if (auto* hud = context.GetObjectFromScene<NonInteractiveHUDView>())
        hud->Init();
}

void InitTowerConstructor(ISceneContextService& context) {
    if (auto* constructor = context.GetObjectFromScene<TowerConstructor>())
        constructor->Init();
}

// Shop has no include under its own name here; its full type comes in through one of the headers
// above, which matters when trimming them.
void InitShop(ISceneContextService& context) {
    if (auto* shop = context.GetObjectFromScene<Shop>())
        shop->Init();
}

void InitNodeActions(ISceneContextService& context) {
    if (auto* nodeActions = context.GetObjectFromScene<NodeActionsView>())
        nodeActions->Init();
}

void InitWaveTimers(ISceneContextService& context, const std::vector<EnemyGroup>* groups,
                    const std::vector<EnemySpawnPoint*>& spawnPoints) {
    if (auto* hud = context.GetObjectFromScene<ActiveHUDView>())
        hud->InitWaveTimers(groups, spawnPoints);
}

// The groups pointer may be null and is passed on unchecked, so the display has to deal with that
// case.
void StartTimers(ISceneContextService& context, const std::vector<EnemyGroup>* groups,
                 const std::vector<EnemySpawnPoint*>& spawnPoints) {
    if (auto* hud = context.GetObjectFromScene<ActiveHUDView>())
        hud->StartTimers(groups, spawnPoints);
}

void SetLastWave(ISceneContextService& context, int wavesCount) {
    if (auto* hud = context.GetObjectFromScene<NonInteractiveHUDView>())
        hud->SetLastWave(wavesCount);
}

// Passes the index on unchanged, whereas SetLastWave hands the same display a count.
void UpdateCurrentWave(ISceneContextService& context, int waveIndex) {
    if (auto* hud = context.GetObjectFromScene<NonInteractiveHUDView>())
        hud->UpdateCurrentWave(waveIndex);
}

void ShowDamageVignette(ISceneContextService& context) {
    if (auto* hud = context.GetObjectFromScene<NonInteractiveHUDView>())
        hud->ShowDamageVignette();
}

// Goes through the context's own accessor for the state machine instead of a scene lookup by type.
// With no machine there is nothing to switch, and the call does nothing.
void BlockLevelInput(ISceneContextService& context) {
    if (auto* input = context.GetInputStateMachine())
        input->Switch<Input::NoInputState>();
}

} // namespace Quillmoor::FlowLinks
