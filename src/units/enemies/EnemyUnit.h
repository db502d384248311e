#pragma once
// The base of every enemy: a unit that walks its road to the player's base. It adds the enemy's record, its speed
// factors and status effects, the reward paid for a kill, the damage it does at the end of its road and the crit
// marker. It leaves the field exactly once: killed, at the end of its road, or deleted.

#include "units/BasicUnit.h"

#include <memory>

namespace Engine {
class ParticleSystem;
}

namespace Quillmoor {

class BurnComponent;
class EnemyCombatComponent;
class EnemyStaticData;
class IDamageable;
class IPersistentProgressService;
class NonInteractiveHUDView;
class StunComponent;
class UnitSpeedController;
struct PlayerSettings;

class EnemyUnit : public BasicUnit {
public:
    static void Describe(Engine::Fields<EnemyUnit>& fields);
    EnemyUnit();
    ~EnemyUnit() override;

    void GetProgressService(IPersistentProgressService& progressService);

    void Init() override;
    void Construct(const BaseUnitStaticData& baseUnitStaticData, ISoundService& soundService) override;
    using BasicUnit::Construct;
    void Subscribe() override;
    void Unsubscribe() override;
    /// The angry face, and a few sparks where the hit lands.
    void OnDamageTaken(AttackDetails attackDetails) override;
    /// The reward, the achievements, the death burst and sound, and the object's end.
    void KilledInBattle() override;
    /// Past the last point of its road: the damage message, the player's health, the object's end; no reward.
    void EndPath();
    /// Gone without reward or damage (it turns into another enemy).
    void DeleteEnemy();
    void SpawnCritMarker();
    /// Whether it has left the field (killed, at the end of its road or deleted); it leaves once.
    bool HasLeft() const { return _left; }

    UnitSpeedController* SpeedController() const { return _speedController.get(); }
    IDamageable* Damageable() const { return _damageable; }
    BurnComponent* GetBurnComponent() const { return _burnComponent; }
    StunComponent* GetStunComponent() const { return _stunComponent; }
    EnemyCombatComponent* CombatComponent() const { return _combatComponent; }
    const EnemyStaticData* BaseEnemyStaticData() const { return _baseEnemyStaticData; }
    /// Bosses shrug off stun and slow and wear a larger health bar; each boss kind answers for itself.
    virtual bool IsBoss() const { return false; }

protected:
    void OnUnitDestroyed() override;
    PlayerSettings* Settings() const { return _settings; }

    SoundClip _dieSound;
    Engine::Ref<Engine::ParticleSystem> _hitSparks;
    const EnemyStaticData* _baseEnemyStaticData = nullptr; // records live as long as the game

private:
    void Leave();
    void FindPassiveDisplay();
    void FlyDamageMessage(int damageToBase);

    Engine::Ref<NonInteractiveHUDView> _nonInteractiveHud; // flies the damage message to the health icon
    PlayerSettings* _settings = nullptr;
    std::unique_ptr<UnitSpeedController> _speedController;
    IDamageable* _damageable = nullptr; // these four on the enemy's own object
    BurnComponent* _burnComponent = nullptr;
    StunComponent* _stunComponent = nullptr;
    EnemyCombatComponent* _combatComponent = nullptr;
    bool _left = false;
};

} // namespace Quillmoor
