#pragma once
// The base of every enemy: a unit that walks its road to the player's base. It adds the enemy's record, its speed
// factors and status effects, the reward paid for a kill, the damage it does at the end of its road and the crit
// marker. It leaves the field exactly once: killed, at the end of its road, or deleted.

#include "units/BasicUnit.h"

#include <memory>

namespace Quillmoor {

class BurnComponent;
class EnemyCombatComponent;
class EnemyStaticData;
class IDamageable;
class IPersistentProgressService;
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
    UnitType Type() const { return _unitType; }
    void SetType(UnitType type) { _unitType = type; }

protected:
    void OnUnitDestroyed() override;
    PlayerSettings* Settings() const { return _settings; }

    SoundClip _dieSound;
    const EnemyStaticData* _baseEnemyStaticData = nullptr; // records live as long as the game

private:
    void Leave();

    PlayerSettings* _settings = nullptr;
    std::unique_ptr<UnitSpeedController> _speedController;
    IDamageable* _damageable = nullptr; // these four on the enemy's own object
    BurnComponent* _burnComponent = nullptr;
    StunComponent* _stunComponent = nullptr;
    EnemyCombatComponent* _combatComponent = nullptr;
    UnitType _unitType = UnitType::Spidey;
    bool _left = false;
};

/// Bosses: immune to stun and slow, their health bar drawn larger.
bool IsBossKind(UnitType type);

} // namespace Quillmoor
