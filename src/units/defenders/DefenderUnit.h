#pragma once
// The base of the moderator tower's defenders: a unit that waits at its tower's collection point, fights the
// enemies that come near and, when it falls, tells its tower so that a new one follows after the respawn delay.

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "units/BasicUnit.h"

#include <memory>

namespace Quillmoor {

class GuardData;
class HealComponent;
class ScaryData;

class DefenderUnit : public BasicUnit {
public:
    static void Describe(Engine::Fields<DefenderUnit>& fields);
    DefenderUnit();
    ~DefenderUnit() override;

    /// The unit's parts, and its self-heal when its template carries one.
    void Init() override;
    void Construct(const BaseUnitStaticData& baseUnitStaticData, const std::vector<UpgradableStat>& statBoost,
                   ISoundService& soundService, ITalentService& talentService) override;
    using BasicUnit::Construct;
    /// The wait point it guards and the tower it flees to.
    void SetSignificantPoints(Engine::SceneObject* point, Engine::SceneObject* home);
    void OnDamageTaken(AttackDetails attackDetails) override;
    /// The death burst and sound, the tower's news, the object's end; no reward.
    void KilledInBattle() override;

    Engine::SceneObject* Home() const { return _home.Get(); }
    ScaryData* ScareData() const { return _scareData.get(); }
    GuardData* GetGuardData() const { return _guardData.get(); }
    const AttackDetails& GetAttackDetails() const { return _attackDetails; }
    float RespawnDelay() const { return _respawnDelay; }
    float EnemyDetectDelay() const { return _enemyDetectDelay; }
    HealComponent* GetHealComponent() const { return _healComponent; }
    /// It has fallen once already: a second death pays, queues and explodes nothing.
    bool HasFallen() const { return _dead; }

    Engine::Event<BasicUnit*, float> OnDeath; // the unit, its respawn delay

protected:
    AttackDetails _attackDetails;
    float _enemyDetectDelay = 1.75f; // seconds after Construct before it may be engaged
    float _respawnDelay = 10;
    std::vector<SoundClip> _dieSounds;
    HealComponent* _healComponent = nullptr; // on the unit's own object, when it heals
    std::unique_ptr<ScaryData> _scareData;
    std::unique_ptr<GuardData> _guardData;

private:
    Engine::Ref<Engine::SceneObject> _home;
    bool _dead = false;
};

} // namespace Quillmoor
