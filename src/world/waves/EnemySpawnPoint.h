#pragma once
// An entrance of the enemies: a swirling portal on the road's first tile. It glows while one of its groups is
// spawning and is dark otherwise; the groups of a wave number the level's spawn points from 1.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <vector>

namespace Engine {
class ParticleSystem;
}

namespace Quillmoor {

class EnemySpawnPoint : public Engine::Component {
public:
    static void Describe(Engine::Fields<EnemySpawnPoint>& fields);

    /// Collects the portal's particle systems (the active ones on its object and below) and stops them.
    void Init();
    void EnablePortal();
    void DisablePortal();
    bool PortalLit() const { return _lit; }

private:
    std::vector<Engine::Ref<Engine::ParticleSystem>> _particleSystems;
    bool _lit = false;
};

} // namespace Quillmoor
