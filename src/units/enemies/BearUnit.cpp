/*
 * Runs an enemy that shoots from afar. Init finds the detector, Construct fills it and the attack
 * data from the teddy record, and OnSpawn hangs the teddy's own sequence in the behaviour tree. In
 * each tick the detector's choice is handed to the combat component before the tree runs, so the
 * tree acts on a target checked in the same tick. Shoot launches a projectile whose hit comes back
 * through a callback.
 */
#include "units/enemies/BearUnit.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/data/UnitStaticData.h"
#include "infrastructure/services/IAchievementsService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISceneContextService.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "towers/projectiles/Projectile.h"
#include "units/IDamageable.h"
#include "units/MeleeCombat.h"
#include "units/ai/AiData.h"
#include "units/ai/AiSequences.h"
#include "units/ai/sequences/EnemySequences.h"
#include "units/defenders/DefenderUnit.h"
#include "units/enemies/BearMoveData.h"
#include "units/enemies/EnemyDetectComponents.h"

namespace Quillmoor {

void BearUnit::Describe(Engine::Fields<BearUnit>& fields) {
    fields.Base<EnemyUnit>();
    fields("_projectilePrefab", &BearUnit::_projectilePrefab);
    fields("_firePoint", &BearUnit::_firePoint);
    fields("_laserSounds", &BearUnit::_laserSounds);
}

void BearUnit::Init() {
    EnemyUnit::Init();
    // One clip is picked here and used for each shot until Init runs again.
    _laserSound = AnyClip(_laserSounds);
    _detectComponent = Owner().GetComponent<BearDetectComponent>();
}

void BearUnit::Construct(const BaseUnitStaticData& baseUnitStaticData, ISoundService& soundService) {
    EnemyUnit::Construct(baseUnitStaticData, soundService);
    // The cast yields null for a record of another kind, which stops construction here instead of
    // failing later where the record is read.
    _staticData = dynamic_cast<const TeddyStaticData*>(&baseUnitStaticData);
    if (!_staticData)
        throw std::logic_error(DebugName() + ": a teddy needs a teddy record, not " +
                               std::string(baseUnitStaticData.KindName()));
    // The detector is looked up in Init, so Init has to run before Construct.
    if (!_detectComponent)
        throw std::logic_error(DebugName() + ": a teddy needs its detector");
    _detectComponent->Construct(_staticData->DetectRange(), _staticData->DetectMask());
    _attackData = std::make_unique<AttackData>(*this, _staticData->AttackSpeed(), _animator);
    _moveData = std::make_unique<BearMoveData>(*this, _staticData->MovingSpeed());
    // Bolts carry no sender: a defender's counter-strike never answers them.
    _attackDetails = {_staticData->DamageToUnits(), 0, _staticData->DamageType(), nullptr};
}

// Null when the unit has no combat component or carries one of another type; callers must check.
BearCombatComponent* BearUnit::GetBearCombatComponent() const {
    return dynamic_cast<BearCombatComponent*>(CombatComponent());
}

void BearUnit::Tick() {
    if (_detectComponent) {
        _detectComponent->Tick();
        UpdateTarget();
        if (BearCombatComponent* combat = GetBearCombatComponent()) {
            if (!_detectComponent->CurrentUnitTarget())
                combat->TakeFarTarget(nullptr);
            // The detector can still hold a defender that has walked out of range, and
            // UpdateTarget passes it on regardless. This check drops it again before the tree
            // runs. UnitInRange answers false for null, so having no far target also ends here.
            if (!_detectComponent->UnitInRange(combat->FarTargetDefender()))
                combat->TakeFarTarget(nullptr);
        }
    }
    BasicUnit::Tick();
}

// A defender already engaged in close combat takes precedence, so the far target is left as it is.
// Otherwise the detector's choice is passed on, null included.
void BearUnit::UpdateTarget() {
    BearCombatComponent* combat = GetBearCombatComponent();
    if (!combat || combat->TargetDefender())
        return;
    combat->TakeFarTarget(_detectComponent->CurrentUnitTarget());
}

void BearUnit::OnSpawn() {
    EnemyUnit::OnSpawn();
    // The base spawn goes first, because the tree is dereferenced here without a check.
    auto& sequence = static_cast<Sequence&>(tree->AddChild(std::make_unique<Sequence>("AiSequence")));
    sequence.AddChild(std::make_unique<BearAiSequence>(*this));
}

void BearUnit::Shoot(BasicUnit* target) {
    Engine::SceneObject* firePoint = _firePoint.Get();
    if (!firePoint || _projectilePrefab.Empty() || !target)
        return;
    Engine::Transform& from = firePoint->GetTransform();
    auto* projectile = Engine::Pool::Spawn<Projectile>(_projectilePrefab,
                                                       Engine::Placement{nullptr, from.Position(), from.Rotation()});
    if (!projectile)
        return;
    // The sound comes after the spawn check, so a shot that produced no projectile stays silent.
    if (_soundService && _laserSound)
        _soundService->PlaySound(*_laserSound);
    // A bolt in flight still lands after the teddy that fired it is gone.
    projectile->SeekTarget(&target->Owner(),
                           [self = Engine::Ref<BearUnit>(this), details = _attackDetails](ProjectileHitDetails hit) {
                               // The callback holds a reference that can turn null and its own
                               // copy of the damage details, so it never reads a teddy that is
                               // gone. The target may be missing too, and then the hit does
                               // nothing.
                               if (BearUnit* bear = self.Get())
                                   bear->OnTargetHit(hit);
                               else if (hit.Target)
                                   hit.Target->TakeDamage(details);
                           });
}

void BearUnit::OnTargetHit(ProjectileHitDetails hitDetails) {
    if (hitDetails.Target)
        hitDetails.Target->TakeDamage(_attackDetails);
}

} // namespace Quillmoor
