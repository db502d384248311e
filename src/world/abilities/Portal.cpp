/*
 * Runs one end of a linked pair of portals from its fade-in to its removal. Construct takes the
 * services and starts the reveal, and Init sets the closing time that Update compares with the
 * game clock. While active, an entry portal measures the living enemies against its radius every
 * frame and moves those inside to the linked exit, provided a road leads on from there. Closing
 * runs the reveal backwards and schedules the destruction of the owner.
 */
#include "world/abilities/Portal.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "infrastructure/services/IAchievementsService.h"
#include "units/ai/MoveData.h"
#include "units/ai/PathFinder.h"
#include "units/enemies/EnemyUnit.h"
#include "world/collectors/UnitCollector.h"

namespace Quillmoor {

void Portal::Describe(Engine::Fields<Portal>& fields) {
    fields("_portalRadius", &Portal::_portalRadius);
    fields("_portalMesh", &Portal::_portalMesh);
    fields("_animTime", &Portal::_animTime);
    fields("_portalOpenSound", &Portal::_portalOpenSound);
    fields("_portalCloseSound", &Portal::_portalCloseSound);
    fields("_entryColor", &Portal::_entryColor);
    fields("_exitColor", &Portal::_exitColor);
    fields("_spinSpeed", &Portal::_spinSpeed);
}

void Portal::Construct(ISoundService& soundService, IAchievementsService& achievementsService) {
    _soundService = &soundService;
    _achievementsService = &achievementsService;
    Play(_portalOpenSound);
    _animShaderTween.Kill();
    // The mesh is put at the hidden end first, so that the fade covers the whole way from 0.3 to 0
    // whatever dissolve the mesh had before.
    SetReveal(CLIP_END_VALUE);
    TweenReveal(0);
}

void Portal::Init(float lifeTime) {
    _isActive = true;
    // Init(5) at game time 100 gives 105, and the first update past that moment closes the portal.
    _destroyTime = Engine::Time::GameTime() + double(lifeTime);
}

void Portal::EndUnitTeleportation(EnemyUnit*) {}

void Portal::SetType(EStage type) {
    _type = type;
    // Slot 1 holds the rim and the outer arms, slot 2 the inner ring and arms: an entry's rim is cyan over pink,
    // an exit's pink over cyan.
    if (auto* mesh = _portalMesh.Get()) {
        const bool exit = type == EStage::Exit;
        mesh->GetMaterial(1).color = exit ? _exitColor : _entryColor;
        mesh->GetMaterial(2).color = exit ? _entryColor : _exitColor;
    }
}

float Portal::Reveal() const {
    auto* mesh = _portalMesh.Get();
    return mesh ? mesh->GetShaderValue(AlphaClipTreshold) : CLIP_END_VALUE;
}

void Portal::Update() {
    // The spin comes before the active check, so the swirl also turns before Init and during the
    // fade-out. At 120 degrees a second, a frame of 0.02 seconds turns it by 2.4 degrees.
    if (auto* mesh = _portalMesh.Get())
        mesh->GetTransform().Rotate({0, _spinSpeed * Engine::Time::DeltaTime(), 0});
    if (!_isActive)
        return;
    // Close clears _isActive, so this branch is not taken again on later frames.
    if (Engine::Time::GameTime() > _destroyTime)
        Close();
    if (_type == EStage::Enter)
        TeleportEnemiesInside();
}

void Portal::OnDestroy() {
    _animShaderTween.Kill();
}

void Portal::TeleportEnemiesInside() {
    Portal* exit = LinkedPortal();
    if (!exit)
        return;
    const glm::vec3 centre = GetTransform().Position();
    // A copy: a teleport finds a new road, and nothing may change the list under the walk.
    const std::vector<EnemyUnit*> enemies = UnitCollector::AliveEnemies();
    for (EnemyUnit* enemy : enemies) {
        if (!enemy || enemy->HasLeft())
            continue;
        const glm::vec3 at = enemy->GetTransform().Position();
        // Height is ignored and squares are compared, which saves a root. With a radius of 0.4 the
        // limit is 0.16: an offset of (0.3, 0.2) gives 0.13 and is inside, (0.3, 0.3) gives 0.18
        // and is not.
        const glm::vec2 offset{at.x - centre.x, at.z - centre.z};
        if (glm::dot(offset, offset) < _portalRadius * _portalRadius)
            Teleport(*enemy);
    }
}

// Moves the enemy first and asks for a road afterwards, because the road has to start at the exit.
// Position, rotation and agent are put back if there is none.
void Portal::Teleport(EnemyUnit& enemy) {
    Portal* exit = LinkedPortal();
    auto* pathFinder = enemy.Owner().GetComponent<PathFinder>();
    MoveData* moveData = enemy.GetMoveData();
    if (!exit || !pathFinder || !moveData)
        return;
    Engine::Transform& transform = enemy.GetTransform();
    const glm::vec3 from = transform.Position();
    const glm::quat facing = transform.Rotation();
    // The portal lies on the road; the enemy keeps the height it walks at.
    const glm::vec3 to = exit->GetTransform().Position();
    // The agent is off while the transform jumps, and both ways out below switch it on again.
    Engine::NavAgent* agent = enemy.Agent();
    if (agent)
        agent->SetEnabled(false);
    transform.SetPosition({to.x, from.y, to.z});
    transform.SetRotation(GetTransform().Rotation());
    if (pathFinder->CalculatePath().size() < 2) {
        // No road to the gate from the exit (a closed path): the enemy stays on the road it was on.
        transform.SetPosition(from);
        transform.SetRotation(facing);
        if (agent)
            agent->SetEnabled(true);
        return;
    }
    // The enemy's own movement data still describes the old road until this call.
    moveData->CalculatePath();
    if (agent)
        agent->SetEnabled(true);
    if (_achievementsService)
        _achievementsService->IncreaseAchievementProgress(AchievementID::OUT_OF_SIGHT);
}

void Portal::Close() {
    Play(_portalCloseSound);
    _isActive = false;
    _closing = true;
    for (auto* particles : Owner().GetComponentsInChildren<Engine::ParticleSystem>(true))
        particles->Stop();
    _animShaderTween.Kill();
    TweenReveal(CLIP_END_VALUE);
    // The default fade of 2 seconds ends before the 3 seconds of DESTROY_DELAY; an _animTime above
    // 3 would be cut short.
    Engine::World::Current().Destroy(&Owner(), DESTROY_DELAY);
}

void Portal::TweenReveal(float to) {
    auto* mesh = _portalMesh.Get();
    if (!mesh)
        return;
    // The closures hold a reference to the mesh and not this portal. The getter supplies the
    // current dissolve, so a portal closed halfway through its reveal fades from there.
    Engine::Ref<Engine::MeshRenderer> target(mesh);
    _animShaderTween = Engine::Tween::To<float>(
        target, [target] { return target->GetShaderValue(AlphaClipTreshold); },
        [target](float value) { target->SetShaderValue(AlphaClipTreshold, value); }, to, _animTime);
}

void Portal::SetReveal(float value) {
    if (auto* mesh = _portalMesh.Get())
        mesh->SetShaderValue(AlphaClipTreshold, value);
}

void Portal::Play(const SoundClip& clip) {
    if (clip.Clip && _soundService)
        _soundService->PlaySound(clip);
}

} // namespace Quillmoor
