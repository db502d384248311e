/*
 * Runs a pad's builds, upgrades, removals and virus periods as coroutines that may overlap. A
 * public method writes the wanted configuration, kind and grade into the current fields and starts
 * a routine; after a wait the routine checks that the node still holds the tower it began with,
 * and SpawnTower then asks the factory for the new one. _standing is written only when a tower is
 * placed or removed, so ShowStanding can restore the current fields when an operation comes to
 * nothing. Each return path of an operation calls OperationEnded once, and the node becomes idle
 * when no operation and no virus period is left.
 */
#include "world/TowerNode.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "infrastructure/helpers/Utils.h"
#include "infrastructure/services/IAchievementsService.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/ITowerFactory.h"
#include "towers/TowerActions.h"
#include "towers/TowerEntity.h"
#include "ui/level/TowerConstructor.h"
#include "world/Stats.h"
#include "world/input/IGameInputStateMachine.h"
#include "world/input/InputStates.h"

#include <fmt/format.h>

namespace Quillmoor {

namespace {
constexpr float EffectLifetime = 2; // seconds before a build or sell effect goes back to the pool
}

// ---- the look ----

void NodeAnimationSystem::Describe(Engine::Fields<NodeAnimationSystem>& fields) {
    fields("_meshTransform", &NodeAnimationSystem::_meshTransform);
    fields("_renderer", &NodeAnimationSystem::_renderer);
    fields("_defaultCollider", &NodeAnimationSystem::_defaultCollider);
    fields("_expandedCollider", &NodeAnimationSystem::_expandedCollider);
    fields("_activatedNodeColor", &NodeAnimationSystem::_activatedNodeColor);
    fields("_colorChangeTime", &NodeAnimationSystem::_colorChangeTime);
    fields("_movementTime", &NodeAnimationSystem::_movementTime);
    fields("_movementAmount", &NodeAnimationSystem::_movementAmount);
}

// Stores the resting colour and height that the default tweens return to. It has to run before any
// tween, or a half-changed look would be stored as the default.
void NodeAnimationSystem::Init() {
    if (auto* renderer = _renderer.Get())
        _defaultColor = renderer->Color();
    if (auto* mesh = _meshTransform.Get())
        _defaultPosition = mesh->GetTransform().LocalPosition().y;
}

// The previous tween is killed first, so two tweens never write the colour against each other when
// the player selects and leaves a node quickly.
void NodeAnimationSystem::TweenColor(glm::vec4 color) {
    _colorTween.Kill();
    Engine::Ref<Engine::MeshRenderer> renderer = _renderer;
    if (!renderer)
        return;
    _colorTween = Engine::Tween::To<glm::vec4>(
        renderer.Get(), [renderer] { return renderer->Color(); }, [renderer](glm::vec4 c) { renderer->SetColor(c); },
        color, _colorChangeTime);
}

// The height is an absolute local y and not an offset from where the mesh is now, so repeated
// calls do not add up.
void NodeAnimationSystem::TweenHeight(float height) {
    _positionTween.Kill();
    if (_meshTransform)
        _positionTween = Engine::Tween::LocalMoveY(_meshTransform, height, _movementTime);
}

void NodeAnimationSystem::SetActivatedColor() {
    TweenColor(_activatedNodeColor);
}
void NodeAnimationSystem::SetDefaultColor() {
    TweenColor(_defaultColor);
}
void NodeAnimationSystem::SetActivatedPosition() {
    TweenHeight(_movementAmount);
}
void NodeAnimationSystem::SetDefaultPosition() {
    TweenHeight(_defaultPosition);
}

void NodeAnimationSystem::ExpandCollider() {
    // The new collider goes on before the old one goes off, so with both present the node is not
    // left without one in between. DefaultCollider keeps the same order.
    if (auto* expanded = _expandedCollider.Get())
        expanded->SetEnabled(true);
    if (auto* collider = _defaultCollider.Get())
        collider->SetEnabled(false);
}

void NodeAnimationSystem::DefaultCollider() {
    if (auto* collider = _defaultCollider.Get())
        collider->SetEnabled(true);
    if (auto* expanded = _expandedCollider.Get())
        expanded->SetEnabled(false);
}

// ---- the node ----

void TowerNode::Describe(Engine::Fields<TowerNode>& fields) {
    fields("_index", &TowerNode::_index);
    fields("_animationSystem", &TowerNode::_animationSystem);
    fields("_buildParticlesOffset", &TowerNode::_buildParticlesOffset);
    fields.Inject(&TowerNode::Construct);
}

void TowerNode::Construct(TowerConstructor& towerConstructor, ITowerFactory& towerFactory, ISoundService& soundService,
                          IAchievementsService& achievementsService, IGameInputStateMachine& gameInputStateMachine) {
    _towerConstructor = &towerConstructor;
    _towerFactory = &towerFactory;
    _soundService = &soundService;
    _achievementsService = &achievementsService;
    _gameInputStateMachine = &gameInputStateMachine;
}

void TowerNode::Start() {
    _cachedTransform = &GetTransform();
    // The look has to be found before Init, which reads the colour and height from these
    // references.
    FindLook();
    _animationSystem.Init();
    _canBeInteracted = true;
    _currentTowerEntity = nullptr;
    _currentTowerConfig.reset();
    _standing = {};
}

void TowerNode::FindLook() {
    // Nodes laid out by the level loader carry their pad and colliders without naming them.
    if (!_animationSystem._meshTransform)
        _animationSystem._meshTransform = Owner().Find("Pad");
    // The renderer is taken from the pad, so this step depends on the one above. References that
    // are already set are kept.
    if (!_animationSystem._renderer)
        if (auto* mesh = _animationSystem._meshTransform.Get())
            _animationSystem._renderer = mesh->GetComponent<Engine::MeshRenderer>();
}

TowerEntity* TowerNode::CurrentTowerEntity() const {
    return _currentTowerEntity.Get();
}

glm::vec3 TowerNode::GetBuildPosition() const {
    return GetTransform().Position();
}

void TowerNode::OnClick() {
    if (Utils::IsOverUIElement() || !_canBeInteracted || !_towerConstructor)
        return;
    _towerConstructor->SelectNode(*this, _currentTowerConfig ? &*_currentTowerConfig : nullptr);
    _animationSystem.SetActivatedColor();
    // The pad dips only when neither a tower nor a configuration is present, so an occupied node
    // changes colour but keeps its height.
    if (!_currentTowerEntity && !_currentTowerConfig)
        _animationSystem.SetActivatedPosition();
}

// The configuration is copied, so later changes in the constructor do not reach this build. The
// grade is whatever _towerGradeIndex holds: 0 on an empty node, or the one UpgradeTower has just
// set.
void TowerNode::BuildTower() {
    const TowerConfig* config = _towerConstructor ? _towerConstructor->GetTowerConfig() : nullptr;
    if (!config)
        return;
    _currentTowerConfig = *config;
    _currentTowerID = config->towerID;
    // One whole number is used for the charge and for a later refund, so a build that fails gives
    // back exactly what was asked for it.
    const int price = int(_towerConstructor->CurrentGradeCost());
    StartBuilding(TOWER_SPAWN_DELAY, true, price);
    Stats::DecreaseMoney(price);
}

void TowerNode::UpgradeTower() {
    if (!_towerConstructor)
        return;
    // Set before BuildTower, which passes this field on to the building routine.
    _towerGradeIndex = _towerConstructor->TowerGradeIndex;
    BuildTower();
}

// The money is paid at once; the tower goes in the removal routine, which is started with a wait
// of 0 seconds.
void TowerNode::SellTower() {
    if (_towerConstructor)
        Stats::IncreaseMoney(int(_towerConstructor->CurrentSellCost()));
    if (_soundService)
        _soundService->PlayTowerSellSound();
    StartCoroutine(RemovingTower(0));
}

void TowerNode::RemoveTurret() {
    StartCoroutine(RemovingTower(TOWER_REPLACE_DELAY));
}

void TowerNode::ReplaceTower(int towerGradeIndex) {
    const TowerConfig* config = _towerConstructor ? _towerConstructor->GetTowerConfig() : nullptr;
    if (!config)
        return;
    // Turns the given grade into a zero-based index, with 4 as a special case: 1 gives 0, 3 gives
    // 2, and 4 gives 2 as well.
    _towerGradeIndex = towerGradeIndex == 4 ? 2 : towerGradeIndex - 1;
    _currentTowerConfig = *config;
    _currentTowerID = config->towerID;
    StartBuilding(TOWER_REPLACE_DELAY, true, 0);
}

// Places a given tower without sound or price. A refund is made only for a paid amount above 0, so
// a failure here gives no money.
void TowerNode::BuildSpecificTower(TowerConfig config, int gradeIndex) {
    _currentTowerConfig = config;
    _currentTowerID = config.towerID;
    _towerGradeIndex = gradeIndex;
    StartBuilding(TOWER_SPAWN_DELAY, false, 0);
    TryCloseNodeActions();
}

// Rebuilds the same kind one grade lower, for example index 2 becomes 1. An empty node and the
// lowest grade, index 0, are left alone.
void TowerNode::DowngradeTower() {
    if (!_currentTowerEntity || _towerGradeIndex <= 0)
        return;
    _towerGradeIndex -= 1;
    StartBuilding(TOWER_SPAWN_DELAY, false, 0);
    TryCloseNodeActions();
}

void TowerNode::StartBuilding(float spawnDelay, bool constructWihSound, int paid) {
    StartCoroutine(BuildingTowerRoutine(_currentTowerID, _towerGradeIndex, spawnDelay, constructWihSound, paid));
}

Engine::Routine TowerNode::BuildingTowerRoutine(TowerID towerID, int gradeIndex, float spawnDelay,
                                                bool constructWihSound, int paid) {
    // The order is copied before the wait, so another order that changes the current fields
    // meanwhile does not change what this build makes.
    Holding target{_currentTowerConfig, towerID, gradeIndex};
    // The tower this build replaces; a build that finds it sold or replaced when its wait ends does nothing.
    Engine::Ref<TowerEntity> expected = _currentTowerEntity;
    // Counted before the wait, so a virus period that ends during the build does not unlock the
    // node.
    ++_operations;
    if (constructWihSound && _soundService)
        _soundService->PlayTowerSpawnSound();
    if (_towerConstructor)
        SpawnEffect(_towerConstructor->BuildParticlePrefab(), GetBuildPosition() + _buildParticlesOffset);
    _canBeInteracted = false;
    co_await Engine::Seconds(spawnDelay);
    if (!StillHolds(expected)) {
        if (paid > 0)
            Stats::IncreaseMoney(paid);
        ShowStanding();
        OperationEnded();
        co_return;
    }
    // The routine ends without waiting for the factory, so the node keeps the task here. The sweep
    // afterwards drops finished tasks, including the new one if it is already done.
    _spawning.push_back(SpawnTower(target, expected, constructWihSound, paid));
    std::erase_if(_spawning, [](const Engine::Task<void>& task) { return task.IsDone(); });
}

// Has three outcomes: nothing was made, the tower is no longer wanted, or it takes its place on
// the node. The first two refund the price and restore the current fields.
Engine::Task<void> TowerNode::SpawnTower(Holding target, Engine::Ref<TowerEntity> expected, bool constructWihSound,
                                         int paid) {
    Engine::Ref<TowerEntity> built;
    std::string failure;
    try {
        built = co_await _towerFactory->SpawnTower(target.towerID, target.gradeIndex, GetBuildPosition(),
                                                   GetBuildRotation(), &Owner(), constructWihSound, expected);
        // A facade tower has its inner tower made within the same try block, so an exception there
        // also counts as a failed build.
        if (auto* facade = dynamic_cast<IFacadeTower*>(built.Get()))
            co_await facade->CreateTower(*this, constructWihSound);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!failure.empty() || !built) {
        // Nothing was built: the price comes back and the node is free to use again.
        Engine::Log::Error("{}: the tower could not be built: {}", DebugName(),
                           failure.empty() ? std::string("it was gone at once") : failure);
        if (paid > 0)
            Stats::IncreaseMoney(paid);
        ShowStanding();
        OperationEnded();
        co_return;
    }
    if (!(_currentTowerEntity == expected)) {
        // The tower this one was to replace left the node while it was being made (sold, moved away or replaced
        // by another build): the new tower is not wanted there.
        built->OnTowerSell();
        if (paid > 0)
            Stats::IncreaseMoney(paid);
        ShowStanding();
        OperationEnded();
        co_return;
    }
    _currentTowerEntity = built;
    Engine::Log::Info("{}: a {} tower of grade {} stands", DebugName(), NameOf(target.towerID), target.gradeIndex + 1);
    // All fields are taken from target and not from the current ones, which a later order may have
    // overwritten while the factory was working.
    _standing = target;
    _currentTowerConfig = target.config;
    _currentTowerID = target.towerID;
    _towerGradeIndex = target.gradeIndex;
    _animationSystem.ExpandCollider();
    OperationEnded();
    if (_achievementsService) {
        _achievementsService->ValidateWasteOfMoney();
        _achievementsService->StrokeFortuneCounter().push_back(target.towerID);
    }
}

Engine::Routine TowerNode::RemovingTower(float removeDelay) {
    Engine::Ref<TowerEntity> expected = _currentTowerEntity;
    ++_operations;
    _canBeInteracted = false;
    co_await Engine::Seconds(removeDelay);
    // The separate null check matters: StillHolds accepts an empty reference on an empty node, and
    // the calls below would then go through null.
    if (!expected || !StillHolds(expected)) {
        // Sold or replaced meanwhile: this removal has nothing left to remove.
        ShowStanding();
        OperationEnded();
        co_return;
    }
    if (_towerConstructor)
        SpawnEffect(_towerConstructor->SellParticlePrefab(), GetBuildPosition());
    expected->OnTowerSell();
    _currentTowerEntity = nullptr;
    _standing = {};
    // With _standing just emptied, this clears the configuration and sets the grade to 0, so the
    // next click treats the node as free.
    ShowStanding();
    _animationSystem.DefaultCollider();
    OperationEnded();
}

// A second call during a running period is ignored; it neither extends nor restarts it.
void TowerNode::DeactivateByVirus(int duration) {
    if (_virusRoutine != 0 && Engine::RoutineRunner::IsRunning(_virusRoutine))
        return;
    TowerEntity* tower = _currentTowerEntity.Get();
    if (!tower || tower->Sold())
        return;
    _virusRoutine = StartCoroutine(VirusDeactivation(duration, tower));
}

Engine::Routine TowerNode::VirusDeactivation(int duration, Engine::Ref<TowerEntity> tower) {
    _canBeInteracted = false;
    tower->ChangeActiveStateFromVirus(false);
    // The duration is in milliseconds: 1500 gives a wait of 1.5 seconds.
    co_await Engine::Seconds(double(duration) / 1000.0);
    // A tower sold or replaced meanwhile is left alone; its successor never was switched off.
    if (StillHolds(tower))
        tower->ChangeActiveStateFromVirus(true);
    // Cleared before the lock is looked at, so a build that ends later sees no virus period and
    // can free the node itself. If a build is still running, the lock stays for OperationEnded to
    // lift.
    _virusRoutine = 0;
    if (_operations == 0)
        _canBeInteracted = true;
}

// Two empty references count as a match, which lets a build on a bare pad go on as long as it is
// still bare.
bool TowerNode::StillHolds(const Engine::Ref<TowerEntity>& expected) const {
    if (!(_currentTowerEntity == expected))
        return false;
    TowerEntity* tower = expected.Get();
    // A reference that was set but now yields null means the tower was destroyed. Without this
    // check it would pass for an empty pad.
    if (expected.WasSet() && !tower)
        return false;
    return !tower || !tower->Sold();
}

void TowerNode::ShowStanding() {
    // A tower that is gone or sold is dropped first, so its old configuration is not restored as
    // if it still stood.
    if (!_currentTowerEntity || _currentTowerEntity->Sold()) {
        _currentTowerEntity = nullptr;
        _standing = {};
    }
    _currentTowerConfig = _standing.config;
    _currentTowerID = _standing.towerID;
    _towerGradeIndex = _standing.gradeIndex;
}

// With two operations under way the first to end takes the count from 2 to 1 and leaves the node
// locked; the second frees it, unless a virus period is running.
void TowerNode::OperationEnded() {
    if (_operations > 0)
        --_operations;
    if (_operations == 0 && _virusRoutine == 0)
        NodeIdle();
}

// Leaves the menu only if this node is the selected one, so a change on some other node does not
// close what the player has open.
void TowerNode::TryCloseNodeActions() {
    if (_towerConstructor && _gameInputStateMachine && _towerConstructor->SelectedTowerNode() == this)
        _gameInputStateMachine->Switch<Input::MainState>();
}

void TowerNode::NodeActivated() {
    _animationSystem.SetActivatedColor();
    _canBeInteracted = false;
}

void TowerNode::NodeIdle() {
    _animationSystem.SetDefaultColor();
    _canBeInteracted = true;
}

// Resets the look only. The interaction flag is not touched, so leaving a node during a build does
// not unlock it.
void TowerNode::OnNodeExit() {
    _animationSystem.SetDefaultColor();
    _animationSystem.SetDefaultPosition();
}

// An empty key means no effect. A spawned object is handed back to the pool after EffectLifetime,
// so callers keep no reference to it.
void TowerNode::SpawnEffect(const Engine::AssetKey<Engine::Template>& effect, glm::vec3 position) {
    if (effect.Empty())
        return;
    if (auto* object = Engine::Pool::Spawn(effect, Engine::Placement{nullptr, position, glm::quat(1, 0, 0, 0)}))
        Engine::Pool::Despawn(object, EffectLifetime);
}

} // namespace Quillmoor
