#pragma once
// The melee moderator: it waits at its wait point, pairs with an enemy that comes within range of that point,
// walks up to it and strikes it with its ban hammer. With the counter-strike talent it hits back at whoever hits it.

#include "units/defenders/DefenderUnit.h"
#include "units/enemies/IUnitDamageDealer.h"

#include <memory>

namespace Quillmoor {

class ModeratorCombatComponent;
class ModeratorDetectComponent;
class SingleValueTalentData;

class ModeratorUnit : public DefenderUnit, public IUnitDamageDealer {
public:
    static void Describe(Engine::Fields<ModeratorUnit>& fields);
    ModeratorUnit();
    ~ModeratorUnit() override;

    void Init() override;
    void Construct(const BaseUnitStaticData& baseUnitStaticData, const std::vector<UpgradableStat>& statBoost,
                   ISoundService& soundService, ITalentService& talentService) override;
    using DefenderUnit::Construct;
    void OnSpawn() override;
    /// The detector, the pairing, then the tree.
    void Tick() override;
    /// The counter-strike, then the defender's own step.
    void OnDamageTaken(AttackDetails attackDetails) override;
    /// The hammer's hit, at the event of the attack clip.
    void DealDamage() override;

    ModeratorDetectComponent* DetectComponent() const { return _detectComponent; }
    ModeratorCombatComponent* GetModeratorCombatComponent() const { return _moderatorCombatComponent; }
    const SoundClip* AttackSound() const { return _attackSound; }

protected:
    /// Keeps, drops or takes the enemy it fights (the pairing with the enemy's own combat component).
    void CheckTarget();

    Engine::Ref<Engine::SceneObject> _attackPosition;
    Engine::AssetKey<Engine::Template> _hitParticles;
    std::vector<SoundClip> _attackSounds;
    const SoundClip* _attackSound = nullptr;              // one of _attackSounds
    std::shared_ptr<SingleValueTalentData> _talentData;   // the counter-strike, when bought
    ModeratorDetectComponent* _detectComponent = nullptr; // on the unit's own object
    ModeratorCombatComponent* _moderatorCombatComponent = nullptr;
};

} // namespace Quillmoor
