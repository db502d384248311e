#pragma once
// The lightning tower's bolt: it flies like every bolt and, on reaching a unit that still stands, marks the unit
// as struck in its shot's chain and reports the hit to its one handler, which deals the damage and sends the next
// bolt on. Every bolt of one shot carries the same chain details.

#include "towers/projectiles/LightningBase.h"
#include "towers/projectiles/Projectile.h"

#include "engine/core/Event.h"

#include <functional>
#include <memory>

namespace Quillmoor {

using BoltHitHandler = std::function<void(std::shared_ptr<BoltHitDetails>)>;

class LightningBolt : public LightningBase {
public:
    static void Describe(Engine::Fields<LightningBolt>& fields);

    /// Keeps the chain details, makes the handler the only hit handler, then flies after the target.
    void SeekTarget(Engine::SceneObject* targetToShoot, BoltHitHandler onTargetHit,
                    std::shared_ptr<BoltHitDetails> details);

    const std::shared_ptr<BoltHitDetails>& HitDetails() const { return _hitDetails; }

    Engine::Event<std::shared_ptr<BoltHitDetails>> OnHit;

protected:
    void HitTarget() override;

private:
    std::shared_ptr<BoltHitDetails> _hitDetails;
};

} // namespace Quillmoor
