/*
 * Plays and stops all particle systems of one portal together and keeps a flag of the last switch;
 * before Init the list is empty and only the flag changes.
 */
#include "world/waves/EnemySpawnPoint.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"

namespace Quillmoor {

void EnemySpawnPoint::Describe(Engine::Fields<EnemySpawnPoint>&) {}

void EnemySpawnPoint::Init() {
    // Emptied first, so a repeated Init does not list a system twice.
    _particleSystems.clear();
    for (auto* particles : Owner().GetComponentsInChildren<Engine::ParticleSystem>(false))
        _particleSystems.emplace_back(*particles);
    DisablePortal();
}

void EnemySpawnPoint::EnablePortal() {
    // References whose system has been destroyed are skipped.
    for (const auto& particles : _particleSystems)
        if (auto* system = particles.Get())
            system->Play();
    _lit = true;
}

void EnemySpawnPoint::DisablePortal() {
    for (const auto& particles : _particleSystems)
        if (auto* system = particles.Get())
            system->Stop();
    _lit = false;
}

} // namespace Quillmoor
