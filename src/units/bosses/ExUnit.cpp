/*
 * Ties an enemy unit to its boss parts. Init finds the optional skill, acceleration and spirit
 * components, Construct feeds them from the record, and OnSpawn adds the AI sequence and starts
 * the skill. That order matters: Construct sets up only what Init found, and OnSpawn uses the
 * collision system that Construct made. From then on Tick checks contacts before the tree runs,
 * and a death in battle frees the spirit before the base class handles it. OnUnitDestroyed takes
 * the subscriptions back and stops the skill.
 */
#include "units/bosses/ExUnit.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/device/Device.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/data/UnitStaticData.h"
#include "infrastructure/helpers/TasksExtensions.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "units/ai/AiData.h"
#include "units/ai/BehaviourTree.h"
#include "units/ai/sequences/ContactSequences.h"
#include "units/bosses/ExUnitSpirit.h"
#include "units/collision/CollisionDestroySystem.h"
#include "units/effects/SpeedAccelerationComponent.h"
#include "units/skills/SkillComponent.h"
#include "world/Stats.h"

#include <stdexcept>

namespace Quillmoor {

const int ExUnit::AnimSkillSpeed = Engine::Animator::StringToHash("animSkillSpeed");

void ExUnit::Describe(Engine::Fields<ExUnit>& fields) {
    fields.Base<EnemyUnit>();
    fields("_shockWaveVfx", &ExUnit::_shockWaveVfx);
    fields("_shockWaveOffset", &ExUnit::_shockWaveOffset);
    fields("_rocketSound", &ExUnit::_rocketSound);
    fields.Inject(&ExUnit::InjectDevice);
}

// Constructor and destructor are defined here because the header only forward-declares
// CollisionDestroySystem, and its unique_ptr needs the complete type to delete it.
ExUnit::ExUnit() = default;
ExUnit::~ExUnit() = default;

ExUnitSpirit* ExUnit::Spirit() const {
    return _exUnitSpirit.Get();
}

void ExUnit::InjectDevice(Engine::Device& device) {
    _device = &device;
}

void ExUnit::Init() {
    EnemyUnit::Init();
    _speedAccelerationComponent = Owner().GetComponent<SpeedAccelerationComponent>();
    // Hashed once here, so PlaySkillAnimation does not hash the name at each use.
    _commonUseSkillAnimHash = Engine::Animator::StringToHash("UseSkill");
    _skillComponent = Owner().GetComponent<SkillComponent>();
    if (_skillComponent)
        _skillComponent->OnSkillUse.Add(this, &ExUnit::PlaySkillAnimation);
    if (ExUnitSpirit* spirit = Owner().GetComponentInChildren<ExUnitSpirit>(true)) {
        _exUnitSpirit = spirit;
        spirit->Owner().SetActive(false);
    }
}

void ExUnit::Construct(const BaseUnitStaticData& enemyStaticData, ISoundService& soundService) {
    EnemyUnit::Construct(enemyStaticData, soundService);
    // The pointer form of dynamic_cast gives null for a record of another kind, so a wrong record
    // ends in the throw below.
    const auto* record = dynamic_cast<const ExBaseStaticData*>(&enemyStaticData);
    if (!record)
        throw std::logic_error(DebugName() + ": an ex boss needs an ex record, not " +
                               std::string(enemyStaticData.KindName()));
    _scaleTweenDuration = 0.65f;
    _stoppingDistance = 0.65f;
    if (_animator && _animator->HasController())
        _animator->SetFloat(AnimSkillSpeed, record->SkillAnimationSpeed());
    _collisionDestroySystem = std::make_unique<CollisionDestroySystem>(*record, *CachedTransform(), *SpeedController());
    if (_skillComponent) {
        // A record without ISkillUserData counts as an empty list and fails the same way. Only the
        // first entry is used: of three listed skills, the second and third are ignored.
        const auto* skills = dynamic_cast<const ISkillUserData*>(record);
        const auto entries = skills ? skills->SkillsData() : std::vector<const SkillData*>{};
        if (entries.empty())
            throw std::logic_error(DebugName() + ": an ex boss's record lists no skill");
        _skillComponent->Init(*this, *entries.at(0), soundService);
    }
    if (_speedAccelerationComponent)
        _speedAccelerationComponent->Init(record->SpeedAccelerationTimeInterval(), record->SpeedAccelerationStepValue(),
                                          SpeedController());
    // The tree's melee node is never chosen, but it is built on the unit's attack data.
    _attackData = std::make_unique<AttackData>(*this, 1.0f, _animator);
}

void ExUnit::OnSpawn() {
    EnemyUnit::OnSpawn();
    _collisionDestroySystem->OnUnitKilled.Add(this, &ExUnit::OnUnitDestroyedByCollision);
    // The cast relies on AddChild returning the node just passed in, which is a Sequence.
    auto& sequence = static_cast<Sequence&>(tree->AddChild(std::make_unique<Sequence>("AiSequence")));
    sequence.AddChild(std::make_unique<ExAiSequence>(*this));
    // Not awaited: OnSpawn goes on while the skill's task runs, and HandleExceptions takes charge
    // of its failures.
    if (_skillComponent)
        TasksExtensions::HandleExceptions(_skillComponent->Execute());
    if (_device && Settings() && Settings()->vibro)
        _device->Vibrate();
}

void ExUnit::Tick() {
    if (_collisionDestroySystem)
        _collisionDestroySystem->UpdateCollision();
    EnemyUnit::Tick();
}

void ExUnit::PlaySkillAnimation() {
    if (_animator && _animator->HasController())
        _animator->SetTrigger(_commonUseSkillAnimHash);
}

void ExUnit::OnUnitDestroyedByCollision() {
    if (_shockWaveVfx.Empty())
        return;
    // The offset is added in world axes and does not turn with the boss: at (2, 0, 3) with offset
    // (0, 1, 0) the wave appears at (2, 1, 3). The quaternion is the identity, w first.
    Engine::Pool::Spawn(
        _shockWaveVfx, Engine::Placement{nullptr, GetTransform().Position() + _shockWaveOffset, glm::quat(1, 0, 0, 0)});
}

void ExUnit::SpawnExUnitSpirit() {
    if (ExUnitSpirit* spirit = _exUnitSpirit.Get()) {
        // Detached first, so the spirit no longer hangs on the body that is about to go.
        spirit->Owner().SetParent(nullptr, true);
        spirit->Owner().SetActive(true);
        spirit->SetEnabled(true);
    }
    // Outside the if: the game speed is reset even for a boss that has no spirit.
    Stats::DefaultGameSpeed();
}

void ExUnit::KilledInBattle() {
    if (HasLeft())
        return; // it already left the field this frame: one spirit, one rocket
    SpawnExUnitSpirit();
    if (_soundService && _rocketSound.Clip)
        _soundService->PlaySound(_rocketSound);
    // Comes last, so the spirit is already free of the body when the base class deals with the
    // death.
    EnemyUnit::KilledInBattle();
}

void ExUnit::OnUnitDestroyed() {
    // Each Remove must match an earlier Add: this one from OnSpawn, the skill's from Init. The
    // null checks cover a boss that goes before it was fully set up.
    if (_collisionDestroySystem)
        _collisionDestroySystem->OnUnitKilled.Remove(this, &ExUnit::OnUnitDestroyedByCollision);
    if (_skillComponent) {
        _skillComponent->OnSkillUse.Remove(this, &ExUnit::PlaySkillAnimation);
        _skillComponent->Stop();
    }
    if (_soundService)
        _soundService->StopBossMusic();
    EnemyUnit::OnUnitDestroyed();
}

} // namespace Quillmoor
