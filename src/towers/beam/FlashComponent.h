#pragma once
// The opening beam tower's flash: every few seconds it may go off, and each enemy near the tower turns round and
// walks back along its road for a while. Bosses shrug it off, and an enemy already walking back is left alone.

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <vector>

namespace Quillmoor {

class EnemyUnit;
class IUpdateBehaviourService;
class SpamBeamFlashStaticData;

class FlashComponent : public Engine::Component {
public:
    static constexpr int RollCount = 100; // a check rolls 0 to 99 and goes off below the chance

    static void Describe(Engine::Fields<FlashComponent>& fields);

    /// Takes the grade's numbers and starts ticking.
    void Init(const SpamBeamFlashStaticData& staticData, IUpdateBehaviourService& updateBehaviourService);
    void Activate();
    void DeactivateByVirus();
    void Tick();
    void TryFlash();
    void DoFlash(std::vector<Engine::Ref<EnemyUnit>>& flashedEnemies);
    bool EnemyCanBeFlashed(EnemyUnit* enemy) const;
    void CancelFlash(const std::vector<Engine::Ref<EnemyUnit>>& flashedEnemies);

    float Range() const { return _range; }
    float FlashCheckTimer() const { return _flashCheckTimer; }
    bool Ticking() const { return _subscribed; }

protected:
    void OnDestroy() override;

private:
    Engine::Routine EnemyFlashing();

    Engine::LayerMask _whatIsFlashable = 0;
    float _flashChance = 10;    // percent
    float _flashCheckDelay = 2; // seconds between checks
    float _flashDuration = 3;   // seconds a flashed enemy walks back
    Engine::Ref<Engine::SceneObject> _flashParticles;
    IUpdateBehaviourService* _updateBehaviourService = nullptr; // services outlive every scene
    float _flashCheckTimer = 0;
    float _range = 0;
    bool _subscribed = false;
    // Every enemy this tower holds walking back; a tower that goes (sold, moved) lets them walk on again.
    std::vector<Engine::Ref<EnemyUnit>> _holding;
};

} // namespace Quillmoor
