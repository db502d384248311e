/*
 * Ties text names to the C++ members and types of the tower components. The Describe bodies pair a
 * key with a pointer to a member, name a described base class through Base and hand a method to
 * Inject. RegisterTowerComponents enters the types in the shared component registry, each under a
 * text name. The bodies keep no state and do no tower work; they only fill the Fields object they
 * are given. A new field therefore needs a line in its own class's body, and a new type a line in
 * the registration function.
 */
#include "towers/TowerComponents.h"
#include "towers/projectiles/LightningBase.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/FieldsImpl.h"
#include "infrastructure/services/IAchievementsService.h"
#include "infrastructure/services/ITalentService.h"
#include "infrastructure/services/IUnitFactory.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "towers/TowerEntity.h"
#include "towers/beam/SpamBeamTower.h"
#include "towers/chameleon/ChameleonHeadshotComponent.h"
#include "towers/chameleon/ChameleonMetamorphoseComponent.h"
#include "towers/chameleon/ChameleonStackDamageComponent.h"
#include "towers/chameleon/ChameleonTower.h"
#include "towers/components/ColorChangeComponent.h"
#include "towers/components/DealDamageComponent.h"
#include "towers/components/DetectComponent.h"
#include "towers/components/ProjectileShooters.h"
#include "towers/components/TowerParts.h"
#include "towers/donate/DonutTowerEntity.h"
#include "towers/donate/FortuneTower.h"
#include "towers/firewall/Firewall.h"
#include "towers/firewall/FirewallTower.h"
#include "towers/firewall/FirewallTowerComponents.h"
#include "towers/moderator/ModeratorSpawnComponent.h"
#include "towers/moderator/ModeratorTowerActionComponent.h"
#include "towers/moderator/ModeratorTowerAnimator.h"
#include "towers/moderator/ModeratorTowerEntity.h"
#include "towers/projectiles/Projectile.h"
#include "towers/spam/SpamControlTower.h"
#include "towers/totem/IconChangeComponent.h"
#include "towers/totem/StatBoostComponent.h"
#include "towers/totem/TotemTower.h"
#include "towers/trashold/Landmine.h"
#include "towers/trashold/LandmineTrasholdTower.h"
#include "towers/trashold/LightningBolt.h"
#include "towers/trashold/LightningTrasholdTower.h"
#include "towers/trashold/TrasholdTower.h"

namespace Quillmoor {

// Describe belongs to the class it describes, which lets it take pointers to members that outside
// code could not name. The two Injects differ: the outer one is a method of the Fields object, the
// inner one is the tower's own method, passed as a pointer and not called here.
void TowerEntity::Describe(Engine::Fields<TowerEntity>& fields) {
    fields("_buildSound", &TowerEntity::_buildSound);
    fields.Inject(&TowerEntity::Inject);
}

// The keys follow the members' spelling exactly, so one has a leading underscore and the other a
// capital letter. The key is a plain string: renaming the member does not change it, and the
// compiler does not compare the two.
void DetectComponent::Describe(Engine::Fields<DetectComponent>& fields) {
    fields("_detectRange", &DetectComponent::_detectRange);
    fields("WhatCanBeDetected", &DetectComponent::WhatCanBeDetected);
}
// Adds no field of its own and only points to its base. FakeExposeDetectComponent builds on this
// class in turn, so its chain reaches DetectComponent in two steps.
void ClosestTargetDetectComponent::Describe(Engine::Fields<ClosestTargetDetectComponent>& fields) {
    fields.Base<DetectComponent>();
}
void FakeExposeDetectComponent::Describe(Engine::Fields<FakeExposeDetectComponent>& fields) {
    fields.Base<ClosestTargetDetectComponent>();
}
// This description carries two keys that differ only in the underscore and the first letter:
// WhatCanBeDetected from the base and _whatCanBeDetected from this class. They belong to separate
// members, so neither can replace the other.
void GatesDetectComponent::Describe(Engine::Fields<GatesDetectComponent>& fields) {
    fields.Base<DetectComponent>();
    fields("_whatCanBeDetected", &GatesDetectComponent::_whatCanBeDetected);
    fields("_detectPosition", &GatesDetectComponent::_detectPosition);
}

// Has no keyed field, only the Construct hook. The shooting and chameleon damage classes below
// reach this hook through their Base calls, so a break in one of those chains would cut a class
// off from it.
void DealDamageComponent::Describe(Engine::Fields<DealDamageComponent>& fields) {
    fields.Inject(&DealDamageComponent::Construct);
}
void AttackSpeedDamageComponent::Describe(Engine::Fields<AttackSpeedDamageComponent>& fields) {
    fields.Base<DealDamageComponent>();
}
// Names its direct base only; AttackSpeedDamageComponent names DealDamageComponent in turn.
// Listing a base's fields here as well would describe them twice.
void ProjectileShootComponent::Describe(Engine::Fields<ProjectileShootComponent>& fields) {
    fields.Base<AttackSpeedDamageComponent>();
    fields("_projectilePrefab", &ProjectileShootComponent::_projectilePrefab);
    fields("_firePoints", &ProjectileShootComponent::_firePoints);
    fields("_shotSounds", &ProjectileShootComponent::_shotSounds);
}
// The chain runs through ProjectileShootComponent and AttackSpeedDamageComponent to
// DealDamageComponent. Together that makes four keyed fields, one from here and three from the
// projectile shooter, and the one Construct hook at the root.
void BurstShootComponent::Describe(Engine::Fields<BurstShootComponent>& fields) {
    fields.Base<ProjectileShootComponent>();
    fields("_timeBtwShots", &BurstShootComponent::_timeBtwShots);
}

// These two have nothing to list, so the parameter stays unnamed. The bodies still matter, because
// the follower and animation classes below name these types as their Base.
void TargetFollowerComponent::Describe(Engine::Fields<TargetFollowerComponent>&) {}
void TowerAnimComponent::Describe(Engine::Fields<TowerAnimComponent>&) {}
// Names no base: in spite of its name and place it does not build on TowerAnimComponent here, and
// its two fields are its whole description.
void TowerBuildAnimation::Describe(Engine::Fields<TowerBuildAnimation>& fields) {
    fields("_body", &TowerBuildAnimation::_body);
    fields("_duration", &TowerBuildAnimation::_duration);
}

void ColorChangeComponent::Describe(Engine::Fields<ColorChangeComponent>& fields) {
    fields("_deactivatedColor", &ColorChangeComponent::_deactivatedColor);
    fields("_colorChangeDuration", &ColorChangeComponent::_colorChangeDuration);
}

void Projectile::Describe(Engine::Fields<Projectile>& fields) {
    fields("_speed", &Projectile::_speed);
    fields("_hitParticles", &Projectile::_hitParticles);
}
void BasicProjectile::Describe(Engine::Fields<BasicProjectile>& fields) {
    fields.Base<Projectile>();
}
// Adds three fields to the two of Projectile, so a heavy projectile is described by five.
// BasicProjectile above has just the base's two.
void HeavyProjectile::Describe(Engine::Fields<HeavyProjectile>& fields) {
    fields.Base<Projectile>();
    fields("_gainHeightDuration", &HeavyProjectile::_gainHeightDuration);
    fields("_gainHeightSpeed", &HeavyProjectile::_gainHeightSpeed);
    fields("_rocketRotationSpeed", &HeavyProjectile::_rocketRotationSpeed);
}

void SpamTargetFollowerComponent::Describe(Engine::Fields<SpamTargetFollowerComponent>& fields) {
    fields.Base<TargetFollowerComponent>();
    fields("_partToRotate", &SpamTargetFollowerComponent::_partToRotate);
    fields("_turretRotationSpeed", &SpamTargetFollowerComponent::_turretRotationSpeed);
}
// _partToRotate is a key in four classes: this one, SpamTargetFollowerComponent,
// SpamBeamControlAnimComponent and ChameleonHeadAnimatorComponent. Each pairs it with a member of
// its own, and neither TowerAnimComponent nor TargetFollowerComponent lists it, so a class that
// leaves the line out does not get the key from its base.
void SpamControlAnimComponent::Describe(Engine::Fields<SpamControlAnimComponent>& fields) {
    fields.Base<TowerAnimComponent>();
    fields("_partToRotate", &SpamControlAnimComponent::_partToRotate);
}
void SpamRecoilComponent::Describe(Engine::Fields<SpamRecoilComponent>& fields) {
    fields("_shooter", &SpamRecoilComponent::_shooter);
    fields("_gun", &SpamRecoilComponent::_gun);
    fields("_flashes", &SpamRecoilComponent::_flashes);
    fields("_kickDistance", &SpamRecoilComponent::_kickDistance);
}
void SpamControlTower::Describe(Engine::Fields<SpamControlTower>& fields) {
    fields.Base<TowerEntity>();
}

void Laser::Describe(Engine::Fields<Laser>& fields) {
    fields("_hitParticlesPrefab", &Laser::_hitParticlesPrefab);
    fields("_radius", &Laser::_radius);
}
// Builds straight on DealDamageComponent, unlike the projectile and chameleon classes, which go
// through AttackSpeedDamageComponent. The sound key is the singular _shotSound here, where
// ProjectileShootComponent has _shotSounds.
void SpamBeamTowerShootComponent::Describe(Engine::Fields<SpamBeamTowerShootComponent>& fields) {
    fields.Base<DealDamageComponent>();
    fields("_shotSound", &SpamBeamTowerShootComponent::_shotSound);
    fields("_shootDelay", &SpamBeamTowerShootComponent::_shootDelay);
    fields("_laserBeam", &SpamBeamTowerShootComponent::_laserBeam);
    fields("_legBeam", &SpamBeamTowerShootComponent::_legBeam);
    fields("_shootPoint", &SpamBeamTowerShootComponent::_shootPoint);
}
void SpamBeamControlAnimComponent::Describe(Engine::Fields<SpamBeamControlAnimComponent>& fields) {
    fields.Base<TowerAnimComponent>();
    fields("_partToRotate", &SpamBeamControlAnimComponent::_partToRotate);
}
// An intermediate step without fields: SpamBeamTower names this class, and this class names
// TowerEntity, so the build sound and the Inject hook of TowerEntity lie two steps up.
void SpamBeamBaseTower::Describe(Engine::Fields<SpamBeamBaseTower>& fields) {
    fields.Base<TowerEntity>();
}
void SpamBeamTower::Describe(Engine::Fields<SpamBeamTower>& fields) {
    fields.Base<SpamBeamBaseTower>();
}
void Firewall::Describe(Engine::Fields<Firewall>& fields) {
    fields("_firewallFlyParticlesPrefab", &Firewall::_firewallFlyParticlesPrefab);
    fields("_roadBurnParticlesPrefab", &Firewall::_roadBurnParticlesPrefab);
}
// Described by the same two particle fields as Firewall. It is still a type of its own and is
// registered under its own name.
void FirewallHeadshot::Describe(Engine::Fields<FirewallHeadshot>& fields) {
    fields.Base<Firewall>();
}
// The five fields here serve the whole chameleon damage family, since the stack, headshot and
// metamorphose classes all lead back to this one. A key changed here changes for all of them.
void ChameleonDamageComponent::Describe(Engine::Fields<ChameleonDamageComponent>& fields) {
    fields.Base<AttackSpeedDamageComponent>();
    fields("_tongue", &ChameleonDamageComponent::_tongue);
    fields("_tongueEndPoint", &ChameleonDamageComponent::_tongueEndPoint);
    fields("_parentTower", &ChameleonDamageComponent::_parentTower);
    fields("_shotSound", &ChameleonDamageComponent::_shotSound);
    fields("_flySpeed", &ChameleonDamageComponent::_flySpeed);
}
void ChameleonHeadAnimatorComponent::Describe(Engine::Fields<ChameleonHeadAnimatorComponent>& fields) {
    fields.Base<TowerAnimComponent>();
    fields("_headOpen", &ChameleonHeadAnimatorComponent::_headOpen);
    fields("_partToRotate", &ChameleonHeadAnimatorComponent::_partToRotate);
    fields("_lEye", &ChameleonHeadAnimatorComponent::_lEye);
    fields("_rEye", &ChameleonHeadAnimatorComponent::_rEye);
    // The four clamp keys differ by a letter or a syllable. Each must stay beside the member of
    // the same name, because a crossed pair would still compile if the members share a type.
    fields("_lEyeMinClamp", &ChameleonHeadAnimatorComponent::_lEyeMinClamp);
    fields("_lEyeMaxClamp", &ChameleonHeadAnimatorComponent::_lEyeMaxClamp);
    fields("_rEyeMinClamp", &ChameleonHeadAnimatorComponent::_rEyeMinClamp);
    fields("_rEyeMaxClamp", &ChameleonHeadAnimatorComponent::_rEyeMaxClamp);
}
void ChameleonStackDamageComponent::Describe(Engine::Fields<ChameleonStackDamageComponent>& fields) {
    fields.Base<ChameleonDamageComponent>();
}
// The chain is the longest here: stack damage, chameleon damage, attack speed damage, then
// DealDamageComponent. With its own two fields it comes to seven keyed fields.
void ChameleonHeadshotComponent::Describe(Engine::Fields<ChameleonHeadshotComponent>& fields) {
    fields.Base<ChameleonStackDamageComponent>();
    fields("_headshotSound", &ChameleonHeadshotComponent::_headshotSound);
    fields("_eatPoint", &ChameleonHeadshotComponent::_eatPoint);
}
void ChameleonMetamorphoseComponent::Describe(Engine::Fields<ChameleonMetamorphoseComponent>& fields) {
    fields.Base<ChameleonStackDamageComponent>();
    fields("_metamorphoseSound", &ChameleonMetamorphoseComponent::_metamorphoseSound);
    // A second hook on this chain. DealDamageComponent already hands over its Construct at the
    // root, and this line adds the one named through this class.
    fields.Inject(&ChameleonMetamorphoseComponent::Construct);
}
void ChameleonTower::Describe(Engine::Fields<ChameleonTower>& fields) {
    fields.Base<TowerEntity>();
    fields("_rotationMesh", &ChameleonTower::_rotationMesh);
}

// A plain function and not a set of static objects, so the types enter the registry when it is
// called. The name is passed apart from the type: renaming a class leaves its registered name as
// it was. Every name matches its class letter for letter, and none is used twice. Among the types
// described above, a base is registered before those that build on it.
void RegisterTowerComponents() {
    // The reference matters: the entries must go into the shared registry and not into a local
    // copy.
    auto& registry = Engine::ComponentRegistry::Instance();
    registry.Register<TowerEntity>("TowerEntity");
    registry.Register<TowerDeactivationBolt>("TowerDeactivationBolt");
    registry.Register<DetectComponent>("DetectComponent");
    registry.Register<ClosestTargetDetectComponent>("ClosestTargetDetectComponent");
    registry.Register<FakeExposeDetectComponent>("FakeExposeDetectComponent");
    registry.Register<GatesDetectComponent>("GatesDetectComponent");
    registry.Register<DealDamageComponent>("DealDamageComponent");
    registry.Register<AttackSpeedDamageComponent>("AttackSpeedDamageComponent");
    registry.Register<ProjectileShootComponent>("ProjectileShootComponent");
    registry.Register<BurstShootComponent>("BurstShootComponent");
    registry.Register<TargetFollowerComponent>("TargetFollowerComponent");
    registry.Register<TowerAnimComponent>("TowerAnimComponent");
    registry.Register<TowerBuildAnimation>("TowerBuildAnimation");
    registry.Register<ColorChangeComponent>("ColorChangeComponent");
    registry.Register<Projectile>("Projectile");
    registry.Register<BasicProjectile>("BasicProjectile");
    registry.Register<HeavyProjectile>("HeavyProjectile");
    registry.Register<SpamTargetFollowerComponent>("SpamTargetFollowerComponent");
    registry.Register<SpamControlAnimComponent>("SpamControlAnimComponent");
    registry.Register<SpamRecoilComponent>("SpamRecoilComponent");
    registry.Register<SpamControlTower>("SpamControlTower");
    registry.Register<ModeratorSpawnComponent>("ModeratorSpawnComponent");
    registry.Register<ModeratorTowerActionComponent>("ModeratorTowerActionComponent");
    registry.Register<ModeratorTowerAnimator>("ModeratorTowerAnimator");
    registry.Register<ModeratorTowerEntity>("ModeratorTowerEntity");
    registry.Register<Laser>("Laser");
    registry.Register<SpamBeamTowerShootComponent>("SpamBeamTowerShootComponent");
    registry.Register<SpamBeamControlAnimComponent>("SpamBeamControlAnimComponent");
    registry.Register<SpamBeamBaseTower>("SpamBeamBaseTower");
    registry.Register<SpamBeamTower>("SpamBeamTower");
    registry.Register<Firewall>("Firewall");
    registry.Register<FirewallHeadshot>("FirewallHeadshot");
    registry.Register<ChameleonDamageComponent>("ChameleonDamageComponent");
    registry.Register<ChameleonHeadAnimatorComponent>("ChameleonHeadAnimatorComponent");
    registry.Register<ChameleonStackDamageComponent>("ChameleonStackDamageComponent");
    registry.Register<ChameleonHeadshotComponent>("ChameleonHeadshotComponent");
    registry.Register<ChameleonMetamorphoseComponent>("ChameleonMetamorphoseComponent");
    registry.Register<ChameleonTower>("ChameleonTower");
    // The spelling varies among these names, with a double h in TrashholdDetectComponent and
    // TrashholdAnimator and a single one in the shooters and the tower entity. As strings they are
    // different names, so copy them exactly.
    registry.Register<TrashholdDetectComponent>("TrashholdDetectComponent");
    registry.Register<TrasholdBallisticShootComponent>("TrasholdBallisticShootComponent");
    registry.Register<TrasholdShootComponent>("TrasholdShootComponent");
    registry.Register<TrashholdAnimator>("TrashholdAnimator");
    registry.Register<TrasholdTowerEntity>("TrasholdTowerEntity");
    registry.Register<FirewallSpawnComponent>("FirewallSpawnComponent");
    registry.Register<FirewallAnimationComponent>("FirewallAnimationComponent");
    registry.Register<BlinkColorChangeComponent>("BlinkColorChangeComponent");
    registry.Register<FirewallTower>("FirewallTower");
    registry.Register<StatBoostComponent>("StatBoostComponent");
    registry.Register<IconChangeComponent>("IconChangeComponent");
    registry.Register<TotemTower>("TotemTower");
    registry.Register<LightningBolt>("LightningBolt");
    registry.Register<LightningShootComponent>("LightningShootComponent");
    registry.Register<LightningTrasholdTower>("LightningTrasholdTower");
    registry.Register<DonutTowerEntity>("DonutTowerEntity");
    registry.Register<FortuneTower>("FortuneTower");
    registry.Register<FlashComponent>("FlashComponent");
    registry.Register<SpamBeamAnimatedTower>("SpamBeamAnimatedTower");
    registry.Register<Landmine>("Landmine");
    registry.Register<LandmineThrowerComponent>("LandmineThrowerComponent");
    registry.Register<LandmineTrasholdTower>("LandmineTrasholdTower");
}

} // namespace Quillmoor
